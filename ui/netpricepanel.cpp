// SPDX-License-Identifier: GPL-3.0-or-later
#include "netpricepanel.h"

#include <array>
#include <utility>

#include "look.h"
#include "netprice.h"
#include "texts.h"

namespace quotello::ui {

namespace {

// clang-format off
constexpr std::array<FieldPlace, 4> kPlaces{{
    // field                control   its box                          Tab  caption   its box                          unit       its box
    {NetPriceInput::Price,  "Text1",  TwipsRect(2520, 480, 1455, 330),   4, "Label2", TwipsRect(1200, 480, 1215, 255),  "Label9",  TwipsRect(4080, 480, 1215, 255)},
    {NetPriceInput::Rate,   "Text2",  TwipsRect(2520, 960, 1455, 330),   5, "Label6", TwipsRect(720, 960, 1695, 255),   "Label10", TwipsRect(4080, 960, 1215, 255)},
    {NetPriceResult::Net,   "Label4", TwipsRect(2520, 1800, 1455, 255), -1, "Label7", TwipsRect(1200, 1800, 1215, 255), "Label11", TwipsRect(4080, 1800, 1215, 255)},
    {NetPriceResult::Vat,   "Label5", TwipsRect(2520, 2280, 1455, 255), -1, "Label8", TwipsRect(720, 2280, 1695, 255),  "Label12", TwipsRect(4080, 2280, 1215, 255)},
}};
// clang-format on

// clang-format off
const PanelLayout kLayout{"Frame2", "Nettopreis", TwipsRect(1080, 2040, 6015, 4455), kPlaces,
    3720, {"Command5", "Command13", "Command14", "Command8"}, {3, 22, 23, 17},
    {"Frame4", "Text13", "Command15"}, "Hilfe zum Nettopreis", kNetPriceHelp,
    {TwipsRect(240, 240, 5535, 3255), TwipsRect(360, 360, 4935, 1695), TwipsRect(2160, 2280, 1335, 495)}, {24, 25},
    "Kaufpreis und Ergebnisse auf %1 gesetzt."};
// clang-format on

}  // namespace

NetPricePanel::NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), kNetPrice, kLayout) {
    for (auto [button, handler] : {std::pair{Command5, &NetPricePanel::Command5_Click},
                                   {Command13, &NetPricePanel::Command13_Click},
                                   {Command14, &NetPricePanel::Command14_Click},
                                   {Command8, &NetPricePanel::Command8_Click},
                                   {Command15, &NetPricePanel::Command15_Click}}) {
        connect(button, &QPushButton::clicked, this, handler);
    }
}

}  // namespace quotello::ui
