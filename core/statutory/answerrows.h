// SPDX-License-Identifier: GPL-3.0-or-later
// What a statutory answer shows, once, as one table: each row it can have,
// with its caption, when it is shown, what it reads of the one answer, its
// name as a table's column, and where it stands (a line of the command
// line's answer, a column of its tables, a figure of the dialog). The
// command line's answer, a table's header and rows, and the dialog's
// figures are each one loop over it; a new row is one entry.
//
//   4.000 €, 2026, class I, --arbeitgeber, --mehr 100 -> the lines
//     {"Bruttogehalt:", "4000,00", "Euro"}, {"Lohnsteuer:", "524,50", "Euro", "13,11", "%"}, ...,
//     {"Es verbleiben:", "2605,50", "Euro", "65,14", "%"},
//     {"Von 100 € mehr bleiben:", "53,67", "Euro", "53,67", "%"},
//     {"Arbeitgeber Krankenversicherung:", "350,00", "Euro"}, ...,
//     {"Gesamtkosten Arbeitgeber:", "4852,00", "Euro"}
//   the table's columns: "Bruttogehalt", "Lohnsteuer", ..., "Es verbleiben",
//     "Es verbleiben in Prozent", "Von 100 € mehr bleiben",
//     "Arbeitgeber Krankenversicherung", ..., "Gesamtkosten Arbeitgeber"
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculationrows.h"
#include "statutory/salarystatutory.h"

namespace quotello {

// The empty initializers below are GCC's wish: it warns of members left
// out of a designated initializer that have none.
// NOLINTBEGIN(readability-redundant-member-init)

// What is asked for beside the salary's rows: the same for every line of
// a table.
struct AnswerAsked {
    bool employer = false;                             // what the employer pays
    std::optional<std::int64_t> raise = std::nullopt;  // what remains of a raise of so many cents
    bool oneOff = false;                               // a one-off payment is set
    bool severance = false;                            // a severance is set
    bool car = false;                                  // a company car is set
    bool conversion = false;                           // pay is converted into a company pension
};

// What an answer shows beside the salary's rows for its own settings:
// each extra they set, with the employer's rows and a raise as asked.
AnswerAsked AskedFor(const StatutoryPay& pay, bool employer, std::optional<std::int64_t> raise);

// An answer as it is shown, worked out once: the law's answer, the salary
// calculator's values for its texts (the panel's own arithmetic, which the
// copy and the command line show alike), and what remains of the raise
// asked about (none: beyond the largest gross).
struct ShownAnswer {
    StatutoryPay pay;
    FieldTexts salary;
    std::int64_t raise = 0;  // in cents, where one is asked about
    std::optional<std::int64_t> raiseKept;
};

// The answer for `pay` with "Sonstiges" as `other`, or why "Sonstiges" does
// not read.
std::variant<ShownAnswer, StatutoryRefusal> ShowAnswer(StatutoryPay pay, std::string_view other,
                                                       const AnswerAsked& asked, const NumberFormat& format);

// What a row shows: its amount, unit, and share where it has one.
struct AnswerCells {
    std::string amount;
    std::string_view unit = "Euro";
    std::string share{};
};

// Where a row stands.
enum AnswerPlace : unsigned {
    kAnswerLine = 1,    // a line of the command line's answer
    kTableColumn = 2,   // a column of its tables
    kDialogFigure = 4,  // a figure of the dialog
};

struct AnswerRow {
    std::string_view caption{};                                                   // "Lohnsteuer:"; or:
    std::string (*captionOf)(const AnswerAsked&, const NumberFormat&) = nullptr;  // where it names a figure
    std::string_view column{};                    // its column; empty: the caption without its colon
    std::string_view shareColumn{};               // its share's column too, where the table has one
    bool (*shown)(const AnswerAsked&) = nullptr;  // none: always
    AnswerCells (*cells)(const AnswerRow&, const ShownAnswer&, const NumberFormat&) = nullptr;
    unsigned places = kAnswerLine | kTableColumn;
    int figure = 0;                // its place among the dialog's figures, from 1
    std::size_t field = kNoField;  // the salary calculator's field it shows, where it shows one
};

// NOLINTEND(readability-redundant-member-init)

// Every row, in the order of the command line's answer and a table's columns.
std::span<const AnswerRow> AnswerRows();

// The dialog's figures, in their order.
std::vector<const AnswerRow*> DialogFigures();

// A row's caption:  the raise's of 150,50 € -> "Von 150,50 € mehr bleiben:"
std::string AnswerCaption(const AnswerRow& row, const AnswerAsked& asked, const NumberFormat& format);
bool AnswerShown(const AnswerRow& row, const AnswerAsked& asked);

// The command line's answer, a row for each line shown.
std::vector<CalculationRow> AnswerLines(const ShownAnswer& shown, const AnswerAsked& asked, const NumberFormat& format);

// The lines the salary panel has no field for, in the same order: what
// remains of a payment, of a raise, what the employer pays.
std::vector<CalculationRow> AnswerLinesBeyondThePanel(const ShownAnswer& shown, const AnswerAsked& asked,
                                                      const NumberFormat& format);

// A table's columns, and a line's cells beneath them.
std::vector<std::string> AnswerColumns(const AnswerAsked& asked, const NumberFormat& format);
std::vector<std::string> AnswerCellsOfLine(const ShownAnswer& shown, const AnswerAsked& asked,
                                           const NumberFormat& format);

}  // namespace quotello
