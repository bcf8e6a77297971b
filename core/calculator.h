// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator as the window, the copy and the command line all see it: one
// table of its fields, inputs first, and the calculation over their texts.
// Each row of the table holds a field's words:
//
//   kNetPriceTable[1] -> caption "Mehrwertsteuer:"        (beside it in the window)
//                        name    "Mehrwertsteuersatz"     (messages, screen readers,
//                                                          the command line's errors)
//                        row     "Mehrwertsteuersatz:"    (its row in a copy)
//                        unit    Percent, an input
//
// A share (a deduction's percentage of the gross salary) has neither caption
// nor row of its own: it stands beside the amount it is a share of. Where a
// field's control stands in the window is the window's business.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inputtext.h"
#include "numbertext.h"
#include "problem.h"

namespace quotello {

enum class FieldRole { Input, Result };

inline constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

struct Field {
    std::string_view caption;     // "" for a share
    std::string_view name;        // "Kaufpreis"
    std::string_view rowCaption;  // "" for a share
    Unit unit;
    FieldRole role;
    std::size_t shareOf = kNoField;  // a share: the place of its amount

    [[nodiscard]] bool IsShare() const { return shareOf != kNoField; }
};

// An input that cannot be calculated with: the field, by its place in the
// table, and what is wrong with it.
struct FieldError {
    std::size_t field;
    Problem problem;

    bool operator==(const FieldError&) const = default;
};

// The texts of a calculator's fields, by their place in its table.
using FieldTexts = std::vector<std::string>;

// What a calculation did. On success, every field's text as it is now
// shown, and each field's value as a copy of the calculation gives it: an
// input's number as the calculation read it, written plainly, and a
// result's text. On an input error, the error alone: the texts stay as they
// were, and nothing is to be shown.
//
//   kNetPrice, {"2.500 €", "19 %", "0,00", "0,00"} ->
//     texts  {"2.500 €", "19 %", "2100,84", "399,16"}
//     values {"2500,00", "19",   "2100,84", "399,16"}
struct Calculation {
    FieldTexts texts;
    FieldTexts values;
    std::optional<FieldError> error;
};

struct Calculator {
    std::span<const Field> fields;
    // The texts it opens with.
    FieldTexts (*initial)(const NumberFormat& format);
    // Calculates from the fields' texts, as typed.
    Calculation (*calculate)(const FieldTexts& texts, const NumberFormat& format);
    // What "Neu" makes of the texts.
    FieldTexts (*reset)(FieldTexts texts, const NumberFormat& format);
};

// The fields as they stand when nothing was calculated (as the window opens,
// after "Neu"): each input's value as InputValue reads it.
Calculation Uncalculated(std::span<const Field> table, FieldTexts texts, const NumberFormat& format);

// An input's text as a copy gives it: the number it reads as, written
// plainly, an amount of money with at least two decimals; a text that does
// not read, as it stands without blanks and unit.
//   Euro: "\u22122.500,00 €" -> "-2500,00";  "1,5e3" -> "1500,00";  "405,5" -> "405,50"
//         "0,125" -> "0,125";  "12.50" -> "12.50"
//   Percent: "19 %" -> "19";  "7,5" -> "7,5"
std::string InputValue(std::string_view text, const NumberFormat& format, Unit unit);
// The same, for a text already read as `read`.
std::string InputValue(std::string_view text, const ReadResult& read, const NumberFormat& format, Unit unit);

// The place of the field's share in the table, or kNoField where it has
// none:  kSalaryTable, 1 (Lohnsteuer) -> 9;  kNetPriceTable, 2 -> kNoField
std::size_t ShareOf(std::span<const Field> table, std::size_t field);

// A unit as a row and the window write it:  Euro -> "Euro";  Percent -> "%".
std::string_view UnitWord(Unit unit);

}  // namespace quotello
