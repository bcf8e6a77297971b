// SPDX-License-Identifier: GPL-3.0-or-later
#include "netpricepanel.h"

#include <utility>

namespace quotello::ui {

NetPricePanel::NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), kNetPrice, kNetPriceLayout) {}

}  // namespace quotello::ui
