// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypanel.h"

#include <QDate>
#include <utility>
#include <variant>

#include "accessibility.h"
#include "look.h"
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
}

void SalaryPanel::CommandStatutory_Click() {
    if (statutory_ == nullptr) {
        const Unannounced quiet;
        statutory_ = new StatutoryDialog(this, Format(), QDate::currentDate().year());
        connect(statutory_, &StatutoryDialog::InsertRequested, this, &SalaryPanel::InsertStatutory);
    }
    statutory_->exec();
}

void SalaryPanel::InsertStatutory() {
    const FieldTexts typed = Typed();
    const std::string& gross = typed[kGrossField];
    // What is wrong with the gross salary is mended in the panel: the dialog
    // closes first, and the message leaves the focus in the field.
    const auto grossRefused = [&](const QString& message) {
        statutory_->reject();
        ShowWarning(Text3, message);
        Text3->setFocus(Qt::OtherFocusReason);
        Text3->selectAll();
    };
    const std::variant<std::int64_t, FieldError, StatutoryError> cents = ReadGrossCents(gross, Format());
    if (const auto* error = std::get_if<FieldError>(&cents)) {
        statutory_->reject();
        ReportError(*error);
        return;
    }
    if (const auto* error = std::get_if<StatutoryError>(&cents)) {
        grossRefused(TextOf(StatutoryMessage(*error, Format())));
        return;
    }
    const auto settings = ReadStatutorySettings(statutory_->Texts(), QDate::currentDate().year(), Format());
    if (const auto* error = std::get_if<StatutoryError>(&settings)) {
        ShowWarning(statutory_, TextOf(StatutoryMessage(*error, Format())));
        statutory_->FocusOn(error->problem);
        return;
    }
    const auto deductions = CalculateStatutory(std::get<std::int64_t>(cents), std::get<StatutorySettings>(settings));
    if (const auto* error = std::get_if<StatutoryError>(&deductions)) {
        grossRefused(TextOf(StatutoryMessage(*error, Format())));
        return;
    }
    statutory_->accept();
    const FieldTexts texts = StatutoryFieldTexts(gross, std::get<StatutoryDeductions>(deductions),
                                                 typed[DeductionField(kDeductionCount - 1)], Format());
    FillAndCalculate(texts, QStringLiteral("„Einsetzen“ rückgängig gemacht: alle Felder wie zuvor."));
}

}  // namespace quotello::ui
