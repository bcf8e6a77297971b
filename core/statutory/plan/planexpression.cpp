// SPDX-License-Identifier: GPL-3.0-or-later
// A recursive descent over the plan's tokens, one level of precedence per
// function as Java orders them: || below &&, comparisons, + and -, * and /.
#include "statutory/plan/planexpression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quotello::plan {

namespace {

using Node = WageTaxPlan::Node;
using Op = WageTaxPlan::Op;

// Operands are indexes into the node vector, and -1 stands for none, so a real operand is never
// negative.
Node Make(Op op, ValueType type, std::int32_t a = -1, std::int32_t b = -1) {
    Node n;
    n.op = op;
    n.type = type;
    n.a = a;
    n.b = b;
    return n;
}
// The type is kept apart from the value: 12 can be an int or a BigDecimal, and the type checks
// depend on which.
Node Literal(ValueType type, const Decimal& value) {
    Node n = Make(Op::Number, type);
    n.value = value;
    return n;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}
// The cast matters: std::isalnum is undefined for a negative char, which a byte of an umlaut can
// be. Digits count here, so IsName rules them out at the front itself.
bool NameChar(char c) {
    return (std::isalnum(static_cast<unsigned char>(c)) != 0) || c == '_';
}
// The first character is enough, since Tokens starts a token with a digit only when it reads a
// number.
bool IsNumber(std::string_view t) {
    return !t.empty() && Digit(t.front());
}
bool IsName(std::string_view t) {
    return !t.empty() && !Digit(t.front()) && NameChar(t.front());
}

// The plan's tokens:  "A.add(B)" -> A . add ( B )
std::vector<std::string_view> Tokens(std::string_view text) {
    // The tokens are views into the text, which has to outlive them.
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        std::size_t end = at + 1;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at;
            continue;
        }
        if (Digit(c)) {
            while (end < text.size() && Digit(text[end])) ++end;
            // A point belongs to the number only with a digit after it: "12.50" is one token,
            // while "12.add" gives 12, the point and add.
            if (end + 1 < text.size() && text[end] == '.' && Digit(text[end + 1])) {
                ++end;
                while (end < text.size() && Digit(text[end])) ++end;
            }
        } else if (NameChar(c)) {
            while (end < text.size() && NameChar(text[end])) ++end;
        } else if (std::string_view("&|=!<>").find(c) != std::string_view::npos && end < text.size() &&
                   (text[end] == '=' || ((c == '&' || c == '|') && text[end] == c))) {
            // Takes the second character of ==, !=, <=, >=, && and ||. A pair such as "&=" gets
            // through here too, but no level of kLevels lists it, so the reader refuses it later;
            // a single & or | already fails in the next branch.
            ++end;
        } else if (std::string_view("-+*/=<>()[],.!").find(c) == std::string_view::npos) {
            throw ExpressionError("„" + std::string(text.substr(at)) + "“ ist nicht lesbar");
        }
        out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

// From the loosest binding to the tightest; the row's index is the level Binary works at. Shorter
// rows are filled up with empty views, which is why Binary has to test for the empty token, the
// end of the text, before it searches a row.
constexpr std::array<std::array<std::string_view, 6>, 5> kLevels{{
    {"||"},
    {"&&"},
    {"==", "!=", "<", ">", "<=", ">="},
    {"+", "-"},
    {"*", "/"},
}};

// Expects an operator out of kLevels: whatever is not named falls through to division, so a new
// operator there needs its own line here.
Op BinaryOp(std::string_view op) {
    if (op == "||") return Op::Or;
    if (op == "&&") return Op::And;
    if (op == "==") return Op::Equal;
    if (op == "!=") return Op::NotEqual;
    if (op == "<") return Op::Less;
    if (op == ">") return Op::Greater;
    if (op == "<=") return Op::LessEqual;
    if (op == ">=") return Op::GreaterEqual;
    if (op == "+") return Op::IntAdd;
    if (op == "-") return Op::IntSubtract;
    if (op == "*") return Op::IntMultiply;
    return Op::IntDivide;
}

// add, subtract, multiply, compareTo: their nodes.
Op ArithmeticMethod(std::string_view method) {
    if (method == "add") return Op::Add;
    if (method == "subtract") return Op::Subtract;
    if (method == "multiply") return Op::Multiply;
    return Op::CompareTo;
}

// Worded with the article, to fit the sentence Expect builds: "... ist ein BigDecimal, nicht eine
// Bedingung".
const char* TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "eine ganze Zahl (int)";
        case ValueType::Decimal:
            return "ein BigDecimal";
        case ValueType::Bool:
            return "eine Bedingung";
    }
    return "";
}

