// SPDX-License-Identifier: GPL-3.0-or-later
// The salary deductions calculator: each deduction as a share of the gross
// salary, what remains, and the remainder's share.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "numbertext.h"
#include "problem.h"

namespace quotello {

inline constexpr int kDeductionCount = 8;

// The nineteen texts of the salary deductions panel.
struct SalaryFields {
    std::string gross;
    // Wage tax, health, pension, unemployment and care insurance, church
    // tax, solidarity surcharge, other.
    std::array<std::string, kDeductionCount> deductions;
    std::array<std::string, kDeductionCount> shares;  // percent of gross
    std::string remaining;                            // euro
    std::string remainingShare;                       // percent of gross

    // Every field "0,00".
    static SalaryFields Initial(const NumberFormat& format);

    bool operator==(const SalaryFields&) const = default;
};

struct SalaryError {
    // 0 for the gross salary, 1 ... 8 for the deductions in order.
    int field;
    Problem problem;

    bool operator==(const SalaryError&) const = default;
};

// 1. A gross text of exactly "0,00" becomes "0,01" (any other text, " 0,00"
//    or "0" included, stays as it is).
// 2. share k <- deduction k / gross x 100, for k = 1 ... 8.
// 3. remaining <- gross - d1 - ... - d8, left to right.
// 4. remaining share <- value of the 15-digit remaining text / gross x 100.
// 5. Display rounding: shares 1 ... 8, remaining share, remaining.
//
//   all "0,00"  -> gross "0,01", shares "0,00", remaining "0,01",
//                  remaining share "100,00"
//   gross "1000", d1 "600", d2 "500"
//               -> shares "60,00", "50,00", remaining "-100,00",
//                  remaining share "-10,00"
//   gross "0"   -> {0, ZeroDivisor}
//   d3 "x"      -> {3, NotANumber}
//
// Either every field is written or, on error, none (the guard included).
std::optional<SalaryError> CalculateSalaryShares(SalaryFields& fields, const NumberFormat& format);

// Every field <- "0,00".
void ResetSalary(SalaryFields& fields, const NumberFormat& format);

}  // namespace quotello
