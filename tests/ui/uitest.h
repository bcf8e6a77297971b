// Shared by the window's tests.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "application.h"
#include "form1.h"

namespace quotello::ui::test {

// Each test builds its window with German number conventions, whatever the
// machine's locale.
inline NumberFormat German() {
    return NumberFormat::German();
}

// Runs `action`, which opens a modal box, answers the box with OK and
// returns its title, icon and text.
struct BoxSeen {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    bool seen = false;
};

inline BoxSeen AnswerBox(const std::function<void()>& action) {
    BoxSeen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {box->windowTitle(), box->icon(), box->text(), true};
        box->button(QMessageBox::Ok)->click();
    });
    action();
    return seen;
}

}  // namespace quotello::ui::test

// A QApplication set up as the program sets it up.
#define QUOTELLO_UI_TEST_MAIN(TestClass)        \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        quotello::ui::SetUpApplication(app);    \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
