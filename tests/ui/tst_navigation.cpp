// SPDX-License-Identifier: GPL-3.0-or-later
// Which panels each button shows and hides, from every reachable state, and
// the keyboard: Tab order, overlays, Enter and Escape.
#include <QAccessible>
#include <QtTest>
#include <map>
#include <set>

#include "uitest.h"

using namespace quotello::ui;

namespace {

// The shown flags of the five panels.
struct Flags {
    bool netPrice = false;      // Frame2
    bool netPriceHelp = false;  // Frame4
    bool salary = false;        // Frame3
    bool salaryHelp = false;    // Frame1
    bool instructions = false;  // Frame5

    auto operator<=>(const Flags&) const = default;

    [[nodiscard]] QString Tag() const {
        QStringList parts;
        if (netPrice) parts << (netPriceHelp ? QStringLiteral("net+help") : QStringLiteral("net"));
        if (salary) parts << (salaryHelp ? QStringLiteral("salary+help") : QStringLiteral("salary"));
        if (!netPrice && !salary) parts << QStringLiteral("home");
        if (instructions) parts << QStringLiteral("instructions");
        return parts.join(QLatin1Char('+'));
    }
};

Flags Read(const Form1& w) {
    // A part not built yet was never shown.
    const auto shown = [](const QWidget* part) { return part != nullptr && !part->isHidden(); };
    return {shown(w.Frame2), w.Frame2 != nullptr && shown(w.Frame2->Frame4), shown(w.Frame3),
            w.Frame3 != nullptr && shown(w.Frame3->Frame1), shown(w.Frame5)};
}

// The handlers that only show and hide, with the effect each one has.
struct Handler {
    const char* name;
    QPushButton* (*button)(Form1&);
    void (*effect)(Flags&);
};

const Handler kHandlers[] = {
    {"Command1", [](Form1& w) -> QPushButton* { return w.Command1; },
     [](Flags& f) { f.netPrice = true, f.salary = f.netPriceHelp = f.salaryHelp = false; }},
    {"Command2", [](Form1& w) -> QPushButton* { return w.Command2; },
     [](Flags& f) { f.netPrice = false, f.salary = true, f.salaryHelp = f.netPriceHelp = false; }},
    {"Command12", [](Form1& w) -> QPushButton* { return w.Command12; }, [](Flags& f) { f.instructions = true; }},
    {"Command16", [](Form1& w) -> QPushButton* { return w.Frame5->Command16; },
     [](Flags& f) { f.instructions = false; }},
    {"Command14", [](Form1& w) -> QPushButton* { return w.Frame2->Command14; },
     [](Flags& f) { f.netPriceHelp = true; }},
    {"Command15", [](Form1& w) -> QPushButton* { return w.Frame2->Command15; },
     [](Flags& f) { f.netPriceHelp = false; }},
    {"Command8", [](Form1& w) -> QPushButton* { return w.Frame2->Command8; },
     [](Flags& f) { f.netPrice = f.salary = f.netPriceHelp = false; }},
    {"Command9", [](Form1& w) -> QPushButton* { return w.Frame3->Command9; }, [](Flags& f) { f.salaryHelp = true; }},
    {"Command11", [](Form1& w) -> QPushButton* { return w.Frame3->Command11; }, [](Flags& f) { f.salaryHelp = false; }},
    {"Command7", [](Form1& w) -> QPushButton* { return w.Frame3->Command7; },
     [](Flags& f) { f.netPrice = f.salary = f.salaryHelp = false; }},
};

// Clicks where the control shows on screen: whatever lies in front there
// gets the click, as for a real mouse.
void ClickAt(Form1& w, QWidget* control) {
    const QPoint at = control->mapTo(&w, control->rect().center());
    QWidget* target = w.childAt(at);
    QVERIFY(target != nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w, at));
}

// Whether a real user could click the button in this state.
bool Clickable(Form1& w, QPushButton* button) {
    if (!button->isVisibleTo(&w)) return false;
    const QPoint at = button->mapTo(&w, button->rect().center());
    QWidget* front = w.childAt(at);
    return front == button || button->isAncestorOf(front);
}

// Every state reachable from the start, each with the clicks that reach it.
std::map<Flags, QList<int>> ReachableStates() {
    std::map<Flags, QList<int>> paths{{Flags{}, {}}};
    QList<Flags> queue{Flags{}};
    while (!queue.isEmpty()) {
        const Flags state = queue.takeFirst();
        Form1 w(quotello::NumberFormat::German());
        test::BuildEveryPart(w);
        for (int i : paths[state]) kHandlers[i].button(w)->click();
        for (int i = 0; i < int(std::size(kHandlers)); ++i) {
            if (!Clickable(w, kHandlers[i].button(w))) continue;
            Flags next = state;
            kHandlers[i].effect(next);
            if (paths.count(next) == 0) {
                paths[next] = paths[state] + QList<int>{i};
                queue.append(next);
            }
        }
    }
    return paths;
}

