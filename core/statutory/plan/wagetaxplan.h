// SPDX-License-Identifier: GPL-3.0-or-later
// A year's wage tax plan as the Federal Ministry of Finance publishes it
// (Lohnsteuer<year>.xml, its Programmablaufplan in Java's words), read into
// a program over the core's exact decimals and run statement by statement
// as the ministry wrote it:
//   ReadWageTaxPlan(<the text of Lohnsteuer2026.xml>, "Lohnsteuer2026.xml")
//     -> its plan:  year() 2026;  stand() "2025-10-23 12:40";  Slot("RE4") -> the input's place
//   its Start(), RE4 500000, LZZ 2, STKL 1, KVZ 2.5, PVZ 1, Run()
//     -> LSTLZZ 78583 (cents)
//   an unknown element, name or method, a method executed but not
//   defined, a method that calls itself, nesting beyond any real plan's
//     -> PlanError "Lohnsteuer2027.xml, Zeile 412: ..."
//   a run whose decimals overflow, a division by zero or an index beyond
//   its table -> PlanFault
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "decimal.h"

namespace quotello::plan {

// A plan refused as it is read, with the file and line of its fault.
class PlanError : public std::runtime_error {
public:
    PlanError(const std::string& file, int line, const std::string& what);
};

// A plan that faults while it runs.
class PlanFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class VariableKind : std::uint8_t { Input, Output, Internal, Constant };
enum class ValueType : std::uint8_t { Int, Decimal, Bool };

struct PlanVariable {
    std::string name;
    VariableKind kind;
    ValueType type;
    bool read = false;  // whether any of the plan's expressions reads it
};

class WageTaxPlan {
public:
    // Every variable's value, by its slot.
    using Frame = std::vector<Decimal>;

    [[nodiscard]] int year() const { return year_; }
    // The plan's own date, as its "Stand:" comment gives it; empty without one.
    [[nodiscard]] const std::string& stand() const { return stand_; }

    // A variable's place:  "RE4" -> its slot;  "UNKNOWN" -> nullopt
    [[nodiscard]] std::optional<int> Slot(std::string_view name) const;
    [[nodiscard]] const PlanVariable& VariableAt(int slot) const;
    // The number of values of a constant table:  "TAB1" -> 55;  "RE4" -> nullopt
    [[nodiscard]] std::optional<std::size_t> TableSize(std::string_view name) const;

    // Every variable at its start: the plan's defaults, zero elsewhere.
    [[nodiscard]] const Frame& Start() const { return start_; }
    // Runs MAIN on the frame; throws PlanFault.
    void Run(Frame& frame) const;

    enum class Op : std::uint8_t {
        Number,
        Load,
        Table,
        Add,
        Subtract,
        Multiply,
        Divide,
        DivideScaled,
        SetScale,
        CompareTo,
        Whole,
        IntAdd,
        IntSubtract,
        IntMultiply,
        IntDivide,
        Negate,
        Not,
        And,
        Or,
        Equal,
        NotEqual,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
        // a.compareTo(b) against -1, 0 or 1, as the plans test it: `c` is
        // the comparison's Op, `sign` the number compared with.
        CompareSign,
    };
    struct Node {
        Op op = Op::Number;
        ValueType type = ValueType::Int;
        Rounding rounding = Rounding::Down;
        std::int8_t sign = 0;    // a CompareSign's -1, 0 or 1
        std::int8_t scale = -1;  // a SetScale's or DivideScaled's scale, where the plan writes it as a number
        std::int32_t a = -1;     // the first operand's node, a Load's slot, a Table's table
        std::int32_t b = -1;
        std::int32_t c = -1;
        Decimal value;  // a Number's
    };
    struct Statement {
        enum class Kind : std::uint8_t { Assign, Call, If } kind = Kind::Assign;
        std::int32_t a = -1;  // Assign: the slot; Call: the block; If: the condition's node
        std::int32_t b = -1;  // Assign: the value's node; If: the THEN block
        std::int32_t c = -1;  // If: the ELSE block, or -1
    };

private:
    friend class PlanBuilder;

    [[nodiscard]] Decimal Eval(std::int32_t node, const Frame& frame) const;
    // A node's value where it lies (a variable's, a number's), else worked
    // out into `scratch`: most operands are one of the two.
    [[nodiscard]] const Decimal& Operand(std::int32_t node, const Frame& frame, Decimal& scratch) const {
        const Node& n = nodes_[static_cast<std::size_t>(node)];
        if (n.op == Op::Load) return frame[static_cast<std::size_t>(n.a)];
        if (n.op == Op::Number) return n.value;
        scratch = Eval(node, frame);
        return scratch;
    }
    [[nodiscard]] bool Test(std::int32_t node, const Frame& frame) const;
    [[nodiscard]] static bool Holds(Op relation, std::strong_ordering order);
    [[nodiscard]] Decimal Arithmetic(const Node& n, const Frame& frame) const;
    void Execute(std::int32_t block, Frame& frame) const;

    int year_ = 0;
    std::string stand_;
    std::vector<PlanVariable> variables_;
    std::vector<std::vector<Decimal>> tables_;
    std::vector<std::string> tableNames_;
    std::vector<Node> nodes_;
    std::vector<std::vector<Statement>> blocks_;  // MAIN is block 0
    Frame start_;
};

// Reads a plan; `file` names it in a refusal. Throws PlanError.
WageTaxPlan ReadWageTaxPlan(std::string_view xml, const std::string& file);

}  // namespace quotello::plan
