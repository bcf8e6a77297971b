// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QStringList>
#include <cmath>

namespace quotello::ui {

QFont SansFont(double points, FontStyle style) {
    // Chosen explicitly, first installed face first: left to substitution,
    // an unknown family becomes a wider face, and captions no longer fit
    // their boxes. Where neither is installed, the system's sans face.
    // Named rather than looked up, so that the font database is read when
    // the first text is drawn, not before the window shows.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Sizes in pixels, so that text and boxes scale alike on every screen.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    // Widths as the face is designed, whatever hinting the system asks
    // for: full hinting rounds every glyph's advance and makes lines wider.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setBold(style != FontStyle::Plain);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

}  // namespace quotello::ui
