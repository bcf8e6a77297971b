// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: an empty fixed-size Qt window, nothing else.
// With --text it shows one line of text, to tell what the fonts cost.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(545, 544);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Quotello"), &window);
        label->setGeometry(10, 10, 200, 20);
    }
    window.show();
    return QApplication::exec();
}
