// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation written out as rows, to be taken along: copied to the
// clipboard, or printed by the command line. One row per input and per
// result, in the order they stand in their panel, each with the caption the
// panel shows beside it, the value as the panel shows it, and the unit.
// An input's value is its number as typed: the unit has a cell of its own,
// and without it a spreadsheet in the same locale reads the value as a
// number.
//
//   NetPriceRows({" 2.500 €", "19", "2100,84", "399,16"}) ->
//     {"Kaufpreis:", "2.500", "Euro"}, {"Mehrwertsteuer:", "19", "%"},
//     {"Nettopreis:", "2100,84", "Euro"}, {"Mehrwertsteuer:", "399,16", "Euro"}
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "netprice.h"
#include "salary.h"

namespace quotello {

struct CalculationRow {
    std::string caption;
    std::string value;
    std::string unit;

    bool operator==(const CalculationRow&) const = default;
};

// The names of the inputs, as messages and screen readers give them.
inline constexpr std::string_view kPriceName = "Kaufpreis";
inline constexpr std::string_view kRateName = "Mehrwertsteuersatz";
inline constexpr std::string_view kGrossName = "Bruttogehalt";

// The captions of the salary panel's deduction rows, in order, and the full
// names of the deductions (the captions shorten one of them).
inline constexpr std::array<std::string_view, kDeductionCount> kDeductionCaptions{
    "Lohnsteuer:",         "Krankenversicherung:", "Rentenversicherung:",   "Arbeitslosenvers:",
    "Pflegeversicherung:", "Kirchensteuer:",       "Solidaritätszuschlag:", "Sonstiges:",
};
inline constexpr std::array<std::string_view, kDeductionCount> kDeductionNames{
    "Lohnsteuer",         "Krankenversicherung", "Rentenversicherung",   "Arbeitslosenversicherung",
    "Pflegeversicherung", "Kirchensteuer",       "Solidaritätszuschlag", "Sonstiges",
};

// Price, rate, net price, VAT.
std::vector<CalculationRow> NetPriceRows(const NetPriceFields& fields);

// The gross salary; each deduction in euro and its share in percent; what
// remains in euro and its share.
std::vector<CalculationRow> SalaryRows(const SalaryFields& fields);

// A value as a cell holds it: tabs and line breaks within it become blanks,
// so that it stays in its cell and row.   "1\t2" -> "1 2"
std::string CellText(std::string_view text);

// The rows as lines of tab-separated cells, which a spreadsheet splits into
// columns:  "Kaufpreis:\t2500\tEuro\n..."
std::string RowsAsText(const std::vector<CalculationRow>& rows);

// The rows as an HTML table of three columns, in UTF-8, which a mail or a
// word processor keeps as a table. Markup characters in a cell are escaped.
std::string RowsAsHtml(const std::vector<CalculationRow>& rows);

}  // namespace quotello
