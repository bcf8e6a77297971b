// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the settings as typed: each by the rule of its row in the
// settings' table (settingstable.h), then the rules that join settings,
// which alone are code:
//   {} with currentYear 2026   -> 2026, a month, class I, no Land ...
//   {.year = "2024"}           -> UnknownYear "2024"
//   {.taxClass = "7"}          -> TaxClass "7"
//   {.church = true}           -> ChurchWithoutLand
//   {.childAllowances = "0,3"} -> ChildAllowances "0,3"
//   {.factor = "0,95"}         -> FactorWithoutClassIV (class I)
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "decimal.h"
#include "inputtext.h"
#include "numbertext.h"
#include "statutory/settings.h"

namespace quotello {

// A number as a field reads it, exactly as its digits write it:
//   "2,5 %" -> 2.5;  "2,50" -> 2.5;  "abc", "1E+400" -> nullopt
std::optional<Decimal> ExactNumber(std::string_view text, const NumberFormat& format, Unit unit);

// A whole number as the fields read it, up to a billion:
//   "2026", " 2026 " -> 2026;  "2,5", "", "x" -> nullopt
std::optional<int> WholeNumber(std::string_view text, const NumberFormat& format);

// A tax class as payslips write it, in Roman numerals, or as a number:
//   "III", "iii" -> 3;  "3" -> 3;  "VII" -> 7, which the settings refuse;  "x" -> nullopt
std::optional<int> TaxClassNumber(std::string_view text, const NumberFormat& format);

std::variant<StatutorySettings, StatutoryError> ReadStatutorySettings(const StatutoryTexts& texts, int currentYear,
                                                                      const NumberFormat& format);

}  // namespace quotello
