// SPDX-License-Identifier: GPL-3.0-or-later
// Running a plan read from the ministry's XML: its statements one by one,
// each expression a tree of nodes, with Java's BigDecimal arithmetic over
// the core's Decimal (add, subtract and multiply exact; divide exact or at
// a scale and rounding; setScale; compareTo) and Java's int arithmetic for
// the plan's int variables (a division towards zero).
#include "statutory/plan/wagetaxplan.h"

#include <algorithm>
#include <exception>

namespace quotello::plan {

namespace {

using Op = WageTaxPlan::Op;

// The divisor, which must not be zero.
Decimal NonZero(const Decimal& divisor) {
    // Hands the divisor back so that the test can stand inside the division's arguments.
    if (divisor == Decimal()) throw PlanFault("eine Division durch null");
    return divisor;
}

// Java's compareTo: -1, 0 or 1.
int SignOf(std::strong_ordering order) {
    if (std::is_lt(order)) return -1;
    return std::is_gt(order) ? 1 : 0;
}

int ScaleOf(const Decimal& scale) {
    // The range is tested before the cast to int below; -1 is a fault, and so is a number that
    // carries decimal places.
    if (scale.scale() != 0 || scale < Decimal() || scale > Decimal::Whole(Decimal::kMaxScale)) {
        throw PlanFault("eine Nachkommastellenzahl von " + scale.Text());
    }
    return static_cast<int>(scale.WholeValue());
}

// A truth as 1 or 0, so that Eval has one result type.
Decimal Truth(bool value) {
    return Decimal::Whole(value ? 1 : 0);
}

}  // namespace

PlanError::PlanError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + (line > 0 ? ", Zeile " + std::to_string(line) : "") + ": " + what) {}

// The position in variables_ is the slot, which is also the index into a Frame.
std::optional<int> WageTaxPlan::Slot(std::string_view name) const {
    const auto found = std::ranges::find(variables_, name, &PlanVariable::name);
    if (found == variables_.end()) return std::nullopt;
    return static_cast<int>(found - variables_.begin());
}

// Throws std::out_of_range for a slot beyond the last; a negative one becomes a huge index in the
// cast and throws too.
const PlanVariable& WageTaxPlan::VariableAt(int slot) const {
    return variables_.at(static_cast<std::size_t>(slot));
}

std::optional<std::size_t> WageTaxPlan::TableSize(std::string_view name) const {
    const auto found = std::ranges::find(tableNames_, name);
    if (found == tableNames_.end()) return std::nullopt;
    return tables_[static_cast<std::size_t>(found - tableNames_.begin())].size();
}

// The frame needs a value for each slot, as the steps index it unchecked; a copy of Start() has
// the right size. It is changed in place, so after a fault it keeps the assignments made until
// then.
void WageTaxPlan::Run(Frame& frame) const {
    try {
        Execute(0, frame);
    } catch (const PlanFault&) {
        throw;
    } catch (const std::exception& e) {
        // The decimals' own faults: beyond 128 bits, a division that never ends.
        throw PlanFault(e.what());
    }
}

// Comes to an end because there is no statement that loops and CheckCalls has refused methods that
// reach themselves.
void WageTaxPlan::Execute(std::int32_t block, Frame& frame) const {
    for (const Statement& s : blocks_[static_cast<std::size_t>(block)]) {
        switch (s.kind) {
            case Statement::Kind::Assign: {
                Decimal scratch;
                // The reference may point into the frame, at a node's number or at scratch, which
                // therefore has to live until the assignment is done.
                const Decimal& value = Operand(s.b, frame, scratch);
                frame[static_cast<std::size_t>(s.a)] = value;
                break;
            }
            case Statement::Kind::Call:
                Execute(s.a, frame);
                break;
            case Statement::Kind::If:
                if (Test(s.a, frame)) {
                    Execute(s.b, frame);
                } else if (s.c >= 0) {
                    Execute(s.c, frame);
                }
                break;
        }
    }
}

