// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quotello::ui {

namespace {

constexpr int kCannotStart = 1;

QString Variable(const char* name) {
    return qEnvironmentVariable(name);
}

// What Qt said while it tried to open the display: held back, and passed on
// to Qt's own handler once the display is open.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> messages;
    return messages;
}

// Qt's own handler.
QtMessageHandler& QtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

[[noreturn]] void CannotOpen(const QString& why) {
    std::fprintf(stderr, "quotello: Das Fenster kann nicht geöffnet werden: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(kCannotStart);
}

QString Reason() {
    QStringList texts;
    for (const HeldMessage& m : Held()) texts << m.text;
    const QString all = texts.join(QLatin1Char('\n'));
    if (all.contains(QStringLiteral("could not connect to display"))) {
        return QStringLiteral("Die X-Anzeige „%1“ ist nicht erreichbar.").arg(Variable("DISPLAY"));
    }
    if (all.contains(QStringLiteral("Could not find the Qt platform plugin \"wayland\""))) {
        return QStringLiteral(
            "Die Sitzung verwendet Wayland, aber das Wayland-Modul von Qt ist nicht installiert (Paket "
            "qt6-wayland), und es gibt keine X-Anzeige.");
    }
    if (all.contains(QStringLiteral("wl_display"))) {
        return QStringLiteral("Die Wayland-Anzeige „%1“ ist nicht erreichbar.").arg(Variable("WAYLAND_DISPLAY"));
    }
    return QStringLiteral("Qt findet keine Anzeige, die es nutzen kann.\n") + all;
}

void WatchStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) CannotOpen(Reason());
    Held().append({type, QByteArray(context.category), message});
}

}  // namespace

std::optional<int> PrepareDisplay(int argc, char* argv[]) {
    const bool x = !Variable("DISPLAY").isEmpty();
    const bool wayland = !Variable("WAYLAND_DISPLAY").isEmpty();
    bool platformGiven = !Variable("QT_QPA_PLATFORM").isEmpty();
    for (int i = 1; i < argc; ++i) {
        platformGiven =
            platformGiven || std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    }
    if (!platformGiven) {
        if (!x && !wayland) {
            std::fputs(
                "quotello: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
                "Quotello öffnet ein Fenster und braucht dafür eine grafische Arbeitsoberfläche.\n",
                stderr);
            return kCannotStart;
        }
        // On X the window can be centred; under Wayland the compositor
        // places it. X first, then, where both are there.
        qputenv("QT_QPA_PLATFORM", x ? (wayland ? "xcb;wayland" : "xcb") : "wayland");
    }
    QtHandler() = qInstallMessageHandler(WatchStartup);
    return std::nullopt;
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

void StartupSucceeded() {
    qInstallMessageHandler(QtHandler());
    for (const HeldMessage& m : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (QtHandler() != nullptr) QtHandler()(m.type, context, m.text);
    }
    Held().clear();
}

}  // namespace quotello::ui
