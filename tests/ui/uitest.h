// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the window's tests.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <type_traits>

#include "application.h"
#include "form1.h"
#include "startup.h"
#include "testformats.h"

namespace quotello::ui::test {

// Each test builds its window with German number conventions, whatever the
// machine's locale.
inline NumberFormat German() {
    return formats::kGerman;
}

// Saves a picture of the widget under NAME in the screenshot folder, to be
// looked at.
inline void SaveScreenshot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("QUOTELLO_SCREENSHOT_DIR", QStringLiteral("screenshots"));
    QVERIFY(QDir().mkpath(dir));
    // What a change asked to be laid out anew is, as the screen would show it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(widget->grab().save(dir + QLatin1Char('/') + name));
}

// Shows the window and waits until it is on the screen; false if it never
// gets there. ShowActive waits until it is also the active window, which
// shortcuts and focus reach only.
inline bool ShowExposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // Active, and its first control in focus, which comes a moment after.
    return QTest::qWaitForWindowActive(&window) &&
           QTest::qWaitFor([&window] { return window.focusWidget() != &window; }, 60'000);
}

// Opens a calculator as a user does, by its button in the top row, and
// returns it:  NetPricePanel& p = test::Open<NetPricePanel>(w);
template <typename Panel>
Panel& Open(Form1& w) {
    if constexpr (std::is_same_v<Panel, NetPricePanel>) {
        w.Command1->click();
        return *w.Frame2;
    } else {
        w.Command2->click();
        return *w.Frame3;
    }
}

// Opens each part of the window once, as a user does, and closes it again:
// the window is as it opened, with every part built.
inline void BuildEveryPart(Form1& w) {
    Open<NetPricePanel>(w);
    Open<SalaryPanel>(w).Command7->click();
    w.Command12->click();
    w.Frame5->Command16->click();
    w.Command1->setFocus();
}

// Types the text into the field as a person does, over what it held.
inline void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Puts the text into the field as a paste from another program does:
// through the clipboard and Ctrl+V, over whatever the field held.
inline void Paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

// Every field's text of a panel, in the order of its calculator's table.
inline QStringList SalaryTexts(const SalaryPanel& p) {
    QStringList texts{p.Text3->text()};
    for (auto* d : p.Deductions) texts << d->text();
    for (auto* s : p.Shares) texts << s->Result();
    return texts << p.Label47->Result() << p.Label49->Result();
}

inline QStringList NetTexts(const NetPricePanel& p) {
    return {p.Text1->text(), p.Text2->text(), p.Label4->Result(), p.Label5->Result()};
}

// The label that shows a message box's text.
inline QLabel* MessageLabel(const QMessageBox* box) {
    for (QLabel* l : box->findChildren<QLabel*>()) {
        if (l->text() == box->text()) return l;
    }
    return nullptr;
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
    // The timer looks for the box until it has answered one; it lives no
    // longer than `seen`, so if no box opens it dies with this frame instead
    // of answering some later box. A box may open at once or once the
    // events of the action have run.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&seen, &look, &timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        timer.stop();
        const QLabel* label = MessageLabel(box);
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
    timer.start();
    action();
    return seen;
}

// Runs `action`, which opens a modal dialog of type T, and lets `use` work
// in the dialog once it is shown, active, and its first control has the
// focus, which comes a moment after activation; `use` closes it. Returns
// whether it ran. A dialog that never gets so far is closed after a
// minute, and `use` not run: a window manager that never activates it
// fails the test rather than hanging it.
template <typename T>
bool InModalDialog(const std::function<void()>& action, const std::function<void(T*)>& use) {
    bool ran = false;
    QTimer timer;
    timer.setInterval(10);
    QElapsedTimer waited;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        if (!waited.isValid()) waited.start();
        const bool ready = dialog->isActiveWindow() && QApplication::focusWidget() != nullptr &&
                           QApplication::focusWidget() != dialog && dialog->isAncestorOf(QApplication::focusWidget());
        if (!ready) {
            if (waited.elapsed() > 60'000) {
                timer.stop();
                dialog->reject();
            } else if (!dialog->isActiveWindow()) {
                dialog->activateWindow();
            }
            return;
        }
        timer.stop();
        ran = true;
        use(dialog);
        // Closed, also where a check in `use` failed and returned early.
        if (dialog->isVisible()) dialog->reject();
    });
    timer.start();
    action();
    return ran;
}

}  // namespace quotello::ui::test

// A QApplication set up as the program sets it up.
#define QUOTELLO_UI_TEST_MAIN(TestClass)        \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        quotello::app::WindowFace face;         \
        quotello::ui::SetUpApplication(app);    \
        face.Ready();                           \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
