// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationrows.h"

#include <gtest/gtest.h>

namespace quotello {
namespace {

TEST(CalculationRows, NetPriceInPanelOrderAsTextAndHtml) {
    const auto rows = NetPriceRows({"\uFEFF 2.500 €\r\n", "19 %", "2100,84", "399,16"});
    EXPECT_EQ(RowsAsText(rows),
              "Kaufpreis:\t2.500\tEuro\n"
              "Mehrwertsteuer:\t19\t%\n"
              "Nettopreis:\t2100,84\tEuro\n"
              "Mehrwertsteuer:\t399,16\tEuro\n");
    EXPECT_EQ(RowsAsHtml(rows),
              "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
              "<tr><td>Kaufpreis:</td><td>2.500</td><td>Euro</td></tr>\n"
              "<tr><td>Mehrwertsteuer:</td><td>19</td><td>%</td></tr>\n"
              "<tr><td>Nettopreis:</td><td>2100,84</td><td>Euro</td></tr>\n"
              "<tr><td>Mehrwertsteuer:</td><td>399,16</td><td>Euro</td></tr>\n"
              "</table></body></html>\n");
}

TEST(CalculationRows, SalaryHasEachDeductionThenItsShare) {
    SalaryFields f = SalaryFields::Initial(NumberFormat::German());
    f.gross = "1000";
    f.deductions[3] = "600 EUR";
    f.shares[3] = "60,00";
    f.remaining = "400,00";
    f.remainingShare = "40,00";
    const auto rows = SalaryRows(f);
    ASSERT_EQ(rows.size(), 19U);
    EXPECT_EQ(rows[0], (CalculationRow{"Bruttogehalt:", "1000", "Euro"}));
    EXPECT_EQ(rows[7], (CalculationRow{"Arbeitslosenvers:", "600", "Euro"}));
    EXPECT_EQ(rows[8], (CalculationRow{"Arbeitslosenvers:", "60,00", "%"}));
    EXPECT_EQ(rows[16], (CalculationRow{"Sonstiges:", "0,00", "%"}));
    EXPECT_EQ(rows[17], (CalculationRow{"Es verbleiben:", "400,00", "Euro"}));
    EXPECT_EQ(rows[18], (CalculationRow{"Es verbleiben:", "40,00", "%"}));
}

// A cell never spills into the next cell or row, and markup stays text.
TEST(CalculationRows, CellsStayCells) {
    SalaryFields pasted;
    pasted.gross = "1\t000\n";
    EXPECT_EQ(SalaryRows(pasted)[0].value, "1 000");
    const std::vector<CalculationRow> rows{{"a<b", "1 & 2", "\"x\">"}};
    EXPECT_NE(RowsAsHtml(rows).find("<tr><td>a&lt;b</td><td>1 &amp; 2</td><td>&quot;x&quot;&gt;</td></tr>"),
              std::string::npos);
}

}  // namespace
}  // namespace quotello
