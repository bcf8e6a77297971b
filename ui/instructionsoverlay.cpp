// SPDX-License-Identifier: GPL-3.0-or-later
#include "instructionsoverlay.h"

#include "look.h"
#include "texts.h"

namespace quotello::ui {

// Lays out three cyan texts and the closing button on a yellow panel, all at once in the
// constructor. TwipsRect divides by 15, so the panel is 497 pixels square, 24 from the left and
// top. A click on the button runs Command16_Click, which hands over to Close().
InstructionsOverlay::InstructionsOverlay(QWidget* parent, Overlays& overlays)
    : OverlayPanel(parent, overlays, TwipsRect(360, 360, 7455, 7455), kYellow) {
    setObjectName(QStringLiteral("Frame5"));
    setAccessibleName(QStringLiteral("Anleitung"));
    Text16 = Named(
        AddText(QString(), TwipsRect(360, 330, 6735, 195), SansFont(kTextPoints), kCyan, QStringLiteral("Leiste")),
        "Text16");
    Text15 = Named(AddText(QString::fromUtf16(kWelcome), TwipsRect(360, 480, 6735, 615),
                           SansFont(kHeadingPoints, FontStyle::BoldItalic), kCyan, QStringLiteral("Begrüßung")),
                   "Text15");
    Text14 = Named(AddText(QString::fromUtf16(kInstructions), TwipsRect(360, 1080, 6735, 5415), SansFont(kTextPoints),
                           kCyan, QStringLiteral("Anleitung")),
                   "Text14");
    // The text above ends at 1080 + 5415 = 6495 twips, 15 pixels short of this button.
    Command16 =
        Named(AddCloseButton(TwipsRect(3120, 6720, 1215, 495), kCyan, QStringLiteral("Anleitung")), "Command16");
    connect(Command16, &QPushButton::clicked, this, &InstructionsOverlay::Command16_Click);
}

void InstructionsOverlay::Command16_Click() {
    Close();
}

}  // namespace quotello::ui
