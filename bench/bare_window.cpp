// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a fixed-size Qt window that shows one line of
// text, nothing else; with --empty, not even that. It marks the same stages
// as the program, where it has them (startuptrace.h).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "startuptrace.h"

int main(int argc, char* argv[]) {
    quotello::app::TraceStage("libraries");
    QApplication app(argc, argv);
    quotello::app::TraceStage("application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(545, 544);
    if (argc < 2 || std::strcmp(argv[1], "--empty") != 0) {
        auto* label = new QLabel(QStringLiteral("Quotello"), &window);
        label->setGeometry(10, 10, 200, 20);
    }
    quotello::app::TraceStage("window");
    window.show();
    quotello::app::TraceStage("show");
    return QApplication::exec();
}
