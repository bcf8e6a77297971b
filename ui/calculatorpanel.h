// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator panels share: a yellow panel that the top row opens,
// with a row of four buttons along its bottom and a help overlay in front.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <array>

#include "controls.h"
#include "look.h"
#include "numbertext.h"
#include "overlays.h"

namespace quotello::ui {

class CalculatorPanel : public QFrame {
    Q_OBJECT
public:
    // Hides the help overlay, if it is open.
    void CloseHelp() { help_->Close(); }

protected:
    CalculatorPanel(QWidget* parent, Overlays& overlays, NumberFormat format, const QRect& geometry);

    // The row of buttons: "Berechnen", "Neu", "Hilfe", "Fenster schließen",
    // cyan, at height `y`, each with the panel's name as its description.
    struct ButtonRow {
        CaptionButton* calculate;
        CaptionButton* reset;
        CaptionButton* help;
        CaptionButton* close;
    };
    ButtonRow MakeButtonRow(int y, const std::array<const char*, 4>& names, const QString& panelName);

    // The help overlay, cyan, with its text and a yellow "Schließen" button
    // that runs `closeHandler`, all three named `name` for screen readers.
    // Created last, so that it lies in front.
    struct Help {
        OverlayPanel* overlay;
        QTextEdit* text;
        CaptionButton* close;
    };
    template <typename Panel>
    Help MakeHelp(const QRect& geometry, const QString& text, const QRect& textGeometry, const QRect& closeGeometry,
                  const QString& name, void (Panel::*closeHandler)()) {
        Help h{};
        h.overlay = help_ = new OverlayPanel(this, overlays_, geometry, kCyan);
        h.overlay->setAccessibleName(name);
        h.text = h.overlay->AddText(text, textGeometry, SansFont(kTextPoints), kCyan, name);
        h.close = h.overlay->AddCloseButton(closeGeometry, kYellow, name, static_cast<Panel*>(this), closeHandler);
        return h;
    }

    Overlays& overlays_;
    const NumberFormat format_;

private:
    OverlayPanel* help_ = nullptr;
};

}  // namespace quotello::ui
