// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a calculation along, and setting "Neu" back: copying one result or
// the whole calculation, with keys and menus; selecting a whole number with a
// double-click; Ctrl+Z right after "Neu".
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "announcer.h"
#include "testformats.h"
#include "uitest.h"

using namespace quotello::ui;

Q_DECLARE_METATYPE(quotello::NumberFormat)

namespace {

const QKeySequence kCopyAll(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

const QString kNetRows = QStringLiteral(
    "Kaufpreis:\t2500,00\tEuro\nMehrwertsteuersatz:\t19\t%\nNettopreis:\t2100,84\tEuro\nMehrwertsteuer:\t399,"
    "16\tEuro\n");

QString Said(const Form1& w) {
    return w.findChild<Announcer*>()->Message();
}

QString Plain() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data == nullptr ? QString() : data->text();
}

// Opens the control's context menu as the Menu key does, and returns its
// entries; chooses the one that starts with `choose`, if given, else closes
// the menu.
QStringList UseMenu(QWidget* control, const QString& choose = QString()) {
    QStringList entries;
    QTimer::singleShot(0, control, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        // Each entry as the menu shows it, with its keys after a tab.
        for (const QAction* a : menu->actions()) {
            const QKeySequence keys = a->shortcut();
            entries << (keys.isEmpty() ? a->text()
                                       : a->text() + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
        }
        for (QAction* a : menu->actions()) {
            if (!choose.isEmpty() && a->text().startsWith(choose)) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    const QPoint at = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    return entries;
}

using test::Type;

// The window, active, with the net price calculated for `price`.
void ShowNetPriceFor(Form1& w, const QString& price) {
    QVERIFY(test::ShowActive(w));
    test::Open<NetPricePanel>(w);
    Type(w.Frame2->Text1, price);
    w.Frame2->Command5->click();
}

}  // namespace

class TakeAlong : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copiesTheCalculationAsTextAndTable() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ShowNetPriceFor(w, QStringLiteral("2500"));
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(w.Frame2->Text2, kCopyAll);
        QCOMPARE(Plain(), kNetRows);
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        QVERIFY2(html.contains(QStringLiteral("<tr><td>Nettopreis:</td><td>2100,84</td><td>Euro</td></tr>")),
                 qPrintable(html));
        QCOMPARE(Said(w), QStringLiteral("Rechnung kopiert."));
    }

    // Results that no longer belong to the inputs are never copied.
    void copyingCalculatesAnEditedInputFirst() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ShowNetPriceFor(w, QStringLiteral("1190"));
        Type(w.Frame2->Text1, QStringLiteral("2500"));
        QSignalSpy said(w.findChild<Announcer*>(), &Announcer::Said);
        QTest::keySequence(w.Frame2->Text1, kCopyAll);
        QCOMPARE(w.Frame2->Label4->Result(), QStringLiteral("2100,84"));
        QCOMPARE(Plain(), kNetRows);
        // One announcement says both, the results once, then the copy.
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toString(),
                 QStringLiteral("Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro. Rechnung kopiert."));
    }

    // Inputs are copied as the numbers the calculation read, written plainly
    // in the format's own way, whatever way they were typed.
    void copiedInputsAreNumbers_data() {
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("copied");
        QTest::newRow("comma format: typographic minus, groups, no cents")
            << test::German() << QStringLiteral("3.000,-") << QStringLiteral("\u2212450")
            << QStringLiteral("Bruttogehalt:\t3000,00\tEuro\nLohnsteuer:\t-450,00\tEuro\t-15,00\t%\n");
        QTest::newRow("French groups typed as a space")
            << quotello::formats::kFrance << QStringLiteral("3 000,00") << QStringLiteral("1,5e2 €")
            << QStringLiteral("Bruttogehalt:\t3000,00\tEuro\nLohnsteuer:\t150,00\tEuro\t5,00\t%\n");
        QTest::newRow("point format, Swiss apostrophe")
            << quotello::formats::kSwitzerland << QStringLiteral("3'000.00") << QStringLiteral("-450.50")
            << QStringLiteral("Bruttogehalt:\t3000.00\tEuro\nLohnsteuer:\t-450.50\tEuro\t-15.02\t%\n");
    }
    void copiedInputsAreNumbers() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(QString, gross);
        QFETCH(QString, deduction);
        QFETCH(QString, copied);
        Form1 w(format);
        QVERIFY(test::ShowActive(w));
        test::Open<SalaryPanel>(w);
        // Set rather than typed: the test's keyboard types ASCII only.
        w.Frame3->Text3->setText(gross);
        w.Frame3->Deductions[0]->setText(deduction);
        QTest::keySequence(w.Frame3->Text3, kCopyAll);
        QVERIFY2(Plain().startsWith(copied), qPrintable(Plain()));
        // One row for each row of the panel, the remainder with its share.
        QCOMPARE(Plain().count(QLatin1Char('\n')), 10);
        QVERIFY2(Plain().contains(QStringLiteral("\nEs verbleiben:\t")), qPrintable(Plain()));
        // The fields keep what the user typed.
        QCOMPARE(w.Frame3->Deductions[0]->text(), deduction);
    }

    // The calculator's keys work wherever the focus is while it is open,
    // the top row included, however it was opened; elsewhere they do
    // nothing.
    void keysBelongToTheWindow_data() {
        QTest::addColumn<bool>("salary");
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("net price, clicked") << false << false;
        QTest::newRow("net price, Space") << false << true;
        QTest::newRow("salary, clicked") << true << false;
        QTest::newRow("salary, Space") << true << true;
    }
    void keysBelongToTheWindow() {
        QFETCH(bool, salary);
        QFETCH(bool, bySpace);
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        CaptionButton* top = salary ? w.Command2 : w.Command1;
        QGuiApplication::clipboard()->clear();
        top->setFocus();
        QTest::keySequence(top, kCopyAll);
        QCOMPARE(Plain(), QString());  // the home screen has nothing to copy

        if (bySpace) {
            QTest::keyClick(top, Qt::Key_Space);
        } else {
            QTest::mouseClick(top, Qt::LeftButton);
        }
        CalculatorPanel* panel = salary ? static_cast<CalculatorPanel*>(w.Frame3) : w.Frame2;
        QVERIFY(panel->isVisible());
        // Opening put the focus into the first field; the keys work from the
        // top row as well.
        top->setFocus();
        QLineEdit* first = salary ? w.Frame3->Text3 : w.Frame2->Text1;
        first->setText(QStringLiteral("2500"));
        QTest::keySequence(top, kCopyAll);
        QVERIFY2(Plain().contains(QStringLiteral("2500,00\tEuro")), qPrintable(Plain()));

        // Ctrl+Z right after "Neu", the focus still on the top row.
        (salary ? w.Frame3->Command3 : w.Frame2->Command13)->click();
        QCOMPARE(first->text(), QStringLiteral("0,00"));
        QCOMPARE(QApplication::focusWidget(), top);
        QTest::keySequence(top, QKeySequence::Undo);
        QCOMPARE(first->text(), QStringLiteral("2500"));

        // The instructions in front: nothing to copy.
        QGuiApplication::clipboard()->clear();
        w.Command12->click();
        QTest::keySequence(QApplication::focusWidget(), kCopyAll);
        QCOMPARE(Plain(), QString());
    }

    // A sighted user sees that it copied: a note in the strip above the
    // panel, that takes no focus, covers nothing and goes by itself.
    void copyShowsANoteForAMoment() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ShowNetPriceFor(w, QStringLiteral("2500"));
        w.Frame2->Command5->setFocus();
        test::SaveScreenshot(&w, QStringLiteral("copy-note-before.png"));
        QTest::keySequence(w.Frame2->Command5, kCopyAll);
        auto* note = w.findChild<QLabel*>(QStringLiteral("CopyNote"));
        QVERIFY(note != nullptr);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Rechnung kopiert."));
        test::SaveScreenshot(&w, QStringLiteral("copy-note-during.png"));
        QCOMPARE(QApplication::focusWidget(), w.Frame2->Command5);
        // Centred over the panel, between the top row and either panel.
        QVERIFY(qAbs(note->geometry().center().x() - w.Frame2->geometry().center().x()) <= 1);
        QVERIFY(note->geometry().top() > w.Command1->geometry().bottom());
        QVERIFY(note->geometry().bottom() < w.Frame3->geometry().top());
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) < note->contentsRect().width());
        QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 5000);
        test::SaveScreenshot(&w, QStringLiteral("copy-note-after.png"));
        // Closing the panel takes it along.
        QTest::keySequence(w.Frame2->Command5, kCopyAll);
        QVERIFY(note->isVisible());
        w.Frame2->Command8->click();
        QVERIFY(!note->isVisible());
        // So does switching to the other calculator: the note spoke of a
        // calculation no longer in front.
        ShowNetPriceFor(w, QStringLiteral("2500"));
        QTest::keySequence(w.Frame2->Command5, kCopyAll);
        QVERIFY(note->isVisible());
        w.Command2->click();
        QVERIFY(!w.Frame3->isHidden());
        QVERIFY(!note->isVisible());
    }

    // The keypad's decimal key is the format's separator, whatever the
    // layout puts on it.
    void keypadDecimalKeyTypesTheSeparator_data() {
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("comma format, point key (US layout)") << test::German() << int(Qt::Key_Period) << "12,5";
        QTest::newRow("comma format, comma key (German layout)") << test::German() << int(Qt::Key_Comma) << "12,5";
        QTest::newRow("point format, comma key") << quotello::formats::kSwitzerland << int(Qt::Key_Comma) << "12.5";
    }
    void keypadDecimalKeyTypesTheSeparator() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(int, key);
        QFETCH(QString, typed);
        Form1 w(format);
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        QLineEdit* price = w.Frame2->Text1;
        price->clear();
        price->setFocus();
        QTest::keyClicks(price, QStringLiteral("12"));
        QTest::keyClick(price, Qt::Key(key), Qt::KeypadModifier);
        QTest::keyClick(price, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(price->text(), typed);
        // The main keyboard's point stays a point.
        QTest::keyClick(price, Qt::Key_Period);
        QCOMPARE(price->text(), typed + QLatin1Char('.'));
    }

    // Assistive tools and automation set a field's text through the
    // accessibility interface: the same limit holds, and it is an edit.
    void textSetFromOutsideIsAnEdit() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        QLineEdit* price = w.Frame2->Text1;
        price->setText(QStringLiteral("2500"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(price);
        QVERIFY(a != nullptr && a->editableTextInterface() != nullptr);
        bool answered = false;
        const test::BoxSeen box = test::AnswerBox(
            [&] {
                a->editableTextInterface()->replaceText(0, 4, QString(1001, QLatin1Char('1')));
                QTRY_VERIFY(answered);
            },
            [&answered](QMessageBox*) { answered = true; });
        QVERIFY(box.text.contains(QStringLiteral("wäre 1.001 Zeichen lang")));
        QCOMPARE(price->text(), QStringLiteral("2500"));
        answered = false;
        const test::BoxSeen byValue = test::AnswerBox(
            [&] {
                a->setText(QAccessible::Value, QString(1001, QLatin1Char('1')));
                QTRY_VERIFY(answered);
            },
            [&answered](QMessageBox*) { answered = true; });
        QVERIFY(byValue.seen);
        QCOMPARE(price->text(), QStringLiteral("2500"));

        // A text set so ends "Neu"'s undo, as typing does.
        w.Frame2->Command13->click();
        a->setText(QAccessible::Value, QStringLiteral("77"));
        QCOMPARE(price->text(), QStringLiteral("77"));
        QVERIFY(!w.Frame2->UndoReset());
        QCOMPARE(price->text(), QStringLiteral("77"));
    }

    void refusedInputCopiesNothing() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<SalaryPanel>(w);
        Type(w.Frame3->Deductions[2], QStringLiteral("12.50"));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        const test::BoxSeen box = test::AnswerBox([&] { QTest::keySequence(w.Frame3->Text3, kCopyAll); });
        QVERIFY(box.seen);
        QVERIFY2(box.text.startsWith(QStringLiteral("„12.50“ ist kein gültiger Betrag im Feld „Rentenversicherung“.")),
                 qPrintable(box.text));
        QCOMPARE(Plain(), QStringLiteral("vorher"));
        QCOMPARE(w.Frame3->Label47->Result(), QStringLiteral("0,00"));
    }

    // Every result has both entries, whether it fits its box or not; so
    // has the panel's background.
    void menusCopyAResultOrTheCalculation() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ShowNetPriceFor(w, QStringLiteral("2500"));
        const QStringList entries = UseMenu(w.Frame2->Label5, QStringLiteral("&Kopieren"));
        QCOMPARE(entries.size(), 2);
        QVERIFY2(entries[0].startsWith(QStringLiteral("&Kopieren\t")), qPrintable(entries[0]));
        QVERIFY2(entries[1].startsWith(QStringLiteral("&Rechnung kopieren\t")), qPrintable(entries[1]));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("399,16"));

        UseMenu(w.Frame2->Label4, QStringLiteral("&Rechnung kopieren"));
        QCOMPARE(Plain(), kNetRows);

        QGuiApplication::clipboard()->clear();
        const QStringList background = UseMenu(w.Frame2, QStringLiteral("&Rechnung kopieren"));
        QCOMPARE(background.size(), 2);
        QCOMPARE(Plain(), kNetRows);
    }

    // The panel's own menu calculates too, and shows the key that does.
    void panelMenuCalculates() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        Type(w.Frame2->Text1, QStringLiteral("2500"));
        const QStringList entries = UseMenu(w.Frame2, QStringLiteral("&Berechnen"));
        QCOMPARE(entries.value(0), QStringLiteral("&Berechnen\t") +
                                       QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
        QCOMPARE(w.Frame2->Label4->Result(), QStringLiteral("2100,84"));
    }

    void ctrlCCopiesAFocusedResultWhole() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ShowNetPriceFor(w, QStringLiteral("2500"));
        QTest::mouseClick(w.Frame2->Label4, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.Frame2->Label4);
        QTest::keySequence(w.Frame2->Label4, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2100,84"));
    }

    void doubleClickSelectsTheWholeNumber() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        w.Frame2->Text1->setText(QStringLiteral(" 2.500,00 €"));
        // On the "500" of "2.500,00", right-aligned in the field.
        QLineEdit* field = w.Frame2->Text1;
        const int x = field->width() - 4 - field->fontMetrics().horizontalAdvance(QStringLiteral("00,00 €"));
        QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
        QCOMPARE(field->selectedText(), QStringLiteral("2.500,00"));

        w.Frame2->Command5->click();
        QTest::mouseDClick(w.Frame2->Label4, Qt::LeftButton, {},
                           QPoint(w.Frame2->Label4->width() - 3, w.Frame2->Label4->height() / 2));
        QCOMPARE(w.Frame2->Label4->selectedText(), QStringLiteral("2100,84"));
    }

    void undoBringsBackWhatNeuCleared_data() {
        QTest::addColumn<bool>("salary");
        QTest::newRow("net price") << false;
        QTest::newRow("salary") << true;
    }
    void undoBringsBackWhatNeuCleared() {
        QFETCH(bool, salary);
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        (salary ? w.Command2 : w.Command1)->click();
        CalculatorPanel* panel = salary ? static_cast<CalculatorPanel*>(w.Frame3) : w.Frame2;
        const QList<QLineEdit*> inputs = panel->findChildren<QLineEdit*>();
        const QList<ResultLabel*> results = panel->findChildren<ResultLabel*>();
        const auto texts = [&] {
            QStringList t;
            for (const QLineEdit* i : inputs) t << i->text();
            for (const ResultLabel* r : results) t << r->Result();
            return t;
        };
        for (qsizetype i = 0; i < inputs.size(); ++i) Type(inputs[i], QString::number(900 - 100 * i));
        (salary ? w.Frame3->Command6 : w.Frame2->Command5)->click();
        // One field typed in after calculating: it comes back as typed.
        Type(inputs[0], QStringLiteral("5000"));
        const QStringList before = texts();

        QPushButton* reset = salary ? w.Frame3->Command3 : w.Frame2->Command13;
        reset->setFocus();
        QTest::keyClick(reset, Qt::Key_Space);
        QVERIFY(texts() != before);
        QTest::keySequence(reset, QKeySequence::Undo);
        QCOMPARE(texts(), before);
        QCOMPARE(Said(w), QStringLiteral("„Neu“ rückgängig gemacht: alle Felder wie zuvor."));
        // The results still belong to the older inputs: a copy calculates.
        QTest::keySequence(reset, kCopyAll);
        const QStringList calculated = texts();
        QVERIFY(calculated != before);

        // Ctrl+Z in a field, right after "Neu", is the panel's ...
        QTest::keyClick(reset, Qt::Key_Space);
        inputs[0]->setFocus();
        QTest::keySequence(inputs[0], QKeySequence::Undo);
        QCOMPARE(texts(), calculated);
        // ... and once the user types, the field's own.
        QTest::keyClick(reset, Qt::Key_Space);
        QTest::keyClick(inputs[1], Qt::Key_End);
        QTest::keyClicks(inputs[1], QStringLiteral("7"));
        QTest::keySequence(inputs[1], QKeySequence::Undo);
        QVERIFY2(!inputs[1]->text().endsWith(QLatin1Char('7')), qPrintable(inputs[1]->text()));
        QCOMPARE(inputs[0]->text(), QStringLiteral("0,00"));
    }
};

QUOTELLO_UI_TEST_MAIN(TakeAlong)
#include "tst_takealong.moc"
