// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifdef QUOTELLO_BUNDLED_FONTS
#include <fontconfig/fontconfig.h>
#endif

#include "accessibility.h"
#include "icon.h"
#include "look.h"
#include "style.h"

namespace quotello::ui {

#ifdef QUOTELLO_BUNDLED_FONTS
namespace {

// Whether the system has a face of the family. Asked of fontconfig for that
// family alone: Qt's font database would read in every face the system has,
// several milliseconds before the window could show; its first paint does
// that anyway.
bool SystemHasFamily(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, objects);
    const bool found = faces != nullptr && faces->nfont > 0;
    if (faces != nullptr) FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace
#endif

void SetUpApplication(QApplication& app, void (*stageDone)(const char* stage)) {
    const auto ended = [stageDone](const char* stage) {
        if (stageDone != nullptr) stageDone(stage);
    };
    // One look on every desktop, the window's own, over Fusion; it honours
    // the colours the window sets.
    QApplication::setStyle(new Style);
    ended("style");
    QApplication::setApplicationName(QStringLiteral("quotello"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.quotello.Quotello"));
    QApplication::setWindowIcon(ProgramIcon());

    // The program speaks only German, so Qt's own texts ("OK", "Kopieren",
    // "Einfügen" ...) do too, whatever the user's language.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    ended("translator");
    InstallAccessibility();
    ended("accessibility");

    // The window is laid out for Liberation Sans. A build that carries the
    // face registers it only where the system has none. Message boxes,
    // tooltips and menus use the face too, at the window's default size.
#ifdef QUOTELLO_BUNDLED_FONTS
    if (!SystemHasFamily(kSansFamily)) {
        for (const char* face : {"Regular", "Bold", "BoldItalic"}) {
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
        }
    }
#endif
    QApplication::setFont(SansFont(kDefaultPoints));
    ended("fonts");
}

}  // namespace quotello::ui
