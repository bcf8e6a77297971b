// SPDX-License-Identifier: GPL-3.0-or-later
#include "netpricepanel.h"

#include <utility>

namespace quotello::ui {

// Hands kNetPrice and kNetPriceLayout to the base class, which must finish before the header's
// member initialisers look up its controls.
NetPricePanel::NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                             const PanelCommands& commands)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), kNetPrice, kNetPriceLayout, commands) {}

}  // namespace quotello::ui
