// The instructions overlay: a welcome heading and a text on what the program
// is for, in front of the whole window.
#pragma once

#include <QFrame>
#include <QTextEdit>

#include "controls.h"
#include "overlays.h"

namespace quotello::ui {

class InstructionsOverlay : public QFrame {
    Q_OBJECT
public:
    InstructionsOverlay(QWidget* parent, Overlays& overlays);

    QTextEdit* Text16;         // the thin strip above the heading
    QTextEdit* Text15;         // welcome heading
    QTextEdit* Text14;         // instructions text
    CaptionButton* Command16;  // "Schließen"

    void Command16_Click();

private:
    Overlays& overlays_;
};

}  // namespace quotello::ui
