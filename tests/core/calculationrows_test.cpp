// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationrows.h"

#include <gtest/gtest.h>

#include "netprice.h"
#include "rowtag.h"
#include "salary.h"
#include "testformats.h"

namespace quotello {
namespace {

using formats::kFrance;
using formats::kGerman;
using formats::kSwitzerland;
using formats::kUnitedStates;

// The price is pasted with a byte order mark, a blank between its groups, the euro sign and a line
// break, and its row still says 2500,00: the rows are built from the calculation's values, not
// from its texts, which keep what was typed. The net price is 2500 / 1,19 = 2100,84 and the VAT 19
// % of it, 399,16.
TEST(CalculationRows, NetPriceInPanelOrderAsTextAndHtml) {
    const Calculation c = CalculateNetPrice({"\uFEFF 2.500 €\r\n", "19 %", "0,00", "0,00"}, kGerman);
    const auto rows = CalculationRows(kNetPriceTable, c.values);
    // A tab parts the cells and a line feed ends each row, the last one too.
    EXPECT_EQ(RowsAsText(rows),
              "Kaufpreis:\t2500,00\tEuro\n"
              "Mehrwertsteuersatz:\t19\t%\n"
              "Nettopreis:\t2100,84\tEuro\n"
              "Mehrwertsteuer:\t399,16\tEuro\n");
    EXPECT_EQ(RowsAsHtml(rows),
              "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
              "<tr><td>Kaufpreis:</td><td>2500,00</td><td>Euro</td></tr>\n"
              "<tr><td>Mehrwertsteuersatz:</td><td>19</td><td>%</td></tr>\n"
              "<tr><td>Nettopreis:</td><td>2100,84</td><td>Euro</td></tr>\n"
              "<tr><td>Mehrwertsteuer:</td><td>399,16</td><td>Euro</td></tr>\n"
              "</table></body></html>\n");
}

// An input's cell is the number the calculation read, written plainly, so
// that a spreadsheet in the same locale reads a number; money with at least
// two decimals, as a payslip writes it.
struct ValueRow {
    // GoogleTest takes this into the test's name through RowTag, so it must be unique in its suite
    // and made of letters, digits and underscores.
    const char* tag;
    const NumberFormat* format;
    // Decides which unit is taken off the text and how the number is written: "405,5" gains a
    // decimal as an amount, "7,50" loses one as a rate.
    Unit unit;
    const char* typed;
    const char* copied;
};

class InputValues : public testing::TestWithParam<ValueRow> {};

TEST_P(InputValues, AreWrittenAsPlainNumbers) {
    const ValueRow& row = GetParam();
    EXPECT_EQ(InputValue(row.typed, *row.format, row.unit), row.copied);
}

// Two decimals are a minimum, not a rounding: 0,125 keeps its three. An amount of 16 digits turns
// into 1E+15, with no decimals added.
INSTANTIATE_TEST_SUITE_P(
    Typed, InputValues,
    testing::Values(ValueRow{"de_typographic_minus", &kGerman, Unit::Euro, "\u22122500", "-2500,00"},
                    ValueRow{"de_exponent", &kGerman, Unit::Euro, "1,5e3", "1500,00"},
                    ValueRow{"de_grouped_with_unit", &kGerman, Unit::Euro, " 2.500,00 € ", "2500,00"},
                    ValueRow{"de_no_cents", &kGerman, Unit::Euro, "2.500,-", "2500,00"},
                    ValueRow{"de_fraction_kept", &kGerman, Unit::Euro, "0,125", "0,125"},
                    ValueRow{"de_one_decimal", &kGerman, Unit::Euro, "405,5", "405,50"},
                    ValueRow{"de_rate_with_sign", &kGerman, Unit::Percent, "+7,0 %", "7"},
                    ValueRow{"de_rate_keeps_its_decimals", &kGerman, Unit::Percent, "7,50", "7,5"},
                    ValueRow{"de_past_fifteen_digits", &kGerman, Unit::Euro, "1.000.000.000.000.000", "1E+15"},
                    ValueRow{"fr_typed_space", &kFrance, Unit::Euro, "2 500,00", "2500,00"},
                    ValueRow{"fr_own_separator", &kFrance, Unit::Euro, "\u22122\u202F500,50", "-2500,50"},
                    ValueRow{"ch_apostrophe", &kSwitzerland, Unit::Euro, "2'500.00", "2500.00"},
                    ValueRow{"us_grouped", &kUnitedStates, Unit::Euro, "1,234.50", "1234.50"},
                    // Not read: as it stands, without blanks and unit.
                    ValueRow{"de_unread_as_typed", &kGerman, Unit::Euro, " 12.50 € ", "12.50"}),
    RowTag);

// A negative deduction adds to what remains: 3000 + 600 = 3600, which is 120 % of the gross, and
// its own share is −600 / 3000 = −20 %. DeductionField counts from 0 and the gross has the first
// row, so deduction 3 stands in row 4.
TEST(CalculationRows, SalaryRowsAreThePanelsRows) {
    FieldTexts texts = InitialSalary(kGerman);
    texts[kGrossField] = "3.000 €";
    texts[DeductionField(3)] = "\u2212600 EUR";
    const auto rows = CalculationRows(kSalaryTable, CalculateSalaryShares(texts, kGerman).values);
    // Stops the test here if rows are missing, since the lines below index up to row 9 unchecked.
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[0], (CalculationRow{{"Bruttogehalt:", "3000,00", "Euro"}}));
    EXPECT_EQ(rows[1], (CalculationRow{{"Lohnsteuer:", "0,00", "Euro", "0,00", "%"}}));
    EXPECT_EQ(rows[4], (CalculationRow{{"Arbeitslosenvers:", "-600,00", "Euro", "-20,00", "%"}}));
    EXPECT_EQ(rows[8], (CalculationRow{{"Sonstiges:", "0,00", "Euro", "0,00", "%"}}));
    EXPECT_EQ(rows[9], (CalculationRow{{"Es verbleiben:", "3600,00", "Euro", "120,00", "%"}}));
    EXPECT_EQ(RowsAsText({rows[4]}), "Arbeitslosenvers:\t-600,00\tEuro\t-20,00\t%\n");
}

// A cell never spills into the next cell or row, and markup stays text.
TEST(CalculationRows, CellsStayCells) {
    // The tab inside becomes a blank and the line feed at the end goes; left in, they would start
    // a new cell and a new row in the copied text. The text is not taken for a number either, or
    // the cell would say "1000,00".
    FieldTexts pasted = InitialSalary(kGerman);
    pasted[kGrossField] = "1\t000\n";
    EXPECT_EQ(CalculationRows(kSalaryTable, Uncalculated(kSalaryTable, pasted, kGerman).values)[0].cells[1], "1 000");
    // One cell for each kind of markup character. The ampersand must be escaped once and before
    // the others, or "<" would end up as "&amp;lt;".
    const std::vector<CalculationRow> rows{{{"a<b", "1 & 2", "\"x\">"}}};
    EXPECT_NE(RowsAsHtml(rows).find("<tr><td>a&lt;b</td><td>1 &amp; 2</td><td>&quot;x&quot;&gt;</td></tr>"),
              std::string::npos);
}

}  // namespace
}  // namespace quotello
