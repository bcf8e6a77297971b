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
    using namespace quotello;
    app::TraceStage("libraries");
    // --help, --version, calculations and mistakes on the command line need no
    // display.
    const NumberFormat format = app::FormatFromLocale(QLocale::system());
    const app::CommandLine commandLine(argc, argv);
    if (const auto outcome = commandLine.Outcome(format)) {
        return app::Print(*outcome);
    }
    // A display that cannot be used is said plainly, not with Qt's abort.
    const QString platform = app::ChosenPlatform(commandLine.Platform());
    if (const std::optional<int> status = app::PrepareDisplay(platform, commandLine.Display())) return *status;

    ui::WindowFace face;
    const std::unique_ptr<QApplication> application = app::OpenApplication(argc, argv, platform, commandLine.Display());
    app::TraceStage("application");
    ui::SetUpApplication(*application, app::TraceStage);
    ui::Form1 window(format, ui::Form1::Panels::OnFirstUse);
    window.CenterOnScreen();
    app::GiveNativeBackground(window);
    ui::GiveIconAfterFirstPaint(window);
    app::TraceStage("window");
    face.Ready();
    app::TraceStage("fonts");
    window.show();
    app::TraceStage("show");
    return QApplication::exec();
}
