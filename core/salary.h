// SPDX-License-Identifier: GPL-3.0-or-later
// The salary deductions calculator: each deduction as a share of the gross
// salary, what remains, and the remainder's share.
#pragma once

#include <array>
#include <cstddef>

#include "calculator.h"
#include "numbertext.h"
#include "problem.h"

namespace quotello {

inline constexpr int kDeductionCount = 8;

// The places in kSalaryTable of the gross salary, of deduction k (0 ... 7),
// of its share, of what remains and of its share.
inline constexpr std::size_t kGrossField = 0;
constexpr std::size_t DeductionField(std::size_t k) {
    return 1 + k;
}
constexpr std::size_t ShareField(std::size_t k) {
    return DeductionField(k) + kDeductionCount;
}
inline constexpr std::size_t kRemainingField = 17;
inline constexpr std::size_t kRemainingShareField = 18;

// The panel's fields, inputs first: the gross salary (0), the deductions
// (1 ... 8), their shares (9 ... 16), what remains (17) and its share (18).
// The window shortens one deduction's caption; its name is in full.
inline constexpr std::array<Field, 19> kSalaryTable{{
    {"Bruttogehalt:", "Bruttogehalt", "Bruttogehalt:", Unit::Euro, FieldRole::Input},
    {"Lohnsteuer:", "Lohnsteuer", "Lohnsteuer:", Unit::Euro, FieldRole::Input},
    {"Krankenversicherung:", "Krankenversicherung", "Krankenversicherung:", Unit::Euro, FieldRole::Input},
    {"Rentenversicherung:", "Rentenversicherung", "Rentenversicherung:", Unit::Euro, FieldRole::Input},
    {"Arbeitslosenvers:", "Arbeitslosenversicherung", "Arbeitslosenvers:", Unit::Euro, FieldRole::Input},
    {"Pflegeversicherung:", "Pflegeversicherung", "Pflegeversicherung:", Unit::Euro, FieldRole::Input},
    {"Kirchensteuer:", "Kirchensteuer", "Kirchensteuer:", Unit::Euro, FieldRole::Input},
    {"Solidaritätszuschlag:", "Solidaritätszuschlag", "Solidaritätszuschlag:", Unit::Euro, FieldRole::Input},
    {"Sonstiges:", "Sonstiges", "Sonstiges:", Unit::Euro, FieldRole::Input},
    {"", "Lohnsteuer in Prozent", "", Unit::Percent, FieldRole::Result, 1},
    {"", "Krankenversicherung in Prozent", "", Unit::Percent, FieldRole::Result, 2},
    {"", "Rentenversicherung in Prozent", "", Unit::Percent, FieldRole::Result, 3},
    {"", "Arbeitslosenversicherung in Prozent", "", Unit::Percent, FieldRole::Result, 4},
    {"", "Pflegeversicherung in Prozent", "", Unit::Percent, FieldRole::Result, 5},
    {"", "Kirchensteuer in Prozent", "", Unit::Percent, FieldRole::Result, 6},
    {"", "Solidaritätszuschlag in Prozent", "", Unit::Percent, FieldRole::Result, 7},
    {"", "Sonstiges in Prozent", "", Unit::Percent, FieldRole::Result, 8},
    {"Es verbleiben:", "Es verbleiben", "Es verbleiben:", Unit::Euro, FieldRole::Result},
    {"", "Es verbleiben in Prozent", "", Unit::Percent, FieldRole::Result, 17},
}};
static_assert(kSalaryTable[kRemainingShareField].shareOf == kRemainingField);

// Every field "0,00".
FieldTexts InitialSalary(const NumberFormat& format);

// From the texts in the table's order:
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
//   gross "0"   -> {kGrossField, ZeroDivisor}
//   d3 "x"      -> {DeductionField(2), NotANumber}
//
// The guard is the one input a calculation writes.
Calculation CalculateSalaryShares(const FieldTexts& texts, const NumberFormat& format);

// Every field <- "0,00".
FieldTexts ResetSalary(FieldTexts texts, const NumberFormat& format);

// The table with those three.
extern const Calculator kSalary;

}  // namespace quotello
