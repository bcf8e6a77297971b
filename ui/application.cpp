// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "accessibility.h"
#include "look.h"
#include "style.h"

namespace quotello::ui {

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

    // Message boxes, tooltips and menus in the window's face, at its
    // default size.
    QApplication::setFont(SansFont(kDefaultPoints));
}

}  // namespace quotello::ui
