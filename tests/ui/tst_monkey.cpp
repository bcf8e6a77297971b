// SPDX-License-Identifier: GPL-3.0-or-later
// 10,000 random clicks and key presses over the whole window, with the
// window's invariants checked after each. Seeded: set QUOTELLO_MONKEY_SEED
// to replay a run; a failure names its seed and step.
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "uitest.h"

using namespace quotello::ui;

namespace {

// Drives one window through seeded random input and checks after each step that only permitted
// changes happened. Each step picks a click or a key, notes the widget that got it, and compares
// every input field and result with a snapshot taken at the end of the step before. The noted
// target decides which differences are allowed, so it has to be the widget as it was before the
// event ran. The order of the random draws is part of a replay: one more or one less shifts
// everything after it.
struct Action {
    QWidget* target = nullptr;  // what got the click or the key
    bool key = false;
};

// Answers whatever modal box the action opens ("Autor", an error), and
// closes the dialog of the statutory deductions.
void CloseModalsSoon() {
    // A modal box blocks inside the click that opens it, so the answer is queued beforehand and
    // runs in the box's own event loop. With no box open it finds null and does nothing. After a
    // box is accepted the active modal widget is asked for again, because another dialog may lie
    // beneath. Rejecting that one must leave the fields alone, as the field check has no exception
    // for it.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
}

Action RandomAction(Form1& w, QRandomGenerator& rng) {
    CloseModalsSoon();
    // One action in three is a key, the others are clicks.
    if (rng.bounded(3) == 0) {
        static const int keys[] = {Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Space,  Qt::Key_Return, Qt::Key_Escape,
                                   Qt::Key_1,     Qt::Key_9,         Qt::Key_0,      Qt::Key_Comma,  Qt::Key_Period,
                                   Qt::Key_Minus, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_E,      Qt::Key_A};
        // A key goes where a real one would, to the focus widget, or to the window itself when
        // nothing has the focus.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &w;
        const int key = keys[rng.bounded(int(std::size(keys)))];
        QTest::keyClick(target, Qt::Key(key));
        return {target, true};
    }
    const QPoint at(rng.bounded(w.width()), rng.bounded(w.height()));
    // Takes the innermost visible child at the point, so an overlay gets the click and not what it
    // covers. Bare window area gives null and the window stands in.
    QWidget* target = w.childAt(at);
    if (target == nullptr) target = &w;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w, at));
    return {target, false};
}

// Accepts "0,00", "-12,50" and "2336,45"; refuses "007,50" (leading zeros), "1.234,50" (grouping)
// and "12,5" (one decimal). The pattern alone would let "-0,00" through, hence the second test.
bool IsDisplayText(const QString& s) {
    static const QRegularExpression display(QStringLiteral("^-?(0|[1-9][0-9]*),[0-9]{2}$"));
    return display.match(s).hasMatch() && s != QStringLiteral("-0,00");
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tenThousandRandomActions() {
        // A variable that is set but holds no valid int gives seed 0, not the default.
        const quint32 seed = qEnvironmentVariableIsSet("QUOTELLO_MONKEY_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("QUOTELLO_MONKEY_SEED"))
                                 : 20261212u;
        QRandomGenerator rng(seed);
        Form1 w(test::German());
        // All panels must exist before the lists below are filled, and the loop uses Frame2,
        // Frame3 and Frame5 without null checks.
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        const QList<QLineEdit*> fields = w.findChildren<QLineEdit*>();
        const QList<ResultLabel*> results = w.findChildren<ResultLabel*>();
        QHash<QObject*, QString> before;
        const auto snapshot = [&] {
            for (auto* f : fields) before[f] = f->text();
            for (auto* r : results) before[r] = r->Result();
        };
        snapshot();
        bool netWasHidden = true;
        bool salaryWasHidden = true;

        for (int step = 0; step < 10'000; ++step) {
            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            const Action action = RandomAction(w, rng);
            // The window keeps its panels and texts when shown again, so the snapshot still
            // applies.
            if (!w.isVisible()) {  // "Ende": start over with the same window
                QVERIFY(test::ShowActive(w));
            }

            QVERIFY2(w.Frame2->isHidden() || w.Frame3->isHidden(), qPrintable(where + QStringLiteral(": both")));

            if (!w.Frame5->isHidden()) {
                for (auto* c : w.findChildren<QWidget*>()) {
                    // Skips widgets that take no focus themselves or pass it to a proxy.
                    if (c->focusPolicy() == Qt::NoFocus || c->focusProxy() != nullptr) continue;
                    // The overlay's own contents may stay reachable, and widgets in other windows
                    // do not count.
                    if (c == w.Frame5 || w.Frame5->isAncestorOf(c) || c->window() != &w) continue;
                    QVERIFY2(
                        !c->isEnabled() || !c->isVisibleTo(&w),
                        qPrintable(where + QStringLiteral(": reachable behind the instructions: ") + c->objectName()));
                }
                QWidget* focus = w.focusWidget();
                QVERIFY2(focus == nullptr || w.Frame5->isAncestorOf(focus), qPrintable(where));
            }

            // Hidden panels keep their texts.
            const auto unchangedWhileHidden = [&](QWidget* panel, bool wasHidden) {
                // Only a panel hidden both before and after the step is held to this; one just
                // opened or closed may have changed while it was visible.
                if (!wasHidden || !panel->isHidden()) return;
                for (auto* f : fields) {
                    if (panel->isAncestorOf(f)) QVERIFY2(f->text() == before[f], qPrintable(where));
                }
                for (auto* r : results) {
                    if (panel->isAncestorOf(r)) QVERIFY2(r->Result() == before[r], qPrintable(where));
                }
            };
            unchangedWhileHidden(w.Frame2, netWasHidden);
            unchangedWhileHidden(w.Frame3, salaryWasHidden);

            // A field changes only by typing into it, by "Neu", or by the
            // zero guard of the salary calculation.
            const bool reset = action.target == w.Frame2->Command13 || action.target == w.Frame3->Command3;
            for (auto* f : fields) {
                if (f->text() == before[f]) continue;
                const bool typed = action.key && action.target == f;
                // Fields that "Neu" leaves as they were never get here, so a changed one must read
                // "0,00".
                const bool byReset = reset && f->text() == QStringLiteral("0,00");
                // The guard may touch just this one field, and only to put "0,01" there.
                const bool guarded =
                    action.target == w.Frame3->Command6 && f == w.Frame3->Text3 && f->text() == QStringLiteral("0,01");
                QVERIFY2(typed || byReset || guarded, qPrintable(where + QStringLiteral(": ") + f->objectName() +
                                                                 QStringLiteral(" became ") + f->text()));
            }
            // Results only ever hold display texts, written by "Berechnen" or "Neu".
            for (auto* r : results) {
                QVERIFY2(IsDisplayText(r->Result()), qPrintable(where + QStringLiteral(": ") + r->Result()));
                if (r->Result() != before[r]) {
                    QVERIFY2(action.target == w.Frame2->Command5 || action.target == w.Frame3->Command6 || reset,
                             qPrintable(where + QStringLiteral(": ") + r->objectName()));
                }
            }
            // Taken after the checks, so the next step is measured against this one and a
            // permitted change is not reported again.
            snapshot();
            netWasHidden = w.Frame2->isHidden();
            salaryWasHidden = w.Frame3->isHidden();
        }
    }
};

QUOTELLO_UI_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
