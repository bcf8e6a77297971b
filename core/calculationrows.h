// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation written out as rows, to be taken along: copied to the
// clipboard, or printed by the command line. One row per row of its panel,
// in the order they stand, each with the caption beside it, the value and
// its unit; a salary deduction's row goes on with its share and "%", as the
// panel shows it. The values are a Calculation's: an input's is the number
// the calculation read, written as the program writes numbers (no grouping,
// an ASCII minus, an exponent only past 15 digits; an amount of money with
// at least two decimals), so that a spreadsheet in the same locale reads a
// number, and the copy and the calculation never disagree:
//
//   kNetPriceTable, values of {"\u22122.500,- €", "19 %", ...} ->
//     {"Kaufpreis:", "-2500,00", "Euro"}, {"Mehrwertsteuersatz:", "19", "%"},
//     {"Nettopreis:", "-2100,84", "Euro"}, {"Mehrwertsteuer:", "-399,16", "Euro"}
//   kSalaryTable: {"Bruttogehalt:", "3000,00", "Euro"},
//     {"Lohnsteuer:", "450,00", "Euro", "15,00", "%"}, ...,
//     {"Es verbleiben:", "2550,00", "Euro", "85,00", "%"}
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"

namespace quotello {

// Caption, value, unit; and for a salary row, share and "%".
struct CalculationRow {
    std::vector<std::string> cells;

    bool operator==(const CalculationRow&) const = default;
};

// A row for each field of the table but a share, which goes on the row of
// its amount; `values` as a Calculation gives them.
std::vector<CalculationRow> CalculationRows(std::span<const Field> table, const FieldTexts& values);

// A value as a cell holds it: tabs and line breaks within it become blanks,
// so that it stays in its cell and row.   "1\t2" -> "1 2"
std::string CellText(std::string_view text);

// The rows as lines of tab-separated cells, which a spreadsheet splits into
// columns:  "Kaufpreis:\t2500,00\tEuro\n..."
std::string RowsAsText(const std::vector<CalculationRow>& rows);

// The rows as an HTML table, a cell for each of a row's cells, in UTF-8, which a mail or a
// word processor keeps as a table. Markup characters in a cell are escaped.
std::string RowsAsHtml(const std::vector<CalculationRow>& rows);

}  // namespace quotello
