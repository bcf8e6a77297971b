// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "accessibility.h"
#include "icon.h"
#include "look.h"
#include "style.h"

namespace quotello::ui {

namespace {

#ifdef QUOTELLO_BUNDLED_FONTS
// Whether the system has a face of the family, asked of fontconfig for that
// family alone.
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
#endif

// Watches the window for its first paint, and gives the icon just after it,
// once the frame has gone to the screen.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(ProgramIcon());
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

WindowFace::WindowFace()
    : reader_([this] {
          // fontconfig reads its configuration and its list of the system's
          // faces once, for the whole program, and safely from any thread.
          FcInit();
#ifdef QUOTELLO_BUNDLED_FONTS
          systemHasFace_ = SystemHasFamily(kSansFamily);
#endif
      }) {
}

WindowFace::~WindowFace() {
    if (reader_.joinable()) reader_.join();
}

void WindowFace::Ready() {
    if (!reader_.joinable()) return;
    reader_.join();
    // Registered here, on the thread the window paints on, before it
    // paints: message boxes, tooltips and menus use the face too.
    if (!systemHasFace_) {
        for (const char* face : {"Regular", "Bold", "BoldItalic"}) {
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
        }
    }
}

void GiveIconAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new IconAfterFirstPaint(&window));
}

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
