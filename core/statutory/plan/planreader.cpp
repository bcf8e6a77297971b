// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a plan: the XML through pugixml, every element checked against
// the constructs the plans so far use, before any of it runs. A new year's
// file is trusted no further than that: whatever else it holds is refused
// with its line. The files' quirks are taken as they are: an input's
// `defaul=` is its default, and a variable without a default starts at zero.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "statutory/plan/planexpression.h"
#include "statutory/plan/wagetaxplan.h"

namespace quotello::plan {

namespace {

// The deepest IF in IF a plan may nest: far deeper than the ministry's.
constexpr int kDeepestBlock = 32;

// The comparison is exact, upper and lower case included. A null node has the empty name in
// pugixml, so it matches none of the names asked for.
bool Named(const pugi::xml_node& node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

// A text of nothing but blanks comes back empty, which the callers use as their test for
// emptiness. Blanks inside stay: " a b " gives "a b".
std::string Trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1));
}

}  // namespace

// Builds one plan from one XML text. The parts are read in the file's order and refer to each
// other by index: a variable's slot, a table's number, a node, a block. A name resolves against
// what is declared so far, so an expression can only use variables, constants and tables that
// stand above it. Methods are the exception, as their names are collected before their bodies are
// read. A refusal leaves as a PlanError, and the half-built plan goes with the builder.
class PlanBuilder {
public:
    // Neither argument is copied, so both must outlive the builder.
    PlanBuilder(std::string_view xml, const std::string& file) : xml_(xml), file_(file) {}

