// SPDX-License-Identifier: GPL-3.0-or-later
// Quotello: a small calculator for percentage shares.
#include <QApplication>
#include <QLocale>
#include <memory>

#include "application.h"
#include "commandline.h"
#include "form1.h"
#include "localeformat.h"
#include "startup.h"
#include "startuptrace.h"

int main(int argc, char* argv[]) {
    quotello::ui::TraceStage("libraries");
    // --help, --version, calculations and mistakes on the command line need no
    // display.
    if (const std::optional<int> status = quotello::app::HandleCommandLine(argc, argv)) return *status;
    // A display that cannot be used is said plainly, not with Qt's abort.
    if (const std::optional<int> status = quotello::app::PrepareDisplay(argc, argv)) return *status;

    const std::unique_ptr<QApplication> app = quotello::app::OpenApplication(argc, argv);
    quotello::ui::TraceStage("application");
    quotello::ui::SetUpApplication(*app);
    quotello::ui::Form1 window(quotello::ui::FormatFromLocale(QLocale::system()), quotello::ui::Form1::Panels::Later);
    window.CenterOnScreen();
    quotello::app::GiveNativeBackground(window);
    quotello::ui::TraceStage("window");
    window.show();
    quotello::ui::TraceStage("show");
    return QApplication::exec();
}
