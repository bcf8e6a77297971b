// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions overlay: a welcome heading and a text on what the program
// is for, in front of the whole window.
#pragma once

#include <QTextEdit>

#include "controls.h"
#include "overlays.h"

namespace quotello::ui {

class InstructionsOverlay : public OverlayPanel {
    Q_OBJECT
public:
    InstructionsOverlay(QWidget* parent, Overlays& overlays);

    QTextEdit* Text16;         // the thin strip above the heading
    QTextEdit* Text15;         // welcome heading
    QTextEdit* Text14;         // instructions text
    CaptionButton* Command16;  // "Schließen"

    void Command16_Click();
};

}  // namespace quotello::ui
