// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the window's tests.
#pragma once

#include <QApplication>
#include <QLabel>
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

// Runs `action`, which opens a modal box, lets `look` see the box, answers
// it with OK and returns its title, icon, text and text format.
struct BoxSeen {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString fontFamily;  // the face the text is drawn in
    int lines = 0;       // how many lines the text takes
    bool seen = false;
};

inline BoxSeen AnswerBox(const std::function<void()>& action, const std::function<void(QMessageBox*)>& look = nullptr) {
    BoxSeen seen;
    // The timer lives no longer than `seen`: if no box opens, it dies
    // unfired with this frame instead of answering some later box.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&seen, &look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        const QLabel* label = nullptr;
        for (const QLabel* l : box->findChildren<QLabel*>()) {
            if (l->text() == box->text()) label = l;
        }
        const int lines = label == nullptr ? 0 : label->height() / label->fontMetrics().lineSpacing();
        seen = {box->windowTitle(),
                box->icon(),
                box->text(),
                box->textFormat(),
                label == nullptr ? QString() : QFontInfo(label->font()).family(),
                lines,
                true};
        if (look) look(box);
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(0);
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
