// SPDX-License-Identifier: GPL-3.0-or-later
// The salary deductions panel: a gross salary and eight deductions in, each
// deduction's share of the gross salary, the remainder and its share out.
// Holds its help overlay.
#pragma once

#include <QLineEdit>
#include <QTextEdit>
#include <array>

#include "calculatorpanel.h"
#include "controls.h"
#include "overlays.h"
#include "salary.h"

namespace quotello::ui {

class SalaryPanel : public CalculatorPanel {
    Q_OBJECT
public:
    SalaryPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format);

    QLineEdit* Text3;                                    // gross salary
    std::array<QLineEdit*, kDeductionCount> Deductions;  // Text4 ... Text11
    std::array<ResultLabel*, kDeductionCount> Shares;    // Label28 ... Label34, Label44
    ResultLabel* Label47;                                // remaining, in euro
    ResultLabel* Label49;                                // remaining share
    CaptionButton* Command6;                             // "Berechnen"
    CaptionButton* Command3;                             // "Neu"
    CaptionButton* Command9;                             // "Hilfe"
    CaptionButton* Command7;                             // "Fenster schließen"

    OverlayPanel* Frame1;  // help overlay
    QTextEdit* Text12;
    CaptionButton* Command11;  // "Schließen"

    // Calculates, or shows the input error; returns whether it calculated.
    bool Command6_Click();
    void Command3_Click();
    void Command9_Click() { OpenHelp(); }
    void Command11_Click() { CloseHelp(); }

private:
    [[nodiscard]] QList<QLineEdit*> Inputs() const override;
    [[nodiscard]] QList<ResultLabel*> Results() const override;
    [[nodiscard]] std::vector<CalculationRow> Rows() const override { return SalaryRows(Fields(), format_); }
    [[nodiscard]] SalaryFields Fields() const;
    void Show(const SalaryFields& fields);
};

}  // namespace quotello::ui
