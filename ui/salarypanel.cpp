// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypanel.h"

#include <QDate>
#include <cstdlib>
#include <optional>
#include <utility>
#include <variant>

#include "accessibility.h"
#include "look.h"
#include "statutory/answerrows.h"
#include "statutory/salarystatutory.h"
#include "utf8.h"
#include "warning.h"

namespace quotello::ui {

namespace {

CaptionButton* StatutoryButton(QWidget* panel, QWidget* help, QAction* command) {
    auto* button = Named(new CaptionButton(panel, QStringLiteral("Gesetzliche Abzüge berechnen …"),
                                           TwipsRect(1320, 240, 4335, 330), kCyan),
                         "CommandStatutory");
    button->setAccessibleDescription(QStringLiteral("Gehaltsabzüge"));
    if (command != nullptr) button->setToolTip(command->shortcut().toString(QKeySequence::NativeText));
    // The help, when it opens, lies in front of it as of every control.
    button->stackUnder(help);
    return button;
}

}  // namespace

SalaryPanel::SalaryPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                         const PanelCommands& commands)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), kSalary, kSalaryLayout, commands),
      CommandStatutory(StatutoryButton(this, Frame1, commands.statutory)) {
    for (std::size_t k = 0; k < Deductions.size(); ++k) {
        Deductions[k] = InputAt(DeductionField(k));
        Shares[k] = ResultAt(ShareField(k));
    }
    connect(CommandStatutory, &QPushButton::clicked, this, &SalaryPanel::CommandStatutory_Click);
    connect(this, &CalculatorPanel::ChangeUndone, this, [this] {
        inserted_ = insertedBefore_;
        UpdateStaleNote();
    });
    // The gross and the statutory deductions, each change weighed for the note.
    connect(Text3, &QLineEdit::textChanged, this, &SalaryPanel::UpdateStaleNote);
    for (std::size_t k = 0; k + 1 < Deductions.size(); ++k) {
        connect(Deductions[k], &QLineEdit::textChanged, this, &SalaryPanel::UpdateStaleNote);
    }
}

void SalaryPanel::CommandStatutory_Click() {
    if (statutory_ == nullptr) {
        const Unannounced quiet;
        statutory_ = new StatutoryDialog(this, Format(),
                                         CurrentYear(std::getenv(kPinnedTodayVariable), QDate::currentDate().year()));
        connect(statutory_, &StatutoryDialog::InsertRequested, this, &SalaryPanel::InsertStatutory);
    }
    const FieldTexts typed = Typed();
    QString gross = TextOf(typed[kGrossField]);
    if (inserted_ && inserted_->oneOffCents > 0) {
        // The gross a payment was inserted with holds it: the dialog, which
        // still has the payment, is for the regular pay beside it.
        const auto cents = ReadGrossCents(Utf8Of(Text3->text()), Format());
        if (const auto* c = std::get_if<std::int64_t>(&cents); c != nullptr && *c == inserted_->grossCents) {
            gross = TextOf(CentsText(*c - inserted_->oneOffCents, Format()));
        }
    }
    statutory_->SetPay(gross, TextOf(typed[DeductionField(kDeductionCount - 1)]));
    statutory_->exec();
}

void SalaryPanel::InsertStatutory() {
    const FieldTexts typed = Typed();
    // The answer for the gross, or for the one that leaves the net wanted.
    const auto answer = statutory_->Answer();
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&answer)) {
        // The dialog stays open, after the message, on what is to be
        // mended: the setting at fault, the net, or its own gross field; no
        // field of the panel changes.
        ShowWarning(statutory_, TextOf(refusal->message));
        if (refusal->setting) {
            statutory_->FocusOn(*refusal->setting);
        } else if (!statutory_->WantedNet().empty()) {
            statutory_->Net->setFocus(Qt::OtherFocusReason);
        } else {
            statutory_->GrossInput->setFocus(Qt::OtherFocusReason);
            statutory_->GrossInput->selectAll();
        }
        return;
    }
    const auto& pay = std::get<StatutoryPay>(answer);
    // The rows of the answer the panel has no field for go with its
    // calculation, and the settings it was worked out with.
    Beyond beyond;
    if (const ShownAnswer* shown = statutory_->Shown()) {
        beyond.rows = AnswerLinesBeyondThePanel(*shown, statutory_->Asked(), Format());
        beyond.workedOutWith = CalculationRow{{"Gerechnet mit:", Utf8Of(statutory_->CommandLine())}};
    }
    statutory_->accept();
    // A net wanted is for this "Einsetzen": the gross typed afterwards is
    // the gross the next one is for.
    statutory_->ForgetNet();
    insertedBefore_ = inserted_;
    inserted_.reset();
    FillAndCalculate(StatutoryFieldTexts(pay, typed[DeductionField(kDeductionCount - 1)], Format()),
                     QStringLiteral("„Einsetzen“ rückgängig gemacht: alle Felder wie zuvor."), std::move(beyond));
    Inserted inserted{pay.answer.gross, {}, pay.answer.gross - pay.answer.Regular()};
    for (std::size_t k = 0; k < inserted.deductions.size(); ++k) inserted.deductions[k] = Deductions[k]->text();
    inserted_ = inserted;
    UpdateStaleNote();
    // The gross is what the program wrote: selected, as every such field,
    // so that a new gross typed replaces it.
    Text3->setFocus(Qt::OtherFocusReason);
    Text3->selectAll();
}

void SalaryPanel::UpdateStaleNote() {
    bool stale = false;
    if (inserted_) {
        const std::array<QString, kDeductionCount - 1>& deductions = inserted_->deductions;
        bool edited = false;
        for (std::size_t k = 0; k < deductions.size() && !edited; ++k) edited = Deductions[k]->text() != deductions[k];
        if (edited) inserted_.reset();
    }
    if (inserted_) {
        const auto gross = ReadGrossCents(Utf8Of(Text3->text()), Format());
        const auto* cents = std::get_if<std::int64_t>(&gross);
        stale = cents == nullptr || *cents != inserted_->grossCents;
    }
    if (!stale) {
        if (staleNote_ != nullptr) staleNote_->hide();
        Text3->setAccessibleDescription(QString());
        return;
    }
    const QString gross = TextOf(CentsText(inserted_->grossCents, Format()));
    if (staleNote_ == nullptr) staleNote_ = new StripNote(parentWidget(), QStringLiteral("StaleNote"));
    if (isVisible())
        staleNote_->ShowOver(this, QStringLiteral("Abzüge zu %1 Euro brutto \u2013 neu: Strg+Umschalt+G").arg(gross));
    // Said with the gross salary's field, whose text the note is about.
    Text3->setAccessibleDescription(
        QStringLiteral(
            "Die eingesetzten Abzüge gehören zu %1 Euro brutto; Strg+Umschalt+G und Eingabe setzt sie neu ein.")
            .arg(gross));
}

void SalaryPanel::showEvent(QShowEvent* event) {
    CalculatorPanel::showEvent(event);
    UpdateStaleNote();
}

void SalaryPanel::hideEvent(QHideEvent* event) {
    CalculatorPanel::hideEvent(event);
    if (staleNote_ != nullptr) staleNote_->hide();
}

}  // namespace quotello::ui
