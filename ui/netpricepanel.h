// SPDX-License-Identifier: GPL-3.0-or-later
// The net price panel: a purchase price and VAT rate in, the net price and
// the VAT it contains out. Holds its help overlay.
// Names follow the window's controls: TextN input fields, LabelN results,
// CommandN buttons, FrameN panels, CommandN_Click what a button does.
#pragma once

#include <QLineEdit>
#include <QTextEdit>

#include "calculatorpanel.h"
#include "controls.h"
#include "netprice.h"
#include "overlays.h"

namespace quotello::ui {

class NetPricePanel : public CalculatorPanel {
    Q_OBJECT
public:
    NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format);

    QLineEdit* Text1;          // price
    QLineEdit* Text2;          // rate
    ResultLabel* Label4;       // net price
    ResultLabel* Label5;       // VAT amount
    CaptionButton* Command5;   // "Berechnen"
    CaptionButton* Command13;  // "Neu"
    CaptionButton* Command14;  // "Hilfe"
    CaptionButton* Command8;   // "Fenster schließen"

    OverlayPanel* Frame4;  // help overlay
    QTextEdit* Text13;
    CaptionButton* Command15;  // "Schließen"

    // Calculates, or shows the input error; returns whether it calculated.
    bool Command5_Click();
    void Command13_Click();
    void Command14_Click() { OpenHelp(); }
    void Command15_Click() { CloseHelp(); }

private:
    [[nodiscard]] QList<QLineEdit*> Inputs() const override { return {Text1, Text2}; }
    [[nodiscard]] QList<ResultLabel*> Results() const override { return {Label4, Label5}; }
    [[nodiscard]] std::vector<CalculationRow> Rows() const override { return NetPriceRows(Fields(), format_); }
    [[nodiscard]] NetPriceFields Fields() const;
    void Show(const NetPriceFields& fields);
};

}  // namespace quotello::ui
