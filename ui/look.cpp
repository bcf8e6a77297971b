#include "look.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace quotello::ui {

namespace {

QString SansFamily() {
    // Chosen explicitly: left to substitution, an unknown family becomes a
    // wider face, and captions no longer fit their boxes.
    static const QString family = [] {
        for (const QString& candidate : {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
            if (QFontDatabase::hasFamily(candidate)) return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

}  // namespace

QFont SansFont(double points, FontStyle style) {
    QFont font(SansFamily());
    // Sizes in pixels, so that text and boxes scale alike on every screen.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style != FontStyle::Plain);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

}  // namespace quotello::ui
