// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/answerrows.h"

#include <algorithm>
#include <array>
#include <utility>

#include "messages.h"
#include "salary.h"

namespace quotello {

namespace {

// A part's share of a whole in hundredths of a percent, rounded half away
// from zero, as the rows write it:  5367 of 10000 -> "53,67"
std::string ShareText(std::int64_t part, std::int64_t whole, const NumberFormat& format) {
    // Multiplying by 10000 before dividing keeps two decimals of the percentage in a whole number:
    // 8000 of 15050 gives 5315,6…, rounded to 5316 and written "53,16". The whole must not be
    // zero. The product is formed in 64 bits, so the part has to stay below about 9,2 x 10^14
    // cents.
    const auto hundredths = static_cast<std::int64_t>(
        Decimal::Whole(part * 10000).Divided(Decimal::Whole(whole), 0, Rounding::HalfUp).WholeValue());
    // A percentage in hundredths has the same shape as euros in cents, so the money formatter
    // writes it.
    return CentsText(hundredths, format);
}

// The salary calculator's field, and its share where it has one.
AnswerCells SalaryField(const AnswerRow& row, const ShownAnswer& shown, const NumberFormat& /*format*/) {
    // The text is taken as the salary calculator wrote it, so the number format goes unused; the
    // parameter is there because AnswerRow::cells has one signature for all rows.
    AnswerCells cells{shown.salary[row.field], UnitWord(kSalaryTable[row.field].unit)};
    // Without a share field the share stays empty, which LinesOf takes as "no percent cells".
    if (const std::size_t share = ShareOf(kSalaryTable, row.field); share != kNoField) {
        cells.share = shown.salary[share];
    }
    return cells;
}

// An amount of the answer in euro.
template <std::int64_t (*Amount)(const StatutoryAnswer&)>
AnswerCells Euro(const AnswerRow& /*row*/, const ShownAnswer& shown, const NumberFormat& format) {
    // The amount is a template argument, so each instance is a plain function whose address the
    // constant table can hold. Unit and share keep their defaults, "Euro" and empty.
    return {CentsText(Amount(shown.pay.answer), format)};
}

// This and the five conditions after it are plain functions for the rows' shown pointer, each
// reading one thing asked for.
bool Employer(const AnswerAsked& asked) {
    return asked.employer;
}
bool OneOff(const AnswerAsked& asked) {
    return asked.oneOff;
}
bool Severance(const AnswerAsked& asked) {
    return asked.severance;
}
bool Car(const AnswerAsked& asked) {
    return asked.car;
}
bool Conversion(const AnswerAsked& asked) {
    return asked.conversion;
}
bool Raise(const AnswerAsked& asked) {
    return asked.raise.has_value();
}

// Falls back to 0 where no raise is asked about; the loops below test AnswerShown first, so they
// don't ask for that caption.
std::string RaiseCaptionOf(const AnswerAsked& asked, const NumberFormat& format) {
    return RaiseCaption(asked.raise.value_or(0), format);
}

AnswerCells OneOffKept(const AnswerRow& /*row*/, const ShownAnswer& shown, const NumberFormat& format) {
    const StatutoryAnswer& a = shown.pay.answer;
    // Without a payment there is no whole to take a share of: the early return avoids dividing by
    // zero and leaves the share empty.
    if (a.oneOff == 0) return {CentsText(0, format)};
    return {CentsText(a.OneOffKept(), format), "Euro", ShareText(a.OneOffKept(), a.oneOff, format)};
}

AnswerCells SeveranceKept(const AnswerRow& /*row*/, const ShownAnswer& shown, const NumberFormat& format) {
    const StatutoryAnswer& a = shown.pay.answer;
    // The same guard as for the one-off payment, against a share of zero.
    if (a.severance == 0) return {CentsText(0, format)};
    return {CentsText(a.SeveranceKept(), format), "Euro", ShareText(a.SeveranceKept(), a.severance, format)};
}

AnswerCells RaiseKept(const AnswerRow& /*row*/, const ShownAnswer& shown, const NumberFormat& format) {
    // No remainder could be worked out: a dash stands for the amount, and unit and share are
    // explicitly empty, as the default unit would put "Euro" after the dash.
    if (!shown.raiseKept) return {"\u2013", "", ""};
    const std::int64_t raise = *shown.raiseKept;
    return {CentsText(raise, format), "Euro", ShareText(raise, shown.raise, format)};
}

constexpr unsigned kLine = kAnswerLine;
constexpr unsigned kColumn = kTableColumn;
constexpr unsigned kEverywhere = kAnswerLine | kTableColumn | kDialogFigure;

// A row of the salary calculator's: its caption, its name as the column.
constexpr AnswerRow Salary(std::size_t field, unsigned places = kLine | kColumn, int figure = 0,
                           std::string_view shareColumn = {}) {
    // Leaves the shown pointer null, so a salary row appears whatever is asked. Setting the field
    // is what lets SalaryField find its text and LinesOf recognise the row as one the panel
    // already has.
    return {.caption = kSalaryTable[field].rowCaption,
            .column = kSalaryTable[field].name,
            .shareColumn = shareColumn,
            .cells = SalaryField,
            .places = places,
            .figure = figure,
            .field = field};
}

// The order here is the order of lines and columns; the figure numbers, 1 to 13 and each used
// once, order the dialog separately. The count must match the entries: a spare element would have
// the default places and a null cells function, which the loops would call. A table row needs a
// column name or a caption ending in a colon.
constexpr std::array<AnswerRow, 27> kRows{{
    // The month's gross, with a one-off payment; a table starts with its
    // line's own, the payment apart from it.
    Salary(kGrossField, kLine | kDialogFigure, 1),
    {.column = "Bruttogehalt", .cells = Euro<[](const StatutoryAnswer& a) { return a.Regular(); }>, .places = kColumn},
    {.column = "Einmalzahlung",
     .shown = OneOff,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.oneOff; }>,
     .places = kColumn},
    {.column = "Abfindung",
     .shown = Severance,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.severance; }>,
     .places = kColumn},
    // The law's seven deductions, figures of the dialog beside the others.
    Salary(DeductionField(0), kEverywhere, 7),
    Salary(DeductionField(1), kEverywhere, 8),
    Salary(DeductionField(2), kEverywhere, 9),
    Salary(DeductionField(3), kEverywhere, 10),
    Salary(DeductionField(4), kEverywhere, 11),
    Salary(DeductionField(5), kEverywhere, 12),
    Salary(DeductionField(6), kEverywhere, 13),
    Salary(DeductionField(7)),
    Salary(kRemainingField, kEverywhere, 2, kSalaryTable[kRemainingShareField].name),
    // Paid as the car's private use, not in money: in "Sonstiges" above.
    {.caption = "Geldwerter Vorteil Dienstwagen:",
     .shown = Car,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.benefit; }>},
    // Paid into the company pension: in "Sonstiges" above too.
    {.caption = "Entgeltumwandlung Betriebsrente:",
     .shown = Conversion,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.converted; }>},
    {.caption = "Zuschuss des Arbeitgebers zur Betriebsrente:",
     .shown = Conversion,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.pensionSubsidy; }>},
    {.caption = "Von der Einmalzahlung bleiben:",
     .shown = OneOff,
     .cells = OneOffKept,
     .places = kEverywhere,
     .figure = 4},
    {.caption = "Von der Abfindung bleiben:",
     .shown = Severance,
     .cells = SeveranceKept,
     .places = kEverywhere,
     .figure = 5},
    {.captionOf = RaiseCaptionOf, .shown = Raise, .cells = RaiseKept, .places = kEverywhere, .figure = 6},
    {.caption = "Arbeitgeber Krankenversicherung:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.health; }>},
    {.caption = "Arbeitgeber Rentenversicherung:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.pension; }>},
    {.caption = "Arbeitgeber Arbeitslosenvers:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.unemployment; }>},
    {.caption = "Arbeitgeber Pflegeversicherung:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.care; }>},
    {.caption = "Insolvenzgeldumlage:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.insolvency; }>},
    {.caption = "Umlage U1:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.levy1; }>},
    {.caption = "Umlage U2:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.employer.levy2; }>},
    {.caption = "Gesamtkosten Arbeitgeber:",
     .shown = Employer,
     .cells = Euro<[](const StatutoryAnswer& a) { return a.EmployerTotal(); }>,
     .places = kEverywhere,
     .figure = 3},
}};

}  // namespace

std::variant<ShownAnswer, StatutoryRefusal> ShowAnswer(StatutoryPay pay, std::string_view other,
                                                       const AnswerAsked& asked, const NumberFormat& format) {
    // The texts are kept in a local because a refusal quotes the offending one.
    const FieldTexts texts = StatutoryFieldTexts(pay, other, format);
    Calculation salary = kSalary.calculate(texts, format);
    if (const std::optional<FieldError>& error = salary.error) {
        const Field& field = kSalaryTable[error->field];
        return StatutoryRefusal{InputErrorMessage(field.name, field.unit, texts[error->field], error->problem, format),
                                {}};
    }
    // Stays empty where no raise is asked about or RemainingOfRaise yields none. The first case
    // hides the row, the second shows it with a dash.
    std::optional<std::int64_t> kept;
    if (asked.raise) kept = RemainingOfRaise(pay, *asked.raise);
    // The pay is moved only here, after the texts and the raise have been worked out from it.
    return ShownAnswer{std::move(pay), std::move(salary.values), asked.raise.value_or(0), kept};
}

AnswerAsked AskedFor(const StatutoryPay& pay, bool employer, std::optional<std::int64_t> raise) {
    // The extras follow the settings, not the computed amounts, so a row is shown for a setting
    // above zero even if its amount comes out as zero.
    const StatutorySettings& s = pay.settings;
    return {.employer = employer,
            .raise = raise,
            .oneOff = s.oneOff > 0,
            .severance = s.severance > 0,
            .car = s.carPrice > 0,
            .conversion = s.converted > 0};
}

std::span<const AnswerRow> AnswerRows() {
    return kRows;
}

// The pointers lead into the constant table and stay valid for the whole run. Conditions are not
// applied here; AnswerShown tells whether a figure is to be seen.
std::vector<const AnswerRow*> DialogFigures() {
    std::vector<const AnswerRow*> figures;
    for (const AnswerRow& row : kRows) {
        if ((row.places & kDialogFigure) != 0) figures.push_back(&row);
    }
    // The sort is not stable, so two rows with the same figure number would have no fixed order.
    // It puts gross (1), remaining (2) and the employer's total (3) first, though the last of
    // these ends the table.
    std::ranges::sort(figures, {}, &AnswerRow::figure);
    return figures;
}

std::string AnswerCaption(const AnswerRow& row, const AnswerAsked& asked, const NumberFormat& format) {
    // A caption function takes precedence over the fixed caption.
    return row.captionOf != nullptr ? row.captionOf(asked, format) : std::string(row.caption);
}

bool AnswerShown(const AnswerRow& row, const AnswerAsked& asked) {
    return row.shown == nullptr || row.shown(asked);
}

namespace {

// Every line shown, or those beyond the panel's fields.
std::vector<CalculationRow> LinesOf(const ShownAnswer& shown, const AnswerAsked& asked, const NumberFormat& format,
                                    bool beyondThePanel) {
    std::vector<CalculationRow> lines;
    for (const AnswerRow& row : kRows) {
        // Tested before the cells are worked out, so a row that is hidden or only a table's column
        // costs nothing.
        if ((row.places & kAnswerLine) == 0 || !AnswerShown(row, asked)) continue;
        // Rows made by Salary carry a field and drop out; those reading the statutory answer
        // directly, such as the company car's, remain.
        if (beyondThePanel && row.field != kNoField) continue;
        const AnswerCells cells = row.cells(row, shown, format);
        CalculationRow line{{AnswerCaption(row, asked, format), CellText(cells.amount), std::string(cells.unit)}};
        // A line thus has three cells, or five with a share.
        if (!cells.share.empty()) line.cells.insert(line.cells.end(), {CellText(cells.share), "%"});
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::vector<CalculationRow> AnswerLines(const ShownAnswer& shown, const AnswerAsked& asked,
                                        const NumberFormat& format) {
    return LinesOf(shown, asked, format, false);
}

std::vector<CalculationRow> AnswerLinesBeyondThePanel(const ShownAnswer& shown, const AnswerAsked& asked,
                                                      const NumberFormat& format) {
    return LinesOf(shown, asked, format, true);
}

// Must pass over the rows with the same tests and in the same order as AnswerCellsOfLine, and be
// given the same things asked for, or headings and cells would no longer line up.
std::vector<std::string> AnswerColumns(const AnswerAsked& asked, const NumberFormat& format) {
    std::vector<std::string> columns;
    for (const AnswerRow& row : kRows) {
        if ((row.places & kTableColumn) == 0 || !AnswerShown(row, asked)) continue;
        if (!row.column.empty()) {
            columns.emplace_back(row.column);
        } else {
            // A column's name is its row's caption, without the colon.
            std::string caption = AnswerCaption(row, asked, format);
            // Drops the last character unchecked, so the caption must not be empty and must end in
            // its colon: "Umlage U1:" becomes "Umlage U1".
            caption.pop_back();
            columns.push_back(std::move(caption));
        }
        if (!row.shareColumn.empty()) columns.emplace_back(row.shareColumn);
    }
    return columns;
}

std::vector<std::string> AnswerCellsOfLine(const ShownAnswer& shown, const AnswerAsked& asked,
                                           const NumberFormat& format) {
    std::vector<std::string> line;
    for (const AnswerRow& row : kRows) {
        if ((row.places & kTableColumn) == 0 || !AnswerShown(row, asked)) continue;
        const AnswerCells cells = row.cells(row, shown, format);
        line.push_back(CellText(cells.amount));
        // Decided by the row's share column, not by whether this line has a share, so each line
        // has as many cells as the header. The deductions' shares, which have no column, appear in
        // the answer's lines alone.
        if (!row.shareColumn.empty()) line.push_back(CellText(cells.share));
    }
    return line;
}

}  // namespace quotello
