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

struct Calculator {
    std::span<const Field> fields;
    // The texts it opens with.
    FieldTexts (*initial)(const NumberFormat& format);
    // Calculates in place; on an input error, returns it and leaves every
    // text as it was.
    std::optional<FieldError> (*calculate)(FieldTexts& texts, const NumberFormat& format);
    // What "Neu" does to the texts.
    void (*reset)(FieldTexts& texts, const NumberFormat& format);
};

// The place of the field's share in the table, or kNoField where it has
// none:  kSalaryTable, 1 (Lohnsteuer) -> 9;  kNetPriceTable, 2 -> kNoField
std::size_t ShareOf(std::span<const Field> table, std::size_t field);

// A unit as a row and the window write it:  Euro -> "Euro";  Percent -> "%".
std::string_view UnitWord(Unit unit);

// A calculator made from the functions over its own fields, which are read
// from texts with Fields::FromTexts and written with Fields::Texts.
template <typename Fields, std::optional<FieldError> (*calculate)(Fields&, const NumberFormat&),
          void (*reset)(Fields&, const NumberFormat&)>
constexpr Calculator CalculatorOver(std::span<const Field> table) {
    return {table, [](const NumberFormat& format) { return Fields::Initial(format).Texts(); },
            [](FieldTexts& texts, const NumberFormat& format) {
                Fields fields = Fields::FromTexts(texts);
                std::optional<FieldError> error = calculate(fields, format);
                if (!error) texts = fields.Texts();
                return error;
            },
            [](FieldTexts& texts, const NumberFormat& format) {
                Fields fields = Fields::FromTexts(texts);
                reset(fields, format);
                texts = fields.Texts();
            }};
}

}  // namespace quotello
