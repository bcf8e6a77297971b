#include "instructionsoverlay.h"

#include "look.h"
#include "texts.h"

namespace quotello::ui {

InstructionsOverlay::InstructionsOverlay(QWidget* parent, Overlays& overlays) : QFrame(parent), overlays_(overlays) {
    setObjectName(QStringLiteral("Frame5"));
    SetUpPanel(this, TwipsRect(360, 360, 7455, 7455), kYellow);
    Text16 = Named(MakeReadOnlyText(this, QString(), TwipsRect(360, 330, 6735, 195), SansFont(kTextPoints), kCyan),
                   "Text16");
    Text16->setAccessibleName(QStringLiteral("Leiste"));
    Text15 = Named(MakeReadOnlyText(this, QString::fromUtf16(kWelcome), TwipsRect(360, 480, 6735, 615),
                                    SansFont(kHeadingPoints, FontStyle::BoldItalic), kCyan),
                   "Text15");
    Text15->setAccessibleName(QStringLiteral("Begrüßung"));
    Text14 = Named(MakeReadOnlyText(this, QString::fromUtf16(kInstructions), TwipsRect(360, 1080, 6735, 5415),
                                    SansFont(kTextPoints), kCyan),
                   "Text14");
    Text14->setAccessibleName(QStringLiteral("Anleitung"));
    Command16 = Named(new CaptionButton(this, QStringLiteral("Schließen"), TwipsRect(3120, 6720, 1215, 495), kCyan),
                      "Command16");
    Command16->setAccessibleDescription(QStringLiteral("Anleitung"));
    hide();
    overlays_.Add(this, Command16);
    connect(Command16, &QPushButton::clicked, this, &InstructionsOverlay::Command16_Click);
}

void InstructionsOverlay::Command16_Click() {
    overlays_.Close(this);
}

}  // namespace quotello::ui
