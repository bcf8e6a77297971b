// SPDX-License-Identifier: GPL-3.0-or-later
#include "copynote.h"

#include <QFontMetrics>

#include "look.h"

namespace quotello::ui {

namespace {

// The strip between the top row's bottom edge (975 twips) and the higher
// panel's top (1320 twips), less a pixel on either side.
constexpr int kTop = 990;
constexpr int kHeight = 300;

}  // namespace

CopyNote::CopyNote(QWidget* window) : QLabel(QStringLiteral("Rechnung kopiert."), window) {
    setObjectName(QStringLiteral("CopyNote"));
    setFont(SansFont(kCaptionPoints, FontStyle::Bold));
    setAlignment(Qt::AlignCenter);
    // Black on yellow in a thin black frame, as the window's buttons are.
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kYellow);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(kShownMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void CopyNote::ShowOver(const QWidget* panel) {
    const int width = QFontMetrics(font()).horizontalAdvance(text()) + (2 * Twips(240));
    const int centre = panel->geometry().center().x();
    setGeometry(centre - (width / 2), Twips(kTop), width, Twips(kHeight));
    show();
    timer_.start();
}

}  // namespace quotello::ui
