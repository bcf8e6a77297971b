// SPDX-License-Identifier: GPL-3.0-or-later
// The salary deductions panel: a gross salary and eight deductions in, each
// deduction's share of the gross salary, the remainder and its share out.
// Holds its help overlay.
#pragma once

#include <QLineEdit>
#include <QTextEdit>
#include <array>
#include <cstdint>
#include <optional>

#include "calculatorpanel.h"
#include "controls.h"
#include "overlays.h"
#include "salary.h"
#include "statutorydialog.h"
#include "stripnote.h"

namespace quotello::ui {

class SalaryPanel : public CalculatorPanel {
    Q_OBJECT
public:
    SalaryPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                const PanelCommands& commands);

    QLineEdit* const Text3 = InputAt(kGrossField);                // gross salary
    std::array<QLineEdit*, kDeductionCount> Deductions;           // Text4 ... Text11
    std::array<ResultLabel*, kDeductionCount> Shares;             // Label28 ... Label34, Label44
    ResultLabel* const Label47 = ResultAt(kRemainingField);       // remaining, in euro
    ResultLabel* const Label49 = ResultAt(kRemainingShareField);  // remaining share
    CaptionButton* const Command6 = ButtonAt(0);                  // "Berechnen"
    CaptionButton* const Command3 = ButtonAt(1);                  // "Neu"
    CaptionButton* const Command9 = ButtonAt(2);                  // "Hilfe"
    CaptionButton* const Command7 = ButtonAt(3);                  // "Fenster schließen"

    // The help overlay, in front of the panel while it is open.
    OverlayPanel* const Frame1 = Help();  // help overlay
    QTextEdit* const Text12 = HelpText();
    CaptionButton* const Command11 = HelpClose();  // "Schließen"

    void Command6_Click() { CalculateAndReport(); }
    void Command3_Click() {
        insertedBefore_ = inserted_;
        ResetFields();
    }
    void Command9_Click() { OpenHelp(); }
    void Command7_Click() { Close(); }
    void Command11_Click() { CloseHelp(); }

    // Above the gross salary: fills the statutory deductions in, from the
    // gross salary and the settings of the "Gesetzliche Abzüge" dialog.
    CaptionButton* const CommandStatutory;
    // The dialog, built the first time it opens; null until then.
    [[nodiscard]] StatutoryDialog* Statutory() const { return statutory_; }
    // Opens the dialog; on "Einsetzen" fills the seven statutory deductions
    // and calculates, as "Berechnen" does. "Sonstiges" stays as it is.
    void CommandStatutory_Click();

    // Above the panel while the inserted deductions belong to another gross
    // salary; null until first needed.
    [[nodiscard]] StripNote* StaleNote() const { return staleNote_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // "Einsetzen": the gross salary read first, then the settings.
    void InsertStatutory();
    // Shows the note while the gross differs from the one the inserted
    // deductions are for and none of them was changed by hand; forgets the
    // insertion once one was.
    void UpdateStaleNote();

    // The deductions "Einsetzen" wrote, and the gross, in cents, they are
    // for: with a one-off payment, the month's gross with it.
    struct Inserted {
        std::int64_t grossCents;
        std::array<QString, kDeductionCount - 1> deductions;
        std::int64_t oneOffCents = 0;  // with it, a payment and a severance
    };
    std::optional<Inserted> inserted_;
    // The insertion the note was about before the last change that Ctrl+Z
    // can undo, brought back with the fields.
    std::optional<Inserted> insertedBefore_;

    StatutoryDialog* statutory_ = nullptr;
    StripNote* staleNote_ = nullptr;

    void Pressed(std::size_t button) override {
        static constexpr std::array handlers{&SalaryPanel::Command6_Click, &SalaryPanel::Command3_Click,
                                             &SalaryPanel::Command9_Click, &SalaryPanel::Command7_Click,
                                             &SalaryPanel::Command11_Click};
        (this->*handlers.at(button))();
    }
};

}  // namespace quotello::ui
