// SPDX-License-Identifier: GPL-3.0-or-later
// The net price panel: a purchase price and VAT rate in, the net price and
// the VAT it contains out. Holds its help overlay.
// Names follow the window's controls: TextN input fields, LabelN results,
// CommandN buttons, FrameN panels, CommandN_Click what a button does.
#pragma once

#include <QLineEdit>
#include <QTextEdit>
#include <array>

#include "calculatorpanel.h"
#include "controls.h"
#include "netprice.h"
#include "overlays.h"

namespace quotello::ui {

class NetPricePanel : public CalculatorPanel {
    Q_OBJECT
public:
    NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                  const PanelCommands& commands);

    QLineEdit* const Text1 = InputAt(NetPriceInput::Price);     // price
    QLineEdit* const Text2 = InputAt(NetPriceInput::Rate);      // rate
    ResultLabel* const Label4 = ResultAt(NetPriceResult::Net);  // net price
    ResultLabel* const Label5 = ResultAt(NetPriceResult::Vat);  // VAT amount
    CaptionButton* const Command5 = ButtonAt(0);                // "Berechnen"
    CaptionButton* const Command13 = ButtonAt(1);               // "Neu"
    CaptionButton* const Command14 = ButtonAt(2);               // "Hilfe"
    CaptionButton* const Command8 = ButtonAt(3);                // "Fenster schließen"

    // The help overlay, in front of the panel while it is open.
    OverlayPanel* const Frame4 = Help();  // help overlay
    QTextEdit* const Text13 = HelpText();
    CaptionButton* const Command15 = HelpClose();  // "Schließen"

    void Command5_Click() { CalculateAndReport(); }
    void Command13_Click() { ResetFields(); }
    void Command14_Click() { OpenHelp(); }
    void Command8_Click() { Close(); }
    void Command15_Click() { CloseHelp(); }

private:
    void Pressed(std::size_t button) override {
        static constexpr std::array handlers{&NetPricePanel::Command5_Click, &NetPricePanel::Command13_Click,
                                             &NetPricePanel::Command14_Click, &NetPricePanel::Command8_Click,
                                             &NetPricePanel::Command15_Click};
        (this->*handlers.at(button))();
    }
};

}  // namespace quotello::ui
