// The yardstick for start-up: an empty fixed-size Qt window, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(545, 544);
    window.show();
    return QApplication::exec();
}
