// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quotello::app {

namespace {

constexpr int kCannotStart = 1;

QString Variable(const char* name) {
    return qEnvironmentVariable(name);
}

// What Qt says while it opens the display: held back, and passed on to Qt's
// own handler once the display is open. If it fails, the user reads the
// reason in German alone: Qt's English advice ("Reinstalling the
// application may fix this problem") is no help with a display that cannot
// be reached.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> messages;
    return messages;
}

// Qt's own handler, while the held messages' one is installed.
QtMessageHandler& QtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The platform the user chose, with -platform or QT_QPA_PLATFORM.
QString& GivenPlatform() {
    static QString platform;
    return platform;
}

bool PlatformPluginInstalled(const QString& name) {
    const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !dir.entryList({QStringLiteral("libq%1*.so").arg(name)}, QDir::Files).isEmpty();
}

// Why the display could not be opened, from what the program chose and can
// see for itself.
QString Reason() {
    if (!GivenPlatform().isEmpty()) {
        return QStringLiteral("Qt kann die Plattform „%1“ nicht starten.").arg(GivenPlatform());
    }
    const QString x = Variable("DISPLAY");
    const QString wayland = Variable("WAYLAND_DISPLAY");
    const bool waylandUsable = !wayland.isEmpty() && PlatformPluginInstalled(QStringLiteral("wayland"));
    if (!x.isEmpty() && waylandUsable) {
        return QStringLiteral("Weder die X-Anzeige „%1“ noch die Wayland-Anzeige „%2“ ist erreichbar.").arg(x, wayland);
    }
    if (!x.isEmpty()) return QStringLiteral("Die X-Anzeige „%1“ ist nicht erreichbar.").arg(x);
    if (!waylandUsable) {
        return QStringLiteral(
            "Die Sitzung verwendet Wayland, aber das Wayland-Modul von Qt ist nicht installiert (Paket "
            "qt6-wayland), und es gibt keine X-Anzeige.");
    }
    return QStringLiteral("Die Wayland-Anzeige „%1“ ist nicht erreichbar.").arg(wayland);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Held().append({type, QByteArray(context.category), message});
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "quotello: Das Fenster kann nicht geöffnet werden: %s\n", Reason().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(kCannotStart);
}

// While it lives, Qt's messages are held back, and a fatal one ends the
// program with the reason; when it goes, Qt's handler is back and has what
// was held.
class HeldMessages {
public:
    HeldMessages() { QtHandler() = qInstallMessageHandler(HoldMessage); }
    ~HeldMessages() {
        qInstallMessageHandler(QtHandler());
        for (const HeldMessage& m : Held()) {
            const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
            if (QtHandler() != nullptr) QtHandler()(m.type, context, m.text);
        }
        Held().clear();
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
};

}  // namespace

std::optional<int> PrepareDisplay(int argc, char* argv[]) {
    const bool x = !Variable("DISPLAY").isEmpty();
    const bool wayland = !Variable("WAYLAND_DISPLAY").isEmpty();
    QString& given = GivenPlatform();
    given = Variable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            given = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    if (!given.isEmpty()) return std::nullopt;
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

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
    const HeldMessages held;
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

}  // namespace quotello::app
