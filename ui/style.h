// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look, drawn in one place: a style over Fusion that draws push
// buttons flat in their own colour, framed in grey with a bevel, and one
// focus indicator, a black ring, for every control that shows one: buttons
// (the message boxes' too), input fields and read-only texts. It draws in
// whole device pixels, so that lines stay crisp at every screen scale.
#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace quotello::ui {

class Style : public QProxyStyle {
    Q_OBJECT
public:
    Style();

    // How wide the focus ring is, in pixels, from the edge in: on a button
    // it covers border and bevel and one pixel more, so that a ring two
    // pixels wide changes colour; on a field or a text, two pixels.
    static constexpr int kButtonFocusWidth = 3;
    static constexpr int kFocusWidth = 2;
    // The border: grey, so that the black focus ring stands out from it.
    static inline const QColor kBorder{128, 128, 128};
    // How much darker than the face the bevel's shadow is, in percent.
    static constexpr int kBevelShade = 160;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// A result has no room for a ring: its digits reach the edges of its box. With
// the focus it is drawn the other way round: its panel's colour on black.
QPalette FocusedResultPalette(const QPalette& panel);

}  // namespace quotello::ui
