// SPDX-License-Identifier: GPL-3.0-or-later
// Quotello's window, started by the quotello command (cli/quotello.cpp) when
// no calculation on the command line is asked for, with the same arguments,
// which it has read and checked.
#include <QApplication>
#include <QLocale>
#include <memory>

#include "application.h"
#include "form1.h"
#include "qtlocaleformat.h"
#include "startup.h"
#include "startuptrace.h"

int main(int argc, char* argv[]) {
    using namespace quotello;
    app::TraceStage("libraries");
    const NumberFormat format = app::FormatFromLocale(QLocale::system());
    const app::DisplayOptions options = app::ReadDisplayOptions(argc, argv);
    // A display that cannot be used is said plainly, not with Qt's abort.
    const QString& display = options.display;
    const QString platform = app::ChosenPlatform(options.platform);
    if (const std::optional<int> status = app::PrepareDisplay(platform, display)) return *status;

    app::WindowFace face;
    const std::unique_ptr<QApplication> application = app::OpenApplication(argc, argv, platform, display);
    app::TraceStage("application");
    ui::SetUpApplication(*application, app::TraceStage);
    ui::Form1 window(format);
    window.CenterOnScreen();
    app::GiveNativeBackground(window);
    app::GiveIconAfterFirstPaint(window);
    app::TraceStage("window");
    face.Ready();
    app::TraceStage("fonts");
    window.show();
    app::TraceStage("show");
    return QApplication::exec();
}