QStringList TabCycle(Form1& w) {
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr) return names;
    QWidget* current = start;
    do {
        names << current->objectName();
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
    } while (current != nullptr && current != start && names.size() < 60);
    Q_UNUSED(w);
    return names;
}

// Each object on screen beneath `object`, one line each, indented by depth:
// role, name, description, whether it can take and has the focus, and
// whether it is disabled.
QStringList ShownToScreenReader(QAccessibleInterface* object, int depth = 0) {
    QStringList lines;
    const QAccessible::State state = object->state();
    if (state.invisible) return lines;
    lines << QStringLiteral("%1%2 \"%3\" \"%4\" %5%6%7")
                 .arg(QString(depth * 2, QLatin1Char(' ')))
                 .arg(object->role())
                 .arg(object->text(QAccessible::Name), object->text(QAccessible::Description))
                 .arg(state.focusable ? "focusable " : "", state.focused ? "focused " : "",
                      state.disabled ? "disabled" : "");
    for (int i = 0; i < object->childCount(); ++i) lines += ShownToScreenReader(object->child(i), depth + 1);
    return lines;
}

}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheHomeScreen() {
        Form1 w(test::German());
        QCOMPARE(Read(w), Flags{});
        QCOMPARE(w.windowTitle(), QStringLiteral("Quotello"));
    }

    void everyHandlerFromEveryState_data() {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("handler");
        const auto states = ReachableStates();
        // No panel; net price with or without help; salary with or without
        // help; each of these with or without the instructions.
        QCOMPARE(int(states.size()), 10);
        for (const auto& [state, path] : states) {
            QVERIFY(!(state.netPrice && state.salary));
            for (int i = 0; i < int(std::size(kHandlers)); ++i) {
                const QString tag = state.Tag() + QLatin1Char('/') + QLatin1String(kHandlers[i].name);
                QTest::newRow(qPrintable(tag)) << path << i;
            }
        }
    }

    void everyHandlerFromEveryState() {
        QFETCH(QList<int>, path);
        QFETCH(int, handler);
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowExposed(w));
        for (int i : path) ClickAt(w, kHandlers[i].button(w));
        Flags expected = Read(w);
        QPushButton* button = kHandlers[handler].button(w);
        const bool clickable = Clickable(w, button);
        // A covered button can be neither clicked nor pressed by keyboard.
        if (button->isVisibleTo(&w)) QCOMPARE(button->isEnabled(), clickable);
        if (clickable) kHandlers[handler].effect(expected);
        if (button->isVisibleTo(&w)) ClickAt(w, button);
        QCOMPARE(Read(w), expected);
    }

    void hidingAPanelKeepsItsTexts() {
        Form1 w(test::German());
        w.Command1->click();
        w.Frame2->Text1->setText(QStringLiteral("2500"));
        w.Frame2->Text2->setText(QStringLiteral("7"));
        w.Frame2->Command5->click();
        w.Command2->click();
        w.Frame3->Text3->setText(QStringLiteral("1000"));
        w.Frame3->Command7->click();
        w.Command1->click();
        QCOMPARE(w.Frame2->Text1->text(), QStringLiteral("2500"));
        QCOMPARE(w.Frame2->Text2->text(), QStringLiteral("7"));
        QCOMPARE(w.Frame2->Label4->text(), QStringLiteral("2336,45"));
        w.Command2->click();
        QCOMPARE(w.Frame3->Text3->text(), QStringLiteral("1000"));
    }

    void instructionsOverAPanelReturnToIt() {
        Form1 w(test::German());
        w.Command2->click();
        w.Frame3->Command9->click();
        w.Command12->click();
        QVERIFY(Read(w).instructions);
        w.Frame5->Command16->click();
        QCOMPARE(Read(w), (Flags{false, false, true, true, false}));
    }

    void authorBoxChangesNothing() {
        Form1 w(test::German());
        w.show();
        w.Command1->click();
        w.Frame2->Text1->setText(QStringLiteral("12"));
        const test::BoxSeen box = test::AnswerBox([&] { w.Command10->click(); });
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Quotello"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.text, Form1::AuthorLine());
        QCOMPARE(box.fontFamily, QStringLiteral("Liberation Sans"));
        QCOMPARE(Read(w), (Flags{true, false, false, false, false}));
        QCOMPARE(w.Frame2->Text1->text(), QStringLiteral("12"));
    }

    void authorLineIsOneLine() {
        // Also run at scale 2, where the screen is narrowest.
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        const test::BoxSeen box = test::AnswerBox([&] { w.Command10->click(); });
        QCOMPARE(box.lines, 1);
    }

    void authorLineIsThreeItemsJoinedByACommaAndTwoBlanks() {
        const QStringList items = Form1::AuthorLine().split(QStringLiteral(",  "));
        QCOMPARE(items.size(), 3);
        for (const QString& item : items) QVERIFY(!item.trimmed().isEmpty() && item == item.trimmed());
    }

    void endClosesTheWindow() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        w.Command4->click();
        QVERIFY(!w.isVisible());
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("everyPartBuilt");
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QStringList>("cycle");
        const QStringList top{"Command1", "Command2", "Command4"};
        const QStringList bottom{"Command10", "Command12"};
        const QStringList net{"Command5", "Text1", "Text2", "Command8", "Command13", "Command14"};
        const QStringList instructions{"Command16", "Text14", "Text15", "Text16"};
        // Each row with every part opened and closed before, and with each
        // part built as the path first opens it.
        const auto newRow = [](const char* tag, const QList<int>& path, const QStringList& cycle) {
            QTest::addRow("%s, every part built", tag) << true << path << cycle;
            QTest::addRow("%s, built on first use", tag) << false << path << cycle;
        };
        newRow("home", {}, top + bottom);
        newRow("net", {0}, top + net + bottom);
        // Built in another order, the order stays.
        newRow("salary, closed, then net", {1, 9, 0}, top + net + bottom);
        newRow("instructions, closed, then net", {2, 3, 0}, top + net + bottom);
        newRow("net, then instructions", {0, 2}, instructions);
        // The help overlay covers both fields.
        newRow("net+help", {0, 4},
               top + QStringList{"Command5", "Command8", "Command13", "Command14", "Command15", "Text13"} + bottom);
        newRow("salary", {1},
               top +
                   QStringList{"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                               "Command6", "Command7", "Command3", "Command9", "CommandStatutory"} +
                   bottom);
        // Its help overlay covers the rows from the gross salary to the care
        // insurance.
        newRow("salary+help", {1, 7},
               top +
                   QStringList{"Text9", "Text10", "Text11", "Command6", "Command7", "Command3", "Command9", "Command11",
                               "Text12"} +
                   bottom);
        newRow("instructions", {2}, instructions);
    }

    void tabOrder() {
        QFETCH(bool, everyPartBuilt);
        QFETCH(QList<int>, path);
        QFETCH(QStringList, cycle);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        if (everyPartBuilt) test::BuildEveryPart(w);
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        for (int i : path) kHandlers[i].button(w)->click();
        QApplication::focusWidget()->clearFocus();
        QWidget* first = w.findChild<QWidget*>(cycle.first());
        first->setFocus();
        QCOMPARE(TabCycle(w), cycle);
    }

    void coveredFieldsCannotBeTypedInto() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        w.Frame2->Command14->click();
        QTest::keyClicks(w.Frame2->Text1, QStringLiteral("99"));
        QCOMPARE(w.Frame2->Text1->text(), QStringLiteral("0,00"));
        w.Command12->click();
        QTest::keyClick(w.Command2, Qt::Key_Space);
        QVERIFY(w.Frame3->isHidden());
    }

    void overlayTakesTheFocusAndGivesItBack() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        w.Command12->setFocus();
        QTest::keyClick(w.Command12, Qt::Key_Space);
        QVERIFY(!w.Frame5->isHidden());
        QCOMPARE(QApplication::focusWidget(), w.Frame5->Command16);
        QTest::keyClick(w.Frame5->Command16, Qt::Key_Space);
        QVERIFY(w.Frame5->isHidden());
        QCOMPARE(QApplication::focusWidget(), w.Command12);

        // A focused field that the help overlay covers hands the focus to
        // the overlay's button.
        w.Command1->click();
        w.Frame2->Text1->setFocus();
        w.Frame2->Command14_Click();
        QCOMPARE(QApplication::focusWidget(), w.Frame2->Command15);
        w.Frame2->Command15_Click();
        QCOMPARE(QApplication::focusWidget(), w.Frame2->Text1);
    }

    void enterAndEscapeTriggerNothing() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        w.Frame2->Text1->setFocus();
        w.Frame2->Text1->selectAll();
        QTest::keyClicks(w.Frame2->Text1, QStringLiteral("119"));
        QTest::keyClick(w.Frame2->Text1, Qt::Key_Return);
        QTest::keyClick(w.Frame2->Text1, Qt::Key_Enter);
        QTest::keyClick(w.Frame2->Text1, Qt::Key_Escape);
        QCOMPARE(w.Frame2->Label4->text(), QStringLiteral("0,00"));
        QVERIFY(w.isVisible());
        QCOMPARE(Read(w), (Flags{true, false, false, false, false}));
        for (auto* b : w.findChildren<QPushButton*>()) {
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
            QVERIFY2(!b->text().contains(QLatin1Char('&')), qPrintable(b->objectName()));
        }
    }

    void eachPanelIsBuiltTheFirstTimeItOpens() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        QCoreApplication::processEvents();
        QVERIFY(w.Frame2 == nullptr && w.Frame3 == nullptr && w.Frame5 == nullptr);
        // The calculator's keys with no calculator built do nothing.
        QTest::keyClick(w.Command1, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.Command1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.Frame2 == nullptr);

        w.Command2->click();
        QVERIFY(w.Frame2 == nullptr && w.Frame5 == nullptr);
        SalaryPanel* salary = w.Frame3;
        QVERIFY(salary != nullptr && salary->isVisible());
        // Its help with it, hidden until asked for.
        QVERIFY(salary->Frame1->isHidden());
        salary->Command9->click();
        QVERIFY(salary->Frame1->isVisible());
        salary->Command11->click();
        w.Command12->click();
        QVERIFY(w.Frame5 != nullptr && w.Frame5->isVisible());
        w.Frame5->Command16->click();
        w.Command1->click();
        QVERIFY(w.Frame2 != nullptr && w.Frame2->isVisible() && salary->isHidden());

        // Kept, and found again as they were left.
        salary->Text3->setText(QStringLiteral("1234"));
        w.Command2->click();
        QCOMPARE(w.Frame3, salary);
        QCOMPARE(salary->Text3->text(), QStringLiteral("1234"));

        // Built after it, a panel still lies behind the instructions.
        w.Command12->click();
        const QPoint inPanel = w.Frame2->mapTo(&w, w.Frame2->rect().center());
        QVERIFY(w.Frame5->isAncestorOf(w.childAt(inPanel)));
        QVERIFY(w.OpenCalculator() == nullptr);
    }

    void aPanelBuiltOnFirstUseIsToldOfAsOneBuiltAtStart_data() {
        QTest::addColumn<QList<int>>("path");
        QTest::newRow("net") << QList<int>{0};
        QTest::newRow("net+help") << QList<int>{0, 4};
        QTest::newRow("salary") << QList<int>{1};
        QTest::newRow("salary+help") << QList<int>{1, 7};
        QTest::newRow("instructions") << QList<int>{2};
    }

    void aPanelBuiltOnFirstUseIsToldOfAsOneBuiltAtStart() {
        // What a screen reader can find in the window: every object on
        // screen, with its role, name and description, and how it stands.
        QFETCH(QList<int>, path);
        QStringList told[2];
        for (int i = 0; i < 2; ++i) {
            Form1 w(test::German());
            QVERIFY(test::ShowActive(w));
            if (i == 0) test::BuildEveryPart(w);
            for (int step : path) kHandlers[step].button(w)->click();
            told[i] = ShownToScreenReader(QAccessible::queryAccessibleInterface(&w));
            // Where the announcer is an object on screen, it holds what was
            // last said, also on the way there.
            const QString said = w.findChild<Announcer*>()->Message();
            told[i].removeIf([&](const QString& t) { return !said.isEmpty() && t.contains(said); });
        }
        QVERIFY(told[0].size() > 10);
        QCOMPARE(told[1], told[0]);
    }

    void anOpenedOverlayIsInFrontOfItsWholePanel() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        w.Command1->click();
        // A control added to the panel after its help lies in front of it
        // until the help is opened.
        auto* late = new QLineEdit(w.Frame2);
        late->setGeometry(w.Frame2->Text1->geometry());
        late->show();
        w.Frame2->Command14->click();
        QVERIFY(w.Frame2->Frame4->isAncestorOf(w.Frame2->childAt(w.Frame2->Text1->geometry().center())));
        QVERIFY(!late->isEnabled());
    }

    void coverageGivesBackOnlyWhatItTook() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        w.Command1->click();
        // Disabled for some other reason before the help covers it.
        w.Frame2->Text2->setEnabled(false);
        w.Frame2->Command14->click();
        QVERIFY(!w.Frame2->Text1->isEnabled());
        w.Frame2->Command15->click();
        QVERIFY(w.Frame2->Text1->isEnabled());
        QVERIFY(!w.Frame2->Text2->isEnabled());
    }

    // Opened by a click or by Space, a calculator takes what is typed next
    // into its first field.
    void openingACalculatorPutsTheFocusIntoItsFirstField_data() {
        QTest::addColumn<bool>("salary");
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("net price, click") << false << false;
        QTest::newRow("net price, Space") << false << true;
        QTest::newRow("salary, click") << true << false;
        QTest::newRow("salary, Space") << true << true;
    }

    void openingACalculatorPutsTheFocusIntoItsFirstField() {
        QFETCH(bool, salary);
        QFETCH(bool, bySpace);
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        QPushButton* opener = salary ? w.Command2 : w.Command1;
        if (bySpace) {
            opener->setFocus();
            QTest::keyClick(opener, Qt::Key_Space);
        } else {
            QTest::mouseClick(opener, Qt::LeftButton);
        }
        QLineEdit* first = salary ? w.Frame3->Text3 : w.Frame2->Text1;
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(first->selectedText(), QStringLiteral("0,00"));
        QTest::keyClicks(first, QStringLiteral("2500"));
        QCOMPARE(first->text(), QStringLiteral("2500"));
    }

    // Ctrl with either Enter key presses the open calculator's "Berechnen",
    // wherever the focus is; alone, Enter does nothing (above).
    void ctrlEnterCalculatesWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int ctrl = Qt::ControlModifier;
        const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("price field, Return") << "Text1" << int(Qt::Key_Return) << ctrl;
        QTest::newRow("rate field, keypad Enter") << "Text2" << int(Qt::Key_Enter) << keypad;
        QTest::newRow("top row") << "Command2" << int(Qt::Key_Return) << ctrl;
        QTest::newRow("\"Fenster schließen\"") << "Command8" << int(Qt::Key_Enter) << keypad;
    }

    void ctrlEnterCalculatesWhereverTheFocusIs() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        test::Type(w.Frame2->Text1, QStringLiteral("2500"));
        auto* target = w.findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.Frame2->Label4->Result(), QStringLiteral("2100,84"));
        QVERIFY(!w.Frame2->isHidden());
    }

    // A click into a field the program filled selects its text, as Tab
    // does; once the user has edited it, a click places the caret.
    void clickIntoAFieldTheProgramFilledSelectsIt() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        QLineEdit* price = w.Frame2->Text1;
        QLineEdit* rate = w.Frame2->Text2;
        QTest::mouseClick(rate, Qt::LeftButton, {}, rate->rect().center());
        QCOMPARE(rate->selectedText(), QStringLiteral("19"));
        QTest::mouseClick(price, Qt::LeftButton, {}, price->rect().center());
        QCOMPARE(price->selectedText(), QStringLiteral("0,00"));
        QTest::keyClicks(price, QStringLiteral("2500"));
        QCOMPARE(price->text(), QStringLiteral("2500"));

        // Edited: a click places the caret, and nothing is selected.
        rate->setFocus();
        QTest::mouseClick(price, Qt::LeftButton, {}, price->rect().center());
        QVERIFY(!price->hasSelectedText());

        // "Neu" fills it again.
        w.Frame2->Command13->click();
        rate->setFocus();
        QTest::mouseClick(price, Qt::LeftButton, {}, price->rect().center());
        QCOMPARE(price->selectedText(), QStringLiteral("0,00"));
    }

    // The home screen's percent signs are decoration: one picture, named by
    // the title, not 66 labels a review reads out one by one.
    void homeScreenIsOnePictureToAScreenReader() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        const QStringList told = ShownToScreenReader(QAccessible::queryAccessibleInterface(&w));
        QVERIFY2(!told.join(QLatin1Char('\n')).contains(QStringLiteral("\"%\"")),
                 qPrintable(told.join(QLatin1Char('\n'))));
        const QString picture = QStringLiteral("  %1 \"Quotello\" \"\" ").arg(int(QAccessible::Graphic));
        QCOMPARE(told.count(picture), 1);
        // The top row is told of as before.
        QVERIFY(
            told.contains(QStringLiteral("  %1 \"Nettopreis\" \"\" focusable focused ").arg(int(QAccessible::Button))));
    }

    void closingAPanelLeavesTheFocusOnTheTopRow() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        w.Command2->click();
        w.Frame3->Command7->setFocus();
        QTest::keyClick(w.Frame3->Command7, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), w.Command2);
    }
};

QUOTELLO_UI_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