// Reads one expression in a single pass. Operands are added before the node that uses them, so a
// node's operands have smaller indexes than its own and the root comes last. Types are checked
// while reading, with no conversion between int and BigDecimal except by valueOf, longValue and
// intValue.
class Reader {
public:
    Reader(std::string_view text, std::vector<Node>& nodes, const std::function<NameUse(std::string_view)>& lookup)
        : text_(text), tokens_(Tokens(text)), nodes_(nodes), lookup_(lookup) {}

    std::int32_t Whole() {
        const std::int32_t node = Binary(0);
        // Binary stops at the first token it cannot use, so leftovers have to be refused here: in
        // "1 2" the 2 would otherwise be dropped silently.
        if (at_ != tokens_.size()) Fail("„" + std::string(tokens_[at_]) + "“ nach einem ganzen Ausdruck");
        return node;
    }

private:
    // Being noreturn, it may end functions that return a value, as in RoundingArgument and
    // OfBigDecimal.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ExpressionError(what + " in „" + std::string(text_) + "“");
    }
    // An empty view means the end of the text; Tokens never makes an empty token.
    [[nodiscard]] std::string_view Peek() const { return at_ < tokens_.size() ? tokens_[at_] : std::string_view(); }
    // Without an argument any token will do, but the end of the text still fails.
    std::string_view Take(std::string_view expected = {}) {
        const std::string_view token = Peek();
        if (token.empty() || (!expected.empty() && token != expected)) {
            Fail("„" + std::string(expected.empty() ? "mehr" : expected) + "“ erwartet, nicht „" + std::string(token) +
                 "“");
        }
        ++at_;
        return token;
    }
    // push_back may move the vector, so a reference to a node must not be used after this call;
    // indexes stay valid.
    std::int32_t Add(const Node& node) {
        nodes_.push_back(node);
        return static_cast<std::int32_t>(nodes_.size() - 1);
    }
    [[nodiscard]] ValueType Type(std::int32_t node) const { return nodes_[static_cast<std::size_t>(node)].type; }
    void Expect(std::int32_t node, ValueType type, std::string_view where) const {
        if (Type(node) != type) {
            Fail(std::string(where) + " ist " + TypeName(Type(node)) + ", nicht " + TypeName(type));
        }
    }
    // Depth is counted where the descent recurses.
    struct Deeper {
        // The limit counts calls, not brackets: Binary's five levels and Unary make six for a
        // plain "1", and each pair of brackets or each method argument adds six more, so "(1)"
        // reaches twelve.
        explicit Deeper(Reader& r) : reader(r) {
            if (++reader.depth_ > kDeepestExpression) {
                reader.Fail("ein Ausdruck tiefer verschachtelt als " + std::to_string(kDeepestExpression) + " Ebenen");
            }
        }
        ~Deeper() { --reader.depth_; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        Deeper(Deeper&&) = delete;
        Deeper& operator=(Deeper&&) = delete;
        Reader& reader;
    };

    std::int32_t Binary(std::size_t level);
    std::int32_t Combine(std::string_view op, std::int32_t left, std::int32_t right);
    std::int32_t Unary();
    std::int32_t Postfix(std::int32_t node);
    std::int32_t Method(std::int32_t receiver, std::string_view method);
    std::int32_t Primary();
    std::int32_t NumberNode(std::string_view digits, bool negative);
    std::int32_t OfBigDecimal();
    Rounding RoundingArgument();
    std::int32_t Argument(ValueType type, std::string_view method);

    std::string_view text_;
    std::vector<std::string_view> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::vector<Node>& nodes_;
    const std::function<NameUse(std::string_view)>& lookup_;
};

std::int32_t Reader::Binary(std::size_t level) {
    if (level == kLevels.size()) return Unary();
    const Deeper deeper(*this);
    std::int32_t left = Binary(level + 1);
    for (;;) {
        const std::string_view op = Peek();
        const auto& ops = kLevels[level];
        if (op.empty() || std::ranges::find(ops, op) == ops.end()) return left;
        Take();
        // The right side is read one level tighter, so operators of the same level group to the
        // left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
        left = Combine(op, left, Binary(level + 1));
    }
}

