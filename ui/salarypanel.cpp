// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypanel.h"

#include <tuple>
#include <utility>

#include "look.h"
#include "messages.h"

namespace quotello::ui {

namespace {

// One row per deduction: caption, input field, "Euro =", share, "%". The
// captions and the deductions' names are the calculation's own
// (kDeductionCaptions, kDeductionNames).
struct DeductionRow {
    int y;
    const char* nameControl;
    int nameX;
    int nameWidth;
    const char* input;
    const char* euroControl;
    int euroHeight;
    const char* share;
    const char* percent;
};

constexpr std::array<DeductionRow, kDeductionCount> kRows{{
    {1200, "Label14", 1320, 1335, "Text4", "Label21", 255, "Label28", "Label35"},
    {1680, "Label18", 360, 2295, "Text5", "Label22", 375, "Label29", "Label36"},
    {2160, "Label19", 480, 2175, "Text6", "Label23", 375, "Label30", "Label37"},
    {2640, "Label16", 720, 1935, "Text7", "Label24", 375, "Label31", "Label38"},
    {3120, "Label20", 480, 2175, "Text8", "Label25", 375, "Label32", "Label39"},
    {3600, "Label15", 1080, 1575, "Text9", "Label26", 375, "Label33", "Label40"},
    {4080, "Label17", 360, 2295, "Text10", "Label27", 375, "Label34", "Label41"},
    {4560, "Label42", 1440, 1215, "Text11", "Label43", 375, "Label44", "Label45"},
}};

constexpr int kInputX = 2760;
constexpr int kEuroX = 4080;
constexpr int kShareX = 4800;
constexpr int kPercentX = 5640;

}  // namespace

SalaryPanel::SalaryPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), TwipsRect(1080, 1320, 6015, 6495)) {
    setObjectName(QStringLiteral("Frame3"));
    const QString zero = QString::fromStdString(format_.ZeroText());
    const QString euroIs = QStringLiteral("Euro =");
    const QString percent = QStringLiteral("%");

    Named(MakeCaption(this, QStringLiteral("Bruttogehalt:"), TwipsRect(1320, 600, 1320, 240), Qt::AlignRight),
          "Label13");
    Text3 = Named(MakeInput(this, zero, TwipsRect(kInputX, 600, 1215, 330), TextOf(kGrossName), Unit::Euro, format_),
                  "Text3");
    Named(MakeCaption(this, QStringLiteral("Euro"), TwipsRect(kEuroX, 600, 615, 255), Qt::AlignLeft), "Label3");

    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const DeductionRow& row = kRows[k];
        const QString name = TextOf(kDeductionNames[k]);
        Named(MakeCaption(this, TextOf(kDeductionCaptions[k]), TwipsRect(row.nameX, row.y, row.nameWidth, 375),
                          Qt::AlignRight),
              row.nameControl);
        Deductions[k] =
            Named(MakeInput(this, zero, TwipsRect(kInputX, row.y, 1215, 330), name, Unit::Euro, format_), row.input);
        Named(MakeCaption(this, euroIs, TwipsRect(kEuroX, row.y, 735, row.euroHeight), Qt::AlignLeft), row.euroControl);
        Shares[k] = Named(
            new ResultLabel(this, zero, TwipsRect(kShareX, row.y, 735, 255), name + QStringLiteral(" in Prozent")),
            row.share);
        Named(MakeCaption(this, percent, TwipsRect(kPercentX, row.y, 375, 255), Qt::AlignLeft), row.percent);
    }

    Named(MakeCaption(this, QStringLiteral("Es verbleiben:"), TwipsRect(840, 5160, 1815, 375), Qt::AlignRight),
          "Label46");
    Label47 = Named(new ResultLabel(this, zero, TwipsRect(2880, 5160, 1095, 255), QStringLiteral("Es verbleiben")),
                    "Label47");
    Named(MakeCaption(this, euroIs, TwipsRect(kEuroX, 5160, 855, 255), Qt::AlignLeft), "Label48");
    Label49 = Named(
        new ResultLabel(this, zero, TwipsRect(kShareX, 5160, 735, 255), QStringLiteral("Es verbleiben in Prozent")),
        "Label49");
    Named(MakeCaption(this, percent, TwipsRect(kPercentX, 5160, 375, 255), Qt::AlignLeft), "Label50");

    std::tie(Command6, Command3, Command9, Command7, Frame1, Text12, Command11) = AddButtonsAndHelp(
        Kind::Salary, Handlers<SalaryPanel>{&SalaryPanel::Command6_Click, &SalaryPanel::Command3_Click,
                                            &SalaryPanel::Command9_Click, &SalaryPanel::Command11_Click});
}

QList<QLineEdit*> SalaryPanel::Inputs() const {
    QList<QLineEdit*> inputs{Text3};
    inputs.append(QList<QLineEdit*>(Deductions.begin(), Deductions.end()));
    return inputs;
}

QList<ResultLabel*> SalaryPanel::Results() const {
    QList<ResultLabel*> results(Shares.begin(), Shares.end());
    results << Label47 << Label49;
    return results;
}

SalaryFields SalaryPanel::Fields() const {
    SalaryFields f;
    f.gross = Text3->text().toStdString();
    for (std::size_t k = 0; k < Deductions.size(); ++k) {
        f.deductions[k] = Deductions[k]->text().toStdString();
        f.shares[k] = Shares[k]->Result().toStdString();
    }
    f.remaining = Label47->Result().toStdString();
    f.remainingShare = Label49->Result().toStdString();
    return f;
}

void SalaryPanel::Show(const SalaryFields& f) {
    WriteField(Text3, f.gross);
    for (std::size_t k = 0; k < Deductions.size(); ++k) {
        WriteField(Deductions[k], f.deductions[k]);
        Shares[k]->SetResult(QString::fromStdString(f.shares[k]));
    }
    Label47->SetResult(QString::fromStdString(f.remaining));
    Label49->SetResult(QString::fromStdString(f.remainingShare));
}

bool SalaryPanel::Command6_Click() {
    SalaryFields fields = Fields();
    if (const auto error = CalculateSalaryShares(fields, format_)) {
        QLineEdit* field = error->field == 0 ? Text3 : Deductions[static_cast<std::size_t>(error->field - 1)];
        ReportInputError(field, Unit::Euro, error->problem, format_);
        return false;
    }
    Show(fields);
    QString said;
    for (std::size_t k = 0; k < Deductions.size(); ++k) {
        said += QStringLiteral("%1: %2 Prozent. ").arg(Deductions[k]->accessibleName(), Shares[k]->Result());
    }
    Calculated(said + QStringLiteral("Es verbleiben: %1 Euro, %2 Prozent.").arg(Label47->Result(), Label49->Result()));
    return true;
}

void SalaryPanel::Command3_Click() {
    SalaryFields fields = Fields();
    ResetSalary(fields, format_);
    Show(fields);
    announcer_.Say(QStringLiteral("Alle Felder auf %1 gesetzt.").arg(Text3->text()));
}

}  // namespace quotello::ui