Decimal WageTaxPlan::Eval(std::int32_t node, const Frame& frame) const {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    switch (n.op) {
        case Op::Number:
            return n.value;
        case Op::Load:
            return frame[static_cast<std::size_t>(n.a)];
        case Op::Table: {
            const std::vector<Decimal>& table = tables_[static_cast<std::size_t>(n.a)];
            const Decimal index = Eval(n.b, frame);
            // The table's operator[] checks nothing, so the range is tested here: with 55 values,
            // 0 to 54 pass and 55 is a fault.
            if (index < Decimal() || index >= Decimal::Whole(static_cast<std::int64_t>(table.size()))) {
                throw PlanFault("der Index " + index.Text() + " von " + tableNames_[static_cast<std::size_t>(n.a)]);
            }
            return table[static_cast<std::size_t>(index.WholeValue())];
        }
        case Op::Not:
        case Op::And:
        case Op::Or:
        case Op::Equal:
        case Op::NotEqual:
        case Op::Less:
        case Op::Greater:
        case Op::LessEqual:
        case Op::GreaterEqual:
            return Truth(Test(node, frame));
        default:
            return Arithmetic(n, frame);
    }
}

// The first switch deals with the steps that need only a, or that work out b and c themselves when
// they need them. They must return before b is evaluated further down, since b may be -1 there and
// no node.
Decimal WageTaxPlan::Arithmetic(const Node& n, const Frame& frame) const {
    Decimal scratchA;
    const Decimal& a = Operand(n.a, frame, scratchA);
    switch (n.op) {
        case Op::SetScale:
            // A scale the plan writes as a number is in n.scale; a negative n.scale means it has
            // to be worked out now from b.
            return a.Scaled(n.scale >= 0 ? n.scale : ScaleOf(Eval(n.b, frame)), n.rounding);
        case Op::Whole:
            return Decimal::Whole(a.WholeValue());
        case Op::Negate:
            return Decimal() - a;
        case Op::DivideScaled:
            // Here b is the divisor and c the scale's node: 10 by 3 at scale 2, rounded down,
            // gives 3.33.
            return a.Divided(NonZero(Eval(n.b, frame)), n.scale >= 0 ? n.scale : ScaleOf(Eval(n.c, frame)), n.rounding);
        default:
            break;
    }
    const Decimal b = Eval(n.b, frame);
    switch (n.op) {
        case Op::Add:
        case Op::IntAdd:
            return a + b;
        case Op::Subtract:
        case Op::IntSubtract:
            return a - b;
        case Op::Multiply:
        case Op::IntMultiply:
            return a * b;
        case Op::Divide:
            return a.DividedExactly(NonZero(b));
        case Op::IntDivide:
            // Scale 0 and rounding down cut the fraction off: 7 / 2 gives 3 and -7 / 2 gives -3.
            return a.Divided(NonZero(b), 0, Rounding::Down);
        case Op::CompareTo: {
            return Decimal::Whole(SignOf(a <=> b));
        }
        default:
            throw PlanFault("ein unbekannter Rechenschritt");
    }
}

bool WageTaxPlan::Test(std::int32_t node, const Frame& frame) const {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    switch (n.op) {
        case Op::Not:
            return !Test(n.a, frame);
        case Op::And:
            // The right side is skipped once the left decides, as in Java, so a test on the left
            // can keep a division by zero on the right from being reached.
            return Test(n.a, frame) && Test(n.b, frame);
        case Op::Or:
            return Test(n.a, frame) || Test(n.b, frame);
        default:
            break;
    }
    // Two scratches, because both references are in use at once.
    Decimal scratchA;
    Decimal scratchB;
    const auto order = Operand(n.a, frame, scratchA) <=> Operand(n.b, frame, scratchB);
    // A CompareSign keeps its relation in c as a number. For a.compareTo(b) >= 0 with 5 and 3, the
    // order is greater, its sign 1, and 1 against 0 satisfies GreaterEqual.
    const Op relation = n.op == Op::CompareSign ? static_cast<Op>(n.c) : n.op;
    if (n.op == Op::CompareSign) {
        // The sign of the comparison, against the plan's -1, 0 or 1.
        return Holds(relation, SignOf(order) <=> n.sign);
    }
    return Holds(relation, order);
}

bool WageTaxPlan::Holds(Op relation, std::strong_ordering order) {
    switch (relation) {
        case Op::Equal:
            return std::is_eq(order);
        case Op::NotEqual:
            return std::is_neq(order);
        case Op::Less:
            return std::is_lt(order);
        case Op::Greater:
            return std::is_gt(order);
        case Op::LessEqual:
            return std::is_lteq(order);
        case Op::GreaterEqual:
            return std::is_gteq(order);
        default:
            throw PlanFault("ein unbekannter Vergleich");
    }
}

}  // namespace quotello::plan