std::int32_t Reader::Combine(std::string_view op, std::int32_t left, std::int32_t right) {
    Node n = Make(BinaryOp(op), ValueType::Int, left, right);
    const bool logic = n.op == Op::And || n.op == Op::Or;
    const ValueType operand = logic ? ValueType::Bool : ValueType::Int;
    // Operators take only ints, or conditions for && and ||. A BigDecimal has to go through its
    // methods, and two conditions cannot be compared with ==.
    Expect(left, operand, "Links von „" + std::string(op) + "“");
    Expect(right, operand, "Rechts von „" + std::string(op) + "“");
    const bool arithmetic = op == "+" || op == "-" || op == "*" || op == "/";
    n.type = arithmetic ? ValueType::Int : ValueType::Bool;
    // "A.compareTo(B) == 1", as the plans test nearly every condition: one
    // node that compares A and B and their order's sign with the 1.
    const Node& l = nodes_[static_cast<std::size_t>(left)];
    const Node& r = nodes_[static_cast<std::size_t>(right)];
    const bool relation = !arithmetic && !logic;
    // compareTo gives only -1, 0 or 1, so just these are fused, and only with the number on the
    // right. "A.compareTo(B) == 2" keeps its two operands and an ordinary Equal node.
    if (relation && l.op == Op::CompareTo && r.op == Op::Number && r.value.scale() == 0 &&
        Decimal::Whole(-1) <= r.value && r.value <= Decimal::Whole(1)) {
        Node fused = Make(Op::CompareSign, ValueType::Bool, l.a, l.b);
        // Here c holds the relation, an Op, and not a node's index as it does in DivideScaled.
        fused.c = static_cast<std::int32_t>(n.op);
        fused.sign = static_cast<std::int8_t>(r.value.WholeValue());
        return Add(fused);
    }
    return Add(n);
}

std::int32_t Reader::Unary() {
    const Deeper deeper(*this);
    if (Peek() == "-") {
        Take();
        // The sign goes into the number itself, so "== -1" has a Number on its right and can be
        // fused in Combine; a Negate node would prevent that.
        if (IsNumber(Peek())) return Postfix(NumberNode(Take(), true));
        const std::int32_t operand = Unary();
        Expect(operand, ValueType::Int, "Nach „-“");
        return Add(Make(Op::Negate, ValueType::Int, operand));
    }
    if (Peek() == "!") {
        Take();
        const std::int32_t operand = Unary();
        Expect(operand, ValueType::Bool, "Nach „!“");
        return Add(Make(Op::Not, ValueType::Bool, operand));
    }
    return Postfix(Primary());
}

// Each result is the receiver of the next call: A.add(B).multiply(C) multiplies the sum. After
// compareTo, longValue or intValue the node is an int, and a further call is refused.
std::int32_t Reader::Postfix(std::int32_t node) {
    while (Peek() == ".") {
        Take();
        const std::string_view method = Take();
        Expect(node, ValueType::Decimal, "Was „" + std::string(method) + "“ aufruft,");
        node = Method(node, method);
    }
    return node;
}

std::int32_t Reader::Argument(ValueType type, std::string_view method) {
    const std::int32_t node = Binary(0);
    Expect(node, type, "Das Argument von " + std::string(method));
    return node;
}

Rounding Reader::RoundingArgument() {
    Take("BigDecimal");
    Take(".");
    const std::string_view rounding = Take();
    if (rounding == "ROUND_DOWN") return Rounding::Down;
    if (rounding == "ROUND_UP") return Rounding::Up;
    Fail("die unbekannte Rundung BigDecimal." + std::string(rounding));
}

std::int32_t Reader::Method(std::int32_t receiver, std::string_view method) {
    Take("(");
    // Number is only a placeholder; each branch below sets the real operation or fails.
    Node n = Make(Op::Number, ValueType::Decimal, receiver);
    if (method == "add" || method == "subtract" || method == "multiply" || method == "compareTo") {
        n.op = ArithmeticMethod(method);
        if (n.op == Op::CompareTo) n.type = ValueType::Int;
        n.b = Argument(ValueType::Decimal, method);
    } else if (method == "divide") {
        n.op = Op::Divide;
        n.b = Argument(ValueType::Decimal, method);
        if (Peek() == ",") {
            Take();
            n.op = Op::DivideScaled;
            n.c = Argument(ValueType::Int, method);
            Take(",");
            n.rounding = RoundingArgument();
        }
    } else if (method == "setScale") {
        n.op = Op::SetScale;
        n.b = Argument(ValueType::Int, method);
        Take(",");
        n.rounding = RoundingArgument();
    } else if (method == "longValue" || method == "intValue") {
        n.op = Op::Whole;
        n.type = ValueType::Int;
    } else {
        Fail("die unbekannte Methode " + std::string(method));
    }
    // Tested before Take so that the message names the method, as for "A.add(B, C)".
    if (Peek() != ")") Fail(std::string(method) + " mit anderen Argumenten");
    Take(")");
    // A scale the plan writes as a number, as it always does, is kept as one.
    std::int32_t scale = -1;
    if (n.op == Op::SetScale) scale = n.b;
    if (n.op == Op::DivideScaled) scale = n.c;
    if (scale >= 0) {
        const Node& k = nodes_[static_cast<std::size_t>(scale)];
        // For setScale(2, ...) n.scale becomes 2. A computed, negative or too large scale leaves
        // n.scale at its default; its node stays reachable through b or c either way.
        if (k.op == Op::Number && Decimal() <= k.value && k.value <= Decimal::Whole(Decimal::kMaxScale)) {
            n.scale = static_cast<std::int8_t>(k.value.WholeValue());
        }
    }
    return Add(n);
}

