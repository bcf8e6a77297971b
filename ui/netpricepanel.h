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
#include "overlays.h"

namespace quotello::ui {

class NetPricePanel : public CalculatorPanel {
    Q_OBJECT
public:
    NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format);

    QLineEdit* const Text1;          // price
    QLineEdit* const Text2;          // rate
    ResultLabel* const Label4;       // net price
    ResultLabel* const Label5;       // VAT amount
    CaptionButton* const Command5;   // "Berechnen"
    CaptionButton* const Command13;  // "Neu"
    CaptionButton* const Command14;  // "Hilfe"
    CaptionButton* const Command8;   // "Fenster schließen"

    OverlayPanel* const Frame4;  // help overlay
    QTextEdit* const Text13;
    CaptionButton* const Command15;  // "Schließen"

    void Command5_Click() { Calculate(); }
    void Command13_Click() { ResetFields(); }
    void Command14_Click() { OpenHelp(); }
    void Command8_Click() { Close(); }
    void Command15_Click() { CloseHelp(); }
};

}  // namespace quotello::ui
