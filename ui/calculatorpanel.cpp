// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculatorpanel.h"

#include <utility>

namespace quotello::ui {

CalculatorPanel::CalculatorPanel(QWidget* parent, Overlays& overlays, NumberFormat format, const QRect& geometry)
    : QFrame(parent), overlays_(overlays), format_(std::move(format)) {
    SetUpPanel(this, geometry, kYellow);
}

CalculatorPanel::ButtonRow CalculatorPanel::MakeButtonRow(int y, const std::array<const char*, 4>& names,
                                                          const QString& panelName) {
    const std::array<QString, 4> captions{QStringLiteral("Berechnen"), QStringLiteral("Neu"), QStringLiteral("Hilfe"),
                                          QStringLiteral("Fenster schließen")};
    std::array<CaptionButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int x = 240 + 1440 * static_cast<int>(i);
        buttons[i] = Named(new CaptionButton(this, captions[i], TwipsRect(x, y, 1215, 495), kCyan), names[i]);
        buttons[i]->setAccessibleDescription(panelName);
    }
    return {buttons[0], buttons[1], buttons[2], buttons[3]};
}

}  // namespace quotello::ui
