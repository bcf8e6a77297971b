// SPDX-License-Identifier: GPL-3.0-or-later
#include "stripnote.h"

#include <QFontMetrics>

#include "look.h"

namespace quotello::ui {

namespace {

// The strip between the top row's bottom edge (975 twips) and the higher
// panel's top (1320 twips), less a pixel on either side.
constexpr int kTop = 990;
constexpr int kHeight = 300;

}  // namespace

StripNote::StripNote(QWidget* window, const QString& name) : QLabel(window) {
    setObjectName(name);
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
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void StripNote::ShowOver(const QWidget* panel, const QString& note, int shownMs) {
    setText(note);
    const int width = QFontMetrics(font()).horizontalAdvance(text()) + (2 * Twips(240));
    const int centre = panel->geometry().center().x();
    setGeometry(centre - (width / 2), Twips(kTop), width, Twips(kHeight));
    show();
    raise();
    if (shownMs > 0) {
        timer_.start(shownMs);
    } else {
        timer_.stop();
    }
}

}  // namespace quotello::ui
