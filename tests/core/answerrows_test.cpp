// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of an answer: for settings that show every row, each row the
// same in the command line's answer, a table's column and the dialog's
// figure; the rows of the answer people ask about most worked out by hand.
#include "statutory/answerrows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "testformats.h"

namespace quotello {
namespace {

using formats::kGerman;

// 4.000 € with 4.000 € and a severance of 5.000 € in February 2026, class
// I, childless, U1 1,6 %: every row, what remains of 100 € more too; with
// a company car and converted pay where every row is to show.
struct EveryRow : testing::Test {
    const AnswerAsked asked{.employer = true, .raise = 10000, .oneOff = true, .severance = true};
    ShownAnswer shown = Shown(false);

    static ShownAnswer Shown(bool car) {
        StatutoryTexts t;
        t.year = "2026";
        t.oneOff = "4000";
        t.severance = "5000";
        t.paidMonth = "2";
        t.levy1 = "1,6";
        if (car) {
            t.carPrice = "30000";
            t.converted = "100";
        }
        const auto pay = StatutoryFor("4000", t, 2026, kGerman);
        const AnswerAsked all{
            .employer = true, .raise = 10000, .oneOff = true, .severance = true, .car = car, .conversion = car};
        return std::get<ShownAnswer>(ShowAnswer(std::get<StatutoryPay>(pay), "0,00", all, kGerman));
    }
};

// Each line's amount by its caption.
std::map<std::string, std::string> ByCaption(const std::vector<CalculationRow>& lines) {
    std::map<std::string, std::string> amounts;
    for (const CalculationRow& line : lines) amounts[line.cells[0]] = line.cells[1];
    return amounts;
}

// The line, the column and the figure of each row show the same caption
// and the same cents; the columns one more, the line's regular gross with
// the payment beside it, and one fewer, the share of what remains.
TEST_F(EveryRow, TheSameInTheAnswerItsTableAndTheDialog) {
    const AnswerAsked asked{
        .employer = true, .raise = 10000, .oneOff = true, .severance = true, .car = true, .conversion = true};
    const ShownAnswer shown = Shown(true);
    const std::vector<CalculationRow> lines = AnswerLines(shown, asked, kGerman);
    const std::vector<std::string> columns = AnswerColumns(asked, kGerman);
    const std::vector<std::string> cells = AnswerCellsOfLine(shown, asked, kGerman);
    ASSERT_EQ(columns.size(), cells.size());
    std::size_t line = 0;
    std::size_t column = 0;
    for (const AnswerRow& row : AnswerRows()) {
        const bool inLine = (row.places & kAnswerLine) != 0;
        const bool inColumn = (row.places & kTableColumn) != 0;
        if (inLine && inColumn) {
            const std::string& caption = lines.at(line).cells[0];
            if (row.column.empty()) {
                EXPECT_EQ(columns.at(column) + ":", caption);
            }
            EXPECT_EQ(cells.at(column), lines.at(line).cells[1]) << caption;
        }
        line += inLine ? 1 : 0;
        column += inColumn ? (row.shareColumn.empty() ? 1 : 2) : 0;
    }
    EXPECT_EQ(line, lines.size());
    EXPECT_EQ(column, columns.size());
    // The dialog's figures, in their Tab order, as the answer's lines have them.
    const std::map<std::string, std::string> amounts = ByCaption(lines);
    std::vector<std::string> captions;
    for (const AnswerRow* figure : DialogFigures()) {
        const std::string caption = AnswerCaption(*figure, asked, kGerman);
        captions.push_back(caption);
        EXPECT_EQ(figure->cells(*figure, shown, kGerman).amount, amounts.at(caption)) << caption;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Bruttogehalt:", "Es verbleiben:", "Gesamtkosten Arbeitgeber:",
                            "Von der Einmalzahlung bleiben:", "Von der Abfindung bleiben:", "Von 100 € mehr bleiben:",
                            "Lohnsteuer:", "Krankenversicherung:", "Rentenversicherung:", "Arbeitslosenvers:",
                            "Pflegeversicherung:", "Kirchensteuer:", "Solidaritätszuschlag:"}));
}

// The figures as the law has them: health 350,00 of February 2026 (8,75 %)
// and 342,00 of December 2025 (8,55 %), 692,00, none on the severance;
// what remains of the payment, taken before the severance, 4.000 − 996,00
// of wage tax − 862,00 of contributions; the employer's total 13.000 +
// 692 + 744 + 104 + 144 + 12 + 64 = 14.760,00, no levy on the severance.
TEST_F(EveryRow, FiguresOfTheLaw) {
    const std::map<std::string, std::string> amounts = ByCaption(AnswerLines(shown, asked, kGerman));
    EXPECT_EQ(amounts.at("Bruttogehalt:"), "13000,00");
    EXPECT_EQ(amounts.at("Krankenversicherung:"), "692,00");
    EXPECT_EQ(amounts.at("Von der Einmalzahlung bleiben:"), "2142,00");
    EXPECT_EQ(amounts.at("Umlage U1:"), "64,00");
    EXPECT_EQ(amounts.at("Gesamtkosten Arbeitgeber:"), "14760,00");
    // A table starts with the line's gross, and the payment and the
    // severance stand apart.
    const std::vector<std::string> columns = AnswerColumns(asked, kGerman);
    const std::vector<std::string> cells = AnswerCellsOfLine(shown, asked, kGerman);
    EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 3),
              (std::vector<std::string>{"Bruttogehalt", "Einmalzahlung", "Abfindung"}));
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 3),
              (std::vector<std::string>{"4000,00", "4000,00", "5000,00"}));
}

// Without a payment, a raise or the employer, the salary's rows alone.
TEST(AnswerRows, WhatIsNotAskedIsNotShown) {
    StatutoryTexts t;
    t.year = "2026";
    const auto pay = std::get<StatutoryPay>(StatutoryFor("4000", t, 2026, kGerman));
    const AnswerAsked asked;
    const auto shown = std::get<ShownAnswer>(ShowAnswer(pay, "0,00", asked, kGerman));
    const std::vector<CalculationRow> lines = AnswerLines(shown, asked, kGerman);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines.back().cells, (std::vector<std::string>{"Es verbleiben:", "2605,50", "Euro", "65,14", "%"}));
    EXPECT_EQ(AnswerColumns(asked, kGerman).size(), 11U);
}

}  // namespace
}  // namespace quotello
