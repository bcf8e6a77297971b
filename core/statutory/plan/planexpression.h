// SPDX-License-Identifier: GPL-3.0-or-later
// One of a plan's expressions, Java as the ministry writes it, read into the
// plan's nodes with its type; whatever the plans so far do not use is
// refused, as a text without file or line (the plan's reader adds them):
//   "ZRE4.add(BigDecimal.valueOf(2))"        -> Add(Load ZRE4, Number 2), a decimal
//   "STKL < 6 && LZZ == 1"                   -> And(Less, Equal), a truth
//   "X.divide(Y, 2, BigDecimal.ROUND_DOWN)"  -> DivideScaled
//   "X.round(2)"                             -> "die unbekannte Methode round"
//   "new BigDecimal(ZRE4)"                   -> "new BigDecimal mit „ZRE4“, nicht mit Ziffern"
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "statutory/plan/wagetaxplan.h"

namespace quotello::plan {

class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a name stands for where an expression reads it.
struct NameUse {
    enum class Kind : std::uint8_t { Unknown, Variable, Table } kind = Kind::Unknown;
    std::int32_t index = -1;  // the variable's slot or the table's number
    ValueType type = ValueType::Decimal;
    std::optional<Decimal> constant;  // a constant's value, which no statement changes
};

// The deepest an expression nests: far beyond any plan's, near enough to
// keep the reading and the running from the stack's end.
inline constexpr int kDeepestExpression = 64;

// Reads `text` into `nodes`, looking its names up with `lookup` (which marks
// what it finds as read); the expression's node. Throws ExpressionError.
std::int32_t ReadExpression(std::string_view text, std::vector<WageTaxPlan::Node>& nodes,
                            const std::function<NameUse(std::string_view)>& lookup);

}  // namespace quotello::plan
