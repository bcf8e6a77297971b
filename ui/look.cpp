// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QStringList>
#include <cmath>

namespace quotello::ui {

QFont SansFont(double points, FontStyle style) {
    // Chosen explicitly: left to substitution, another family becomes a
    // wider face, and captions no longer fit their boxes. Where it is not
    // installed, the system's sans face. Named rather than looked up, so
    // that the font database is read when the first text is drawn.
    QFont font;
    font.setFamily(kSansFamily);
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