std::int32_t Reader::NumberNode(std::string_view digits, bool negative) {
    const std::string text = (negative ? "-" : "") + std::string(digits);
    const std::optional<Decimal> value = Decimal::Parse(text);
    if (!value) Fail("die Zahl „" + text + "“ ist zu groß");
    // The spelling decides the type: "12" is an int, "12.5" a BigDecimal.
    const bool point = digits.find('.') != std::string_view::npos;
    return Add(Literal(point ? ValueType::Decimal : ValueType::Int, *value));
}

std::int32_t Reader::OfBigDecimal() {
    Take(".");
    const std::string_view field = Take();
    if (field == "valueOf") {
        Take("(");
        const std::int32_t value = Binary(0);
        // Int and BigDecimal are both accepted. For a condition this Expect is bound to fail and
        // serves to word the error.
        if (Type(value) == ValueType::Bool) Expect(value, ValueType::Int, "Das Argument von valueOf");
        Take(")");
        // Relabels the node in place instead of adding a conversion. Nothing refers to it yet, so
        // no other expression changes. The operation stays: valueOf(7 / 2) is still an int
        // division, now typed as a BigDecimal.
        nodes_[static_cast<std::size_t>(value)].type = ValueType::Decimal;
        return value;
    }
    if (field == "ZERO" || field == "ONE" || field == "TEN") {
        std::int64_t v = 10;
        if (field == "ZERO") v = 0;
        if (field == "ONE") v = 1;
        return Add(Literal(ValueType::Decimal, Decimal::Whole(v)));
    }
    Fail("BigDecimal." + std::string(field));
}

std::int32_t Reader::Primary() {
    const std::string_view token = Take();
    if (IsNumber(token)) return NumberNode(token, false);
    if (token == "(") {
        const std::int32_t node = Binary(0);
        Take(")");
        return node;
    }
    if (token == "new") {
        Take("BigDecimal");
        Take("(");
        // Tokens splits the sign from the digits, so it is taken separately here.
        const bool negative = Peek() == "-";
        if (negative) Take();
        const std::string_view digits = Take();
        if (!IsNumber(digits)) Fail("new BigDecimal mit „" + std::string(digits) + "“, nicht mit Ziffern");
        Take(")");
        const std::int32_t node = NumberNode(digits, negative);
        // A BigDecimal even without a point: new BigDecimal(12) would otherwise stay an int.
        nodes_[static_cast<std::size_t>(node)].type = ValueType::Decimal;
        return node;
    }
    if (token == "BigDecimal") return OfBigDecimal();
    if (!IsName(token)) Fail("„" + std::string(token) + "“, wo ein Wert stehen muss");
    const NameUse use = lookup_(token);
    if (use.kind == NameUse::Kind::Unknown) Fail("der unbekannte Name " + std::string(token));
    if (use.kind == NameUse::Kind::Variable) {
        if (Peek() == "[") Fail(std::string(token) + " ist keine Tabelle");
        // A constant becomes a Number, so one used as a scale or compared with compareTo is
        // treated like a written digit.
        if (use.constant) return Add(Literal(use.type, *use.constant));
        // The a of Load, like that of Table below, is the index the lookup gave, not a node's.
        return Add(Make(Op::Load, use.type, use.index));
    }
    Take("[");
    const std::int32_t index = Binary(0);
    Expect(index, ValueType::Int, "Der Index von " + std::string(token));
    Take("]");
    return Add(Make(Op::Table, ValueType::Decimal, use.index, index));
}

}  // namespace

// Appends to `nodes` and returns the root's index there. When it throws ExpressionError, the nodes
// added so far remain in the vector.
std::int32_t ReadExpression(std::string_view text, std::vector<Node>& nodes,
                            const std::function<NameUse(std::string_view)>& lookup) {
    return Reader(text, nodes, lookup).Whole();
}

}  // namespace quotello::plan
