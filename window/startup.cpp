// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "icon.h"
#include "look.h"

namespace quotello::app {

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
                QApplication::setWindowIcon(ui::ProgramIcon());
                deleteLater();
            });
        }
        return false;
    }
};

constexpr int kCannotStart = 1;

QString Variable(const char* name) {
    return qEnvironmentVariable(name);
}

bool PlatformPluginInstalled(const QString& name) {
    const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !dir.entryList({QStringLiteral("libq%1*.so").arg(name)}, QDir::Files).isEmpty();
}

// What Qt says while it opens the display: held back, and passed on to Qt's
// own handler once the display is open. If it fails, the user reads the
// reason in German alone: Qt's English advice ("Reinstalling the
// application may fix this problem") is no help with a display that cannot
// be reached. While one lives, Qt's messages go to it; when it goes, Qt's
// handler is back and has what was held.
class HeldMessages {
public:
    // `platform`: the one the user chose, with -platform or QT_QPA_PLATFORM;
    // `display`: the X display chosen with -display.
    HeldMessages(QString platform, QString display) : platform_(std::move(platform)), display_(std::move(display)) {
        current_ = this;
        qtHandler_ = qInstallMessageHandler(Hold);
    }
    ~HeldMessages() {
        qInstallMessageHandler(qtHandler_);
        current_ = nullptr;
        for (const Message& m : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
            if (qtHandler_ != nullptr) qtHandler_(m.type, context, m.text);
        }
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    // Qt's handlers are plain functions: this one reaches the object that
    // holds the messages.
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        current_->held_.append({type, QByteArray(context.category), message});
        if (type != QtFatalMsg) return;
        std::fprintf(stderr, "quotello: Das Fenster kann nicht geöffnet werden: %s\n",
                     current_->Reason().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(kCannotStart);
    }

    // Why the display could not be opened, from what the program chose and
    // can see for itself.
    [[nodiscard]] QString Reason() const {
        if (!platform_.isEmpty()) return QStringLiteral("Qt kann die Plattform „%1“ nicht starten.").arg(platform_);
        const QString x = display_.isEmpty() ? Variable("DISPLAY") : display_;
        const QString wayland = Variable("WAYLAND_DISPLAY");
        const bool waylandUsable = !wayland.isEmpty() && PlatformPluginInstalled(QStringLiteral("wayland"));
        if (!x.isEmpty() && waylandUsable) {
            return QStringLiteral("Weder die X-Anzeige „%1“ noch die Wayland-Anzeige „%2“ ist erreichbar.")
                .arg(x, wayland);
        }
        if (!x.isEmpty()) return QStringLiteral("Die X-Anzeige „%1“ ist nicht erreichbar.").arg(x);
        if (!waylandUsable) {
            return QStringLiteral(
                "Die Sitzung verwendet Wayland, aber das Wayland-Modul von Qt ist nicht installiert (Paket "
                "qt6-wayland), und es gibt keine X-Anzeige.");
        }
        return QStringLiteral("Die Wayland-Anzeige „%1“ ist nicht erreichbar.").arg(wayland);
    }

    static inline HeldMessages* current_ = nullptr;
    QString platform_;
    QString display_;
    QtMessageHandler qtHandler_ = nullptr;
    QList<Message> held_;
};

}  // namespace

DisplayOptions ReadDisplayOptions(int argc, char* argv[]) {
    DisplayOptions options;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--")) break;
        QString* value = nullptr;
        if (option == QLatin1String("-platform") || option == QLatin1String("--platform")) value = &options.platform;
        if (option == QLatin1String("-display") || option == QLatin1String("--display")) value = &options.display;
        if (value != nullptr) *value = QString::fromLocal8Bit(argv[++i]);
    }
    return options;
}

QString ChosenPlatform(const QString& platformOption) {
    return platformOption.isEmpty() ? Variable("QT_QPA_PLATFORM") : platformOption;
}

std::optional<int> PrepareDisplay(const QString& chosenPlatform, const QString& displayOption) {
    if (!chosenPlatform.isEmpty()) return std::nullopt;
    const bool x = !displayOption.isEmpty() || !Variable("DISPLAY").isEmpty();
    const bool wayland = !Variable("WAYLAND_DISPLAY").isEmpty();
    if (!x && !wayland) {
        std::fputs(
            "quotello: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
            "Quotello öffnet ein Fenster und braucht dafür eine grafische Arbeitsoberfläche.\n",
            stderr);
        return kCannotStart;
    }
    // On X the window can be centred; under Wayland the compositor places
    // it. X first, then, where both are there.
    const char* platform = "wayland";
    if (x) platform = wayland ? "xcb;wayland" : "xcb";
    qputenv("QT_QPA_PLATFORM", platform);
    return std::nullopt;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[], const QString& chosenPlatform,
                                              const QString& displayOption) {
    const HeldMessages held(chosenPlatform, displayOption);
    return std::make_unique<QApplication>(argc, argv);
}

void GiveNativeBackground(QWidget& window) {
    // Only on X itself: offscreen, Qt may offer the interface without an X
    // connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return;
    // A 24-bit true-colour visual, as Qt picks for an opaque window.
    const QRgb rgb = window.palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
    const std::uint32_t pixel = rgb;
    xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXEL,
                                 &pixel);
}

WindowFace::WindowFace()
    : reader_([this] {
          // fontconfig reads its configuration and its list of the system's
          // faces once, for the whole program, and safely from any thread.
          FcInit();
#ifdef QUOTELLO_BUNDLED_FONTS
          systemHasFace_ = SystemHasFamily(ui::kSansFamily);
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

}  // namespace quotello::app