    // Good for one call, since the plan is moved out at the end.
    WageTaxPlan Build() {
        // pugixml's default parsing drops comments; they are asked for because ReadRoot takes the
        // plan's date from one.
        const pugi::xml_parse_result result =
            document_.load_buffer(xml_.data(), xml_.size(), pugi::parse_default | pugi::parse_comments);
        if (!result) {
            throw PlanError(file_, LineAt(result.offset),
                            std::string("das XML ist nicht lesbar (") + result.description() + ")");
        }
        const pugi::xml_node root = document_.document_element();
        ReadRoot(root);
        for (const pugi::xml_node& part : root.children()) {
            if (part.type() != pugi::node_element) continue;
            if (Named(part, "VARIABLES")) {
                ReadVariables(part);
            } else if (Named(part, "CONSTANTS")) {
                ReadConstants(part);
            } else if (Named(part, "METHODS")) {
                ReadMethods(part);
            } else {
                Unknown(part, "im Plan");
            }
        }
        // ReadMethods begins by adding MAIN's block, so no blocks at all means that no <METHODS>
        // was met.
        if (plan_.blocks_.empty()) Fail(root, "der Plan hat kein <METHODS> mit <MAIN>");
        CheckCalls();
        return std::move(plan_);
    }

private:
    [[nodiscard]] int LineAt(std::ptrdiff_t offset) const {
        const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(xml_)));
        return 1 + static_cast<int>(std::count(xml_.begin(), xml_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }
    // Does not return, and the callers rely on it: they go on to use the optionals and iterators
    // they have just tested.
    [[noreturn]] void Fail(const pugi::xml_node& at, const std::string& what) const {
        throw PlanError(file_, LineAt(at.offset_debug()), what);
    }
    [[noreturn]] void Unknown(const pugi::xml_node& at, const std::string& where) const {
        Fail(at, "das unbekannte Element <" + std::string(at.name()) + "> " + where);
    }

    // The name must be the prefix and four more characters, all of which from_chars has to take:
    // "Lohnsteuer2026" gives 2026, "Lohnsteuer26" fails on its length, and "Lohnsteuer202a"
    // because the parse stops at the a.
    void ReadRoot(const pugi::xml_node& root) {
        const std::string_view name = root.attribute("name").as_string();
        const std::string_view prefix = "Lohnsteuer";
        int year = 0;
        const bool named = Named(root, "PAP") && name.starts_with(prefix) && name.size() == prefix.size() + 4;
        if (!named || std::from_chars(name.data() + prefix.size(), name.data() + name.size(), year).ptr !=
                          name.data() + name.size()) {
            Fail(root, "kein Lohnsteuerplan: erwartet ist <PAP name=\"Lohnsteuer<Jahr>\">");
        }
        plan_.year_ = year;
        // The search spans the whole document, wherever the comment stands; the first match ends
        // it. "Stand:" is six characters, cut off before the rest is trimmed.
        for (const pugi::xpath_node& node : root.select_nodes("//comment()")) {
            const std::string text = Trimmed(node.node().value());
            if (text.starts_with("Stand:")) {
                plan_.stand_ = Trimmed(std::string_view(text).substr(6));
                break;
            }
        }
    }

    // The group decides both the kind and the one element name its members may have, so an <INPUT>
    // under <OUTPUTS> is refused.
    void ReadVariables(const pugi::xml_node& variables) {
        for (const pugi::xml_node& group : variables.children()) {
            if (group.type() != pugi::node_element) continue;
            // Each group's members and their kind.
            struct Group {
                const char* name;
                const char* member;
                VariableKind kind;
            };
            constexpr std::array<Group, 3> kGroups{{{"INPUTS", "INPUT", VariableKind::Input},
                                                    {"OUTPUTS", "OUTPUT", VariableKind::Output},
                                                    {"INTERNALS", "INTERNAL", VariableKind::Internal}}};
            const auto* known =
                std::ranges::find_if(kGroups, [&group](const Group& g) { return Named(group, g.name); });
            if (known == kGroups.end()) Unknown(group, "unter <VARIABLES>");
            const char* member = known->member;
            const VariableKind kind = known->kind;
            for (const pugi::xml_node& node : group.children()) {
                if (node.type() != pugi::node_element) continue;
                if (!Named(node, member)) Unknown(node, "unter <" + std::string(group.name()) + ">");
                ReadVariable(node, kind);
            }
        }
    }

    // A new name: an identifier no variable or table has yet.
    void CheckNew(const pugi::xml_node& node, const std::string& name) const {
        // The casts to unsigned char are needed: isdigit and isalnum are undefined for a negative
        // char, which a byte of an umlaut can be.
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0 ||
            !std::ranges::all_of(name,
                                 [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; })) {
            Fail(node, "der Name „" + name + "“ ist kein Bezeichner");
        }
        // Variables and tables share one set of names, because Lookup tries the variables first
        // and would never reach a table of the same name.
        if (plan_.Slot(name) || std::ranges::find(plan_.tableNames_, name) != plan_.tableNames_.end()) {
            Fail(node, name + " ist zweimal erklärt");
        }
    }

    // Adds the variable and its starting zero together: variables_ and start_ share the slot as
    // their index and must stay equally long. Callers then set start_.back(), which is the new
    // variable's until the next Declare.
    void Declare(const pugi::xml_node& node, const std::string& name, VariableKind kind, ValueType type) {
        CheckNew(node, name);
        plan_.variables_.push_back({name, kind, type});
        plan_.start_.emplace_back();
    }

    // A double is held as an exact decimal, like a BigDecimal. No name leads to Bool, so no
    // variable holds a truth and a condition's result cannot be assigned.
    static std::optional<ValueType> TypeOf(std::string_view type) {
        if (type == "int") return ValueType::Int;
        if (type == "double" || type == "BigDecimal") return ValueType::Decimal;
        return std::nullopt;
    }

    void ReadVariable(const pugi::xml_node& node, VariableKind kind) {
        const std::optional<ValueType> type = TypeOf(node.attribute("type").as_string());
        if (!type) Fail(node, std::string("der unbekannte Typ „") + node.attribute("type").as_string() + "“");
        Declare(node, node.attribute("name").as_string(), kind, *type);
        // "default", or as one of the ministry's files spells it, without its t.
        const std::string_view spelled = "default";
        for (const pugi::xml_attribute& value : node.attributes()) {
            const std::string_view name = value.name();
            // The second test lets through "defaul" alone: it needs six letters that "default"
            // starts with. Other attributes are passed over.
            if (name == spelled || (name.size() + 1 == spelled.size() && spelled.starts_with(name))) {
                plan_.start_.back() = Constant(node, value.as_string(), *type);
            }
        }
    }

    // An expression worked out as the plan is read: a default, a constant.
    Decimal Constant(const pugi::xml_node& node, std::string_view text, ValueType type) {
        // A name in the text counts with its value in start_, so a default or constant can build
        // on those above it.
        const std::int32_t expression = Expression(node, text, type);
        // A division by zero or an overflow has no place in the file of its own; here it gets the
        // element's line.
        try {
            return plan_.Eval(expression, plan_.start_);
        } catch (const std::exception& e) {
            Fail(node, std::string("„") + std::string(text) + "“ lässt sich nicht ausrechnen: " + e.what());
        }
    }

    // Appends the expression's nodes to the plan's and returns the index of its root. Without a
    // type asked for, any result passes.
    std::int32_t Expression(const pugi::xml_node& node, std::string_view text, std::optional<ValueType> type) {
        std::int32_t expression = -1;
        try {
            expression = ReadExpression(text, plan_.nodes_, [this](std::string_view name) { return Lookup(name); });
        } catch (const ExpressionError& e) {
            Fail(node, e.what());
        }
        const ValueType got = plan_.nodes_[static_cast<std::size_t>(expression)].type;
        // An int may stand where a decimal is wanted, but not the reverse: an int variable can be
        // assigned to a BigDecimal one, while a decimal for an int variable is refused.
        const bool widened = type == ValueType::Decimal && got == ValueType::Int;
        if (type && got != *type && !widened) {
            Fail(node, "„" + Trimmed(text) + "“ hat nicht den Typ, den es hier braucht");
        }
        return expression;
    }

    // Called back by ReadExpression for the names in a text. An assignment's target is looked up
    // elsewhere, so being written does not mark a variable as read.
    NameUse Lookup(std::string_view name) {
        if (const std::optional<int> slot = plan_.Slot(name)) {
            PlanVariable& v = plan_.variables_[static_cast<std::size_t>(*slot)];
            v.read = true;
            NameUse use{NameUse::Kind::Variable, *slot, v.type, std::nullopt};
            // The value can be handed out at reading time because Eval refuses any assignment to a
            // constant.
            if (v.kind == VariableKind::Constant) use.constant = plan_.start_[static_cast<std::size_t>(*slot)];
            return use;
        }
        const auto table = std::ranges::find(plan_.tableNames_, name);
        if (table != plan_.tableNames_.end()) {
            return {NameUse::Kind::Table, static_cast<std::int32_t>(table - plan_.tableNames_.begin()),
                    ValueType::Decimal, std::nullopt};
        }
        return {};
    }

    void ReadConstants(const pugi::xml_node& constants) {
        for (const pugi::xml_node& node : constants.children()) {
            if (node.type() != pugi::node_element) continue;
            if (!Named(node, "CONSTANT")) Unknown(node, "unter <CONSTANTS>");
            const std::string name = node.attribute("name").as_string();
            const std::string_view type = node.attribute("type").as_string();
            const std::string_view value = node.attribute("value").as_string();
            // A table gets no slot and no place in the frame, only a number in tables_.
            if (type == "BigDecimal[]") {
                ReadTable(node, name, value);
                continue;
            }
            // TypeOf takes a double for variables; a constant of that type is refused.
            const std::optional<ValueType> scalar = type == "double" ? std::nullopt : TypeOf(type);
            if (!scalar) Fail(node, "die Konstante " + name + " vom unbekannten Typ „" + std::string(type) + "“");
            Declare(node, name, VariableKind::Constant, *scalar);
            plan_.start_.back() = Constant(node, value, *scalar);
        }
    }

    // Splits the text between the braces at each comma, so a value's expression cannot hold a
    // comma itself. "{1, 2}" gives "1" and " 2"; "{}" gives an empty table, and a comma after the
    // last value adds nothing.
    void ReadTable(const pugi::xml_node& node, const std::string& name, std::string_view value) {
        const std::string text = Trimmed(value);
        if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
            Fail(node, "die Tabelle " + name + " steht nicht in { }");
        }
        CheckNew(node, name);
        std::vector<Decimal> values;
        std::string_view rest = std::string_view(text).substr(1, text.size() - 2);
        while (!Trimmed(rest).empty()) {
            const std::size_t comma = rest.find(',');
            values.push_back(Constant(node, rest.substr(0, comma), ValueType::Decimal));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        // Named only after its values are read, so they cannot refer to the table itself.
        // tableNames_ and tables_ grow in step and share their index.
        plan_.tableNames_.push_back(name);
        plan_.tables_.push_back(std::move(values));
    }

    // Works in two passes: the first numbers MAIN as block 0 and the methods from 1 in the file's
    // order, the second reads the bodies. A method can therefore execute one that stands below it.
    // IF blocks are added behind: with MAIN and two methods, the first IF's THEN is block 3.
    void ReadMethods(const pugi::xml_node& methods) {
        if (!plan_.blocks_.empty()) Fail(methods, "der Plan hat <METHODS> zweimal");
        plan_.blocks_.emplace_back();  // MAIN's
        // A null node holds MAIN's place, so that bodies[m] belongs to blocks_[m]; it tests false
        // until <MAIN> is found.
        std::vector<pugi::xml_node> bodies{pugi::xml_node()};
        for (const pugi::xml_node& node : methods.children()) {
            if (node.type() != pugi::node_element) continue;
            if (Named(node, "MAIN")) {
                if (bodies.front()) Fail(node, "der Plan hat <MAIN> zweimal");
                bodies.front() = node;
            } else if (Named(node, "METHOD")) {
                const std::string name = node.attribute("name").as_string();
                if (!methods_.emplace(name, static_cast<std::int32_t>(plan_.blocks_.size())).second) {
                    Fail(node, "die Methode " + name + " ist zweimal erklärt");
                }
                plan_.blocks_.emplace_back();
                bodies.push_back(node);
            } else {
                Unknown(node, "unter <METHODS>");
            }
        }
        if (!bodies.front()) Fail(methods, "der Plan hat kein <MAIN>");
        calls_.resize(bodies.size());
        for (std::size_t m = 0; m < bodies.size(); ++m) {
            // Execute files its calls under this number, also from within nested IFs.
            method_ = static_cast<std::int32_t>(m);
            // Since C++17 the right side is worked out first, so blocks_[m] is looked up after the
            // IFs inside have made blocks_ grow.
            plan_.blocks_[m] = Statements(bodies[m], 0);
        }
    }

    // A method's body is depth 0 and each THEN or ELSE one deeper, so 32 IFs inside one another
    // pass and the 33rd is refused.
    std::vector<WageTaxPlan::Statement> Statements(const pugi::xml_node& block, int depth) {
        if (depth > kDeepestBlock) {
            Fail(block, "IF ist tiefer verschachtelt als " + std::to_string(kDeepestBlock) + " Ebenen");
        }
        std::vector<WageTaxPlan::Statement> out;
        for (const pugi::xml_node& node : block.children()) {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                if (!Trimmed(node.value()).empty()) Fail(block, "Text in <" + std::string(block.name()) + ">");
            }
            if (node.type() != pugi::node_element) continue;
            if (Named(node, "EVAL")) {
                out.push_back(Eval(node));
            } else if (Named(node, "EXECUTE")) {
                out.push_back(Execute(node));
            } else if (Named(node, "IF")) {
                out.push_back(If(node, depth));
            } else {
                Unknown(node, "unter <" + std::string(block.name()) + ">");
            }
        }
        return out;
    }

    // Splits at the first "=", so "X = Y.add(Z)" assigns to X. "X <= Y" fails because its target
    // would be "X <", and "X == Y" because a second "=" follows.
    WageTaxPlan::Statement Eval(const pugi::xml_node& node) {
        const std::string_view exec = node.attribute("exec").as_string();
        const std::size_t equals = exec.find('=');
        const std::string target = Trimmed(exec.substr(0, equals));
        const std::optional<int> slot = plan_.Slot(target);
        // The slot is tested before it is used as an index. Inputs may be assigned just as outputs
        // and internals may.
        if (equals == std::string_view::npos || exec.substr(equals + 1).starts_with("=") || !slot ||
            plan_.variables_[static_cast<std::size_t>(*slot)].kind == VariableKind::Constant) {
            Fail(node, "„" + std::string(exec) + "“ weist keiner erklärten Variablen zu");
        }
        const ValueType type = plan_.variables_[static_cast<std::size_t>(*slot)].type;
        return {WageTaxPlan::Statement::Kind::Assign, *slot, Expression(node, exec.substr(equals + 1), type)};
    }

    WageTaxPlan::Statement Execute(const pugi::xml_node& node) {
        const std::string name = node.attribute("method").as_string();
        const auto found = methods_.find(name);
        if (found == methods_.end()) Fail(node, "die Methode " + name + " wird ausgeführt, ist aber nicht erklärt");
        // The line is kept with the call because CheckCalls works on numbers and has no node to
        // point at.
        calls_[static_cast<std::size_t>(method_)].push_back({found->second, LineAt(node.offset_debug())});
        return {WageTaxPlan::Statement::Kind::Call, found->second};
    }

    WageTaxPlan::Statement If(const pugi::xml_node& node, int depth) {
        WageTaxPlan::Statement s{WageTaxPlan::Statement::Kind::If};
        s.a = Expression(node, node.attribute("expr").as_string(), ValueType::Bool);
        std::vector<std::string> parts;
        for (const pugi::xml_node& part : node.children()) {
            if (part.type() != pugi::node_element) continue;
            parts.emplace_back(part.name());
            // The number is taken before the statements are read, as nested IFs append blocks of
            // their own. That can move the elements of blocks_, so the statements wait in a local
            // instead of going through a reference taken earlier.
            const auto block = static_cast<std::int32_t>(plan_.blocks_.size());
            plan_.blocks_.emplace_back();
            auto statements = Statements(part, depth + 1);
            plan_.blocks_[static_cast<std::size_t>(block)] = std::move(statements);
            (parts.size() == 1 ? s.b : s.c) = block;
        }
        // The loop has put the first part into b and any later one into c, whatever their names;
        // this refuses a lone ELSE, a wrong order or a third part.
        const bool thenElse =
            parts == std::vector<std::string>{"THEN"} || parts == std::vector<std::string>{"THEN", "ELSE"};
        if (!thenElse) Fail(node, "IF hält etwas anderes als THEN und vielleicht ELSE");
        return s;
    }

    // No method may reach itself: a plan runs to its end.
    void CheckCalls() const {
        // Starts from each method in turn, so a circle that MAIN does not reach is refused as
        // well.
        std::vector<int> state(calls_.size(), 0);  // 0 unseen, 1 on the way, 2 done
        for (std::size_t m = 0; m < calls_.size(); ++m) Visit(static_cast<std::int32_t>(m), state);
    }
    // Goes depth first: a callee still on the way means the calls have come back to it. If A
    // executes B and B executes A, both are 1 when B's call is looked at, and the refusal names A
    // with the line of that EXECUTE. State 2 spares a method executed from several places a second
    // walk.
    void Visit(std::int32_t method, std::vector<int>& state) const {
        auto& here = state[static_cast<std::size_t>(method)];
        if (here == 2) return;
        here = 1;
        for (const auto& [callee, line] : calls_[static_cast<std::size_t>(method)]) {
            if (state[static_cast<std::size_t>(callee)] == 1) {
                throw PlanError(file_, line, "die Methode " + NameOf(callee) + " ruft sich selbst auf");
            }
            Visit(callee, state);
        }
        state[static_cast<std::size_t>(method)] = 2;
    }
    [[nodiscard]] std::string NameOf(std::int32_t block) const {
        for (const auto& [name, b] : methods_) {
            if (b == block) return name;
        }
        return "MAIN";
    }

    struct Call {
        std::int32_t callee;
        int line;
    };

    std::string_view xml_;
    const std::string& file_;
    pugi::xml_document document_;
    WageTaxPlan plan_;
    std::map<std::string, std::int32_t, std::less<>> methods_;
    std::vector<std::vector<Call>> calls_;  // by method: whom it executes
    std::int32_t method_ = 0;
};

WageTaxPlan ReadWageTaxPlan(std::string_view xml, const std::string& file) {
    return PlanBuilder(xml, file).Build();
}

}  // namespace quotello::plan
