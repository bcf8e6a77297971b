// Quotello: a small calculator for percentage shares.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "form1.h"
#include "localeformat.h"

namespace {

// Without a display Qt would abort with a long backtrace; say it plainly.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs(
            "quotello: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
            "Quotello ist ein Programm mit Fenster und braucht eine grafische Arbeitsoberfläche.\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    quotello::ui::SetUpApplication(app);
    quotello::ui::Form1 window(quotello::ui::FormatFromLocale(QLocale::system()), quotello::ui::Form1::Panels::Later);
    window.CenterOnScreen();
    window.show();
    return QApplication::exec();
}
