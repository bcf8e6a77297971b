// SPDX-License-Identifier: GPL-3.0-or-later
// Both calculators used through the window as a person uses them: typing,
// clicking, reading results, and what happens on bad input. Also what a
// screen reader gets.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include "announcer.h"
#include "inputfield.h"
#include "keys.h"
#include "messages.h"
#include "testformats.h"
#include "uitest.h"
#include "utf8.h"

// Drives a Form1 window in the way a user would and compares what its two calculator panels,
// message boxes and accessibility interfaces show with fixed expectations. A typical test builds a
// window for one number format, opens a panel through its button, fills fields, presses calculate
// and reads texts back through the helpers at the top. Tests that expect a message wrap the
// triggering step in test::AnswerBox, which hands back what the box showed. The tests share no
// window, but they do share the clipboard, the default locale and the list of recorded
// announcements, so each test sets or clears what it reads. The metatype declaration lets number
// formats travel through the data tables, and it has to stand outside the namespaces.
Q_DECLARE_METATYPE(quotello::NumberFormat)

using namespace quotello::ui;

namespace {

// The message for a field's text, as the window shows it.
QString Message(const char* field, quotello::Unit unit, const char* text, quotello::Problem problem,
                const quotello::NumberFormat& format) {
    // The message is built outside Qt, so TextOf turns it into a QString. The format decides which
    // separators its examples use, which lets tests check the wording without opening a window.
    return quotello::ui::TextOf(quotello::InputErrorMessage(field, unit, text, problem, format));
}

using test::Type;

// Puts the text into the field as a paste from another program does:
// through the clipboard and Ctrl+V, over whatever the field held.
void Paste(QLineEdit* field, const QString& text) {
    // The clipboard is shared by the whole application, so whatever an earlier test left there is
    // replaced here before the shortcut is sent.
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    // With the old text selected, the paste replaces it. This matters for length limits: 1001
    // characters over "2500" make a text of 1001, whereas inserting them beside it would make
    // 1005.
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

// Lists a whole salary panel in a fixed order: the gross, eight deductions, eight shares, then the
// remaining amount and its percentage, 19 texts in all. Callers cut it by position, so entries 0
// to 8 are inputs and entries from 9 on are results; a change of order breaks them.
QStringList SalaryTexts(const SalaryPanel& p) {
    QStringList texts{p.Text3->text()};
    for (auto* d : p.Deductions) texts << d->text();
    // Result() is read instead of text() because a label may draw a long figure shortened with an
    // ellipsis, while Result() still gives the whole figure.
    for (auto* s : p.Shares) texts << s->Result();
    return texts << p.Label47->Result() << p.Label49->Result();
}

// Order: price, rate, net price, VAT. Tests compare all four at once, so an input that was
// rewritten by a calculation shows up as well as a wrong result.
QStringList NetTexts(const NetPricePanel& p) {
    return {p.Text1->text(), p.Text2->text(), p.Label4->Result(), p.Label5->Result()};
}

// What the accessibility layer tells a screen reader to speak unprompted:
// announcements where Qt has them, and objects in the notification role that
// come into view, by name.
QStringList g_told;
// Has to be a plain function, since QAccessible takes a bare function pointer as its update
// handler. That is why what it hears goes into a list at namespace scope and not into the test
// object.
void RecordTold(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The announcement event exists from Qt 6.8 on, so older versions compile without this branch
    // and are covered by the notification objects below.
    if (event->type() == QAccessible::Announcement) {
        auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        // Polite: it waits for what the user's own keys made it say.
        if (announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite) {
            // An announcement of another politeness is dropped here, so a test waiting for its
            // text fails instead of passing with the wrong urgency.
            g_told << announcement->message();
        }
        return;
    }
#endif
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* a = event->accessibleInterface();
        // An event's object may have no accessible interface, hence the null check. Objects of
        // other roles also raise show events when a panel opens, and without the role check they
        // would mix into the list.
        if (a != nullptr && a->role() == QAccessible::Notification) g_told << a->text(QAccessible::Name);
    }
}

// The separators of a few locales, as Qt reports them, as values.
using quotello::formats::kEgypt;
using quotello::formats::kFrance;
using quotello::formats::kSwitzerland;

}  // namespace

// QTest finds the private slots through the meta-object and runs them one by one. A slot whose
// name ends in _data is not a test itself: it fills the table for the slot of the same name, which
// then runs once per row.
class TestCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this once before the other tests. A fixed German default makes the run
    // independent of the machine's settings, and it exposes text that is formatted by the default
    // locale instead of by the format given to the window.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Each row must supply its values in the order of the columns, since QTest matches them by
    // position and type. String literals are taken as UTF-8 and stored as QString.
    void netPrice_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("vat");
        QTest::newRow("119 at 19") << "119,00"
                                   << "19"
                                   << "100,00"
                                   << "19,00";
        // 10 / 1.19 is 8.4034, shown as 8,40, and the VAT is the remaining 1.5966, shown as 1,60.
        // The two rounded figures still add up to the price.
        QTest::newRow("10 at 19") << "10,00"
                                  << "19"
                                  << "8,40"
                                  << "1,60";
        // 2500 / 1.19 is 2100.8403, and the VAT is 399.1597, shown as 399,16.
        QTest::newRow("2500 at 19, vat from the unrounded net") << "2500"
                                                                << "19"
                                                                << "2100,84"
                                                                << "399,16";
        // 100 / 1.07 is 93.4579, which leaves 6.5421. With the preset of 19 still in force the net
        // price would be 84,03, so the row shows that the typed rate is the one used.
        QTest::newRow("rate typed over the preset") << "100"
                                                    << "7"
                                                    << "93,46"
                                                    << "6,54";
        QTest::newRow("rate zero") << "50"
                                   << "0"
                                   << "50,00"
                                   << "0,00";
        // Calculating on an untouched panel gives zeros and opens no message: a price of zero is
        // valid, unlike a gross salary typed as zero.
        QTest::newRow("initial state") << "0,00"
                                       << "19"
                                       << "0,00"
                                       << "0,00";
        // The sign carries through to both results: -119 / 1.19 is -100, leaving a VAT of -19.
        QTest::newRow("negative price") << "-119"
                                        << "19"
                                        << "-100,00"
                                        << "-19,00";
    }

    // Follows one row through the panel's whole cycle: preset, typing, calculating twice, reset.
    void netPrice() {
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, net);
        QFETCH(QString, vat);
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        NetPricePanel& p = *w.Frame2;
        // A new panel starts with a rate of 19 and zeros elsewhere. The comparison after the reset
        // relies on knowing this starting point.
        QCOMPARE(NetTexts(p), (QStringList{"0,00", "19", "0,00", "0,00"}));
        Type(p.Text1, price);
        Type(p.Text2, rate);
        // Typing alone changes no result.
        QCOMPARE(p.Label4->text(), QStringLiteral("0,00"));
        QTest::mouseClick(p.Command5, Qt::LeftButton);
        QCOMPARE(p.Label4->text(), net);
        QCOMPARE(p.Label5->text(), vat);
        // A second press must give the same figures. It would not if the calculation wrote a
        // result back into an input or started from its own earlier output.
        QTest::mouseClick(p.Command5, Qt::LeftButton);
        QCOMPARE(p.Label4->text(), net);
        QCOMPARE(p.Label5->text(), vat);

        QTest::mouseClick(p.Command13, Qt::LeftButton);
        // The reset clears the price and both results but keeps the rate, so a rate typed over the
        // preset, such as 7, is still there for the next price.
        QCOMPARE(NetTexts(p), (QStringList{"0,00", rate, "0,00", "0,00"}));
    }

    void netPriceButtonsWorkUnderTheHelp() {
        Form1 w(test::German());
        w.Command1->click();
        NetPricePanel& p = *w.Frame2;
        p.Text1->setText(QStringLiteral("119"));
        p.Command14->click();
        // click() does nothing on a disabled button, so the result below proves that calculating
        // stays enabled after Command14 has been pressed. It also needs no visible window, unlike
        // a simulated mouse click at a position that something may cover.
        p.Command5->click();
        p.Command15->click();
        QCOMPARE(p.Label4->text(), QStringLiteral("100,00"));
    }

    // Checks one full payslip. Each share is the deduction divided by the gross: 321,09 of 2345,67
    // is 13.689 %, shown as 13,69. The deductions sum to 937,27, which leaves 1408,40 or 60,04 %.
    void salaryPayslip() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        SalaryPanel& p = *w.Frame3;
        Type(p.Text3, QStringLiteral("2345,67"));
        const QStringList deductions{"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"};
        for (int k = 0; k < 8; ++k) Type(p.Deductions[k], deductions[k]);
        QTest::mouseClick(p.Command6, Qt::LeftButton);
        // Skips the nine inputs, so the list holds the eight shares, then the remaining amount and
        // its percentage.
        QCOMPARE(SalaryTexts(p).mid(9),
                 (QStringList{"13,69", "8,15", "9,75", "3,25", "1,00", "1,23", "0,75", "2,13", "1408,40", "60,04"}));
        // The inputs must read exactly as typed afterwards: "50" stays "50" and is not rewritten
        // as "50,00".
        QCOMPARE(SalaryTexts(p).mid(0, 9), QStringList{"2345,67"} + deductions);
    }

    // Calculating with the gross left untouched puts 0,01 in its place, so the shares can be
    // divided. With no deductions all of that cent remains, hence 0,01 and 100,00 %.
    void salaryZeroGuardAndReset() {
        Form1 w(test::German());
        w.Command2->click();
        SalaryPanel& p = *w.Frame3;
        p.Command6->click();
        QCOMPARE(p.Text3->text(), QStringLiteral("0,01"));
        QCOMPARE(p.Label47->text(), QStringLiteral("0,01"));
        QCOMPARE(p.Label49->text(), QStringLiteral("100,00"));
        // Gives the reset something to clear besides the gross, which the calculation above has
        // already changed to 0,01.
        p.Deductions[2]->setText(QStringLiteral("5"));
        p.Command3->click();
        // 19 is the length of the list from SalaryTexts: one gross, eight deductions, eight shares
        // and two remainders. A field added to the panel changes this number.
        QCOMPARE(SalaryTexts(p), QStringList(19, QStringLiteral("0,00")));
    }

    // salary picks the panel, field is the object name of the input to spoil, and saying is a part
    // of the message that must appear. The field name has to belong to a line edit in the window,
    // since the lookup's result is used at once.
    void badInput_data() {
        QTest::addColumn<bool>("salary");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("saying");
        QTest::newRow("english decimal point in the price") << false << "Text1"
                                                            << "12.50"
                                                            << "„12.50“ ist kein gültiger Betrag im Feld „Kaufpreis“";
        QTest::newRow("empty price") << false << "Text1"
                                     << ""
                                     << "Das Feld „Kaufpreis“ ist leer";
        QTest::newRow("letters in the rate") << false << "Text2"
                                             << "neunzehn"
                                             << "kein gültiger Prozentsatz im Feld „Mehrwertsteuersatz“";
        QTest::newRow("lone sign in a deduction") << true << "Text7"
                                                  << "-"
                                                  << "im Feld „Arbeitslosenversicherung“";
        // 1 << 20 is 1048576 digits. Set by the program, the text is not turned away for its
        // length as a paste would be, so the calculation meets it and reports the value as too
        // large.
        QTest::newRow("megabyte of digits set into the field")
            << true << "Text11" << QString(1 << 20, QLatin1Char('7')) << "zu groß, um damit zu rechnen";
        // These are the digits one and two in Arabic-Indic script. Unicode counts them as digits,
        // but the fields accept no such number.
        QTest::newRow("arabic-indic digits")
            << true << "Text4" << QString::fromUtf16(u"\u0661\u0662") << "kein gültiger Betrag";
        // The invisible right-to-left override in front makes the text invalid, even though the
        // "12,50" after it would be a proper amount.
        QTest::newRow("right-to-left text")
            << false << "Text1" << QString::fromUtf16(u"\u202E12,50") << "kein gültiger Betrag";
        // A field accepts its own unit but not the other's: "19 %" is a valid rate and "2.500,00
        // €" a valid price in the paste tests, while "19 €" as a rate is refused.
        QTest::newRow("unit of the other field") << false << "Text2"
                                                 << "19 €"
                                                 << "kein gültiger Prozentsatz";
    }

    // Checks that a refused calculation changes nothing and puts the user back where the mistake
    // is: the message appears, the texts stay, and the spoiled field has the focus with its
    // content selected.
    void badInput() {
        QFETCH(bool, salary);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, saying);
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        (salary ? w.Command2 : w.Command1)->click();
        // The lookup goes by object name through the whole window, so one data table can serve
        // both panels.
        auto* edit = w.findChild<QLineEdit*>(field);
        edit->setText(text);
        auto texts = [&] { return salary ? SalaryTexts(*w.Frame3) : NetTexts(*w.Frame2); };
        // Taken after the bad text is in place. Equality later therefore means that neither the
        // results nor the faulty input itself was touched.
        const QStringList before = texts();
        QPushButton* calculate = salary ? w.Frame3->Command6 : w.Frame2->Command5;
        // AnswerBox runs the click and deals with the box it opens. A message box waits for an
        // answer, so a bare click here could hold up the test.
        const test::BoxSeen box = test::AnswerBox([&] { QTest::mouseClick(calculate, Qt::LeftButton); });
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Quotello"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The window's face, not whatever the system's default is.
        QCOMPARE(box.fontFamily, QStringLiteral("Liberation Sans"));
        // The failure output is cut to 300 characters, so that a message repeating a huge input
        // cannot flood the log.
        QVERIFY2(box.text.contains(saying), qPrintable(box.text.left(300)));
        // Matters for the row with a million digits: the message may not carry the input along, or
        // the box would outgrow the screen.
        QVERIFY(box.text.size() < 1000);
        QCOMPARE(texts(), before);
        QCOMPARE(w.focusWidget(), edit);
        // With everything selected, the next key typed replaces the bad text. For the empty field
        // both sides are empty, so the comparison holds there too.
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // Every row is input that must be accepted as it stands, with no message. Results are written
    // in the row's own format, so each row also fixes the decimal separator of the output.
    void pastedAndTypedAsPeopleDo_data() {
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("vat");
        const quotello::NumberFormat german = test::German();
        // The line break stays in the field's text, as the test compares it after pasting, and is
        // passed over when the number is read.
        QTest::newRow("price with a line break, as a spreadsheet copies it") << german << "2500\n"
                                                                             << "19"
                                                                             << "2100,84"
                                                                             << "399,16";
        QTest::newRow("price with CR LF and a tab") << german << "\t2500\r\n"
                                                    << "19"
                                                    << "2100,84"
                                                    << "399,16";
        QTest::newRow("price with the euro sign") << german << "2.500,00 €"
                                                  << "19"
                                                  << "2100,84"
                                                  << "399,16";
        QTest::newRow("price with EUR") << german << "2.500,00 EUR"
                                        << "19"
                                        << "2100,84"
                                        << "399,16";
        QTest::newRow("rate with the percent sign") << german << "119"
                                                    << "19 %"
                                                    << "100,00"
                                                    << "19,00";
        // U+2212 is the minus sign that word processors use in place of the hyphen from the
        // keyboard. Both have to mean the same: -119 / 1.19 is -100.
        QTest::newRow("typographic minus") << german << QString::fromUtf16(u"\u2212119") << "19"
                                           << "-100,00"
                                           << "-19,00";
        QTest::newRow("fr_FR: digit groups typed with a space") << kFrance << "2 500,00"
                                                                << "19"
                                                                << "2100,84"
                                                                << "399,16";
        // Groups are accepted in the input but not written in the output: 2'500.00 goes in and
        // 2100.84 comes out, without an apostrophe.
        QTest::newRow("de_CH: digit groups typed with an apostrophe") << kSwitzerland << "2'500.00"
                                                                      << "19"
                                                                      << "2100.84"
                                                                      << "399.16";
        // Input and output differ on purpose: a period is read as the decimal point, while the
        // results use the format's own separator, U+066B.
        QTest::newRow("ar_EG: decimal point typed as a period")
            << kEgypt << "119.00"
            << "19" << QString::fromUtf16(u"100\u066B00") << QString::fromUtf16(u"19\u066B00");
        // As long as a field takes: none of it is cut, or it would read as 0.
        QTest::newRow("1000 characters, none of them cut")
            << german << QString(999, QLatin1Char('0')) + QLatin1Char('5') << "19"
            << "4,20"
            << "0,80";
    }

    // Pastes price and rate, calculates, and expects the results with no message and with both
    // inputs still exactly as pasted.
    void pastedAndTypedAsPeopleDo() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, net);
        QFETCH(QString, vat);
        Form1 w(format);
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        NetPricePanel& p = *w.Frame2;
        Paste(p.Text1, price);
        // Separates two causes of failure: if the field had altered or refused the paste, it shows
        // here and not later as a wrong result.
        QCOMPARE(p.Text1->text(), price);
        Paste(p.Text2, rate);
        // No box is expected, yet the click still runs inside AnswerBox. If one appears after all,
        // it is answered and its text is printed by the check below, instead of leaving the test
        // waiting.
        const test::BoxSeen box = test::AnswerBox([&] { QTest::mouseClick(p.Command5, Qt::LeftButton); });
        QVERIFY2(!box.seen, qPrintable(box.text));
        QCOMPARE(NetTexts(p), (QStringList{price, rate, net, vat}));
    }

    // The counts are grouped as the fields group numbers, whatever Qt's
    // default locale (German here) would write.
    void longTextIsRefusedWhole_data() {
        // The message is compared whole, including both counts, so the limit of 1.000 characters
        // is fixed here as well.
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("40000 characters pasted")
            << test::German() << QString(40000, QLatin1Char('7'))
            << "Der Text für das Feld „Kaufpreis“ wäre 40.000 Zeichen lang: zu lang für eine Zahl. Das Feld "
               "nimmt höchstens 1.000 Zeichen auf und behält, was es hatte.";
        // 1001 zeros have the value 0, so the refusal can come from the length alone. Together
        // with the accepted text of 1000 characters this pins down the exact limit.
        QTest::newRow("one character more than it holds")
            << test::German() << QString(1001, QLatin1Char('0'))
            << "Der Text für das Feld „Kaufpreis“ wäre 1.001 Zeichen lang: zu lang für eine Zahl. Das Feld "
               "nimmt höchstens 1.000 Zeichen auf und behält, was es hatte.";
        // Qt's default locale is German during the run, so "40,000" can come from nothing but the
        // format given to the window.
        QTest::newRow("fields in a point format")
            << quotello::formats::kUnitedStates << QString(40000, QLatin1Char('7'))
            << "Der Text für das Feld „Kaufpreis“ wäre 40,000 Zeichen lang: zu lang für eine Zahl. Das Feld "
               "nimmt höchstens 1,000 Zeichen auf und behält, was es hatte.";
    }

    // Tries the three ways a user can exceed the limit: the paste shortcut, one more typed key,
    // and the paste entry of the context menu. Each time the box must name the length and the
    // field must keep its old text, with nothing cut to fit.
    void longTextIsRefusedWhole() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        Form1 w(format);
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        QLineEdit* price = w.Frame2->Text1;
        price->setText(QStringLiteral("2500"));
        // Set by the answer callback once a box has been handled. The actions below wait for it,
        // and it has to go back to false before each further attempt, or the wait would end at
        // once.
        bool answered = false;
        const auto answer = [&answered](QMessageBox*) { answered = true; };
        const test::BoxSeen box = test::AnswerBox(
            [&] {
                Paste(price, pasted);
                // Keeps the event loop turning until the box has been answered, so AnswerBox does
                // not return before a box that opens after the key event. If the wait times out,
                // it leaves just this lambda, and the checks after it must catch that.
                QTRY_VERIFY(answered);
            },
            answer);
        QVERIFY(box.seen);
        QCOMPARE(box.text, message);
        // Paste selected the old text before pasting, so this also proves that a refused paste
        // does not delete the selection it was meant to replace.
        QCOMPARE(price->text(), QStringLiteral("2500"));
        // Typing past the end is refused alike, and what fits is taken.
        price->setText(QString(999, QLatin1Char('0')));
        price->setFocus();
        // Puts the caret behind the last zero without selecting anything, so the key typed next is
        // appended.
        price->end(false);
        QTest::keyClick(price, Qt::Key_5);
        // 999 zeros and a 5 make exactly 1000 characters, the most the field holds. The next key
        // is the first one too many.
        QCOMPARE(price->text().size(), 1000);
        answered = false;
        const test::BoxSeen typed = test::AnswerBox(
            [&] {
                QTest::keyClick(price, Qt::Key_5);
                QTRY_VERIFY(answered);
            },
            answer);
        // The separator comes from the row's format: "wäre 1.001 Zeichen lang" in German and "wäre
        // 1,001 Zeichen lang" in the United States format.
        QVERIFY(
            typed.text.contains(QStringLiteral("wäre 1") + TextOf(format.group) + QStringLiteral("001 Zeichen lang")));
        QCOMPARE(price->text(), QString(999, QLatin1Char('0')) + QLatin1Char('5'));
        // And "Einfügen" in the field's menu.
        price->setText(QStringLiteral("2500"));
        // As with the shortcut, the paste must replace the old text; otherwise the length in the
        // message would be 40004 instead of 40000.
        price->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        // A menu event from the keyboard opens the menu without the mouse press that would clear
        // the selection made above.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, price->rect().center(),
                                    price->mapToGlobal(price->rect().center()));
        QApplication::sendEvent(price, &menuEvent);
        // A line edit's context menu deletes itself after closing, so it is held by a guarded
        // pointer that turns null at that point. If no menu opened, the cast gives null and the
        // next check stops the test.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = PasteAction(menu);
        QVERIFY(paste != nullptr);
        answered = false;
        const test::BoxSeen fromMenu = test::AnswerBox(
            [&] {
                // Closed first, as when a person picks an entry. Qt puts off the deletion to the
                // event loop, so the action is still valid on the next line, but it must be
                // triggered before the wait below lets events run.
                menu->close();
                paste->trigger();
                QTRY_VERIFY(answered);
            },
            answer);
        QCOMPARE(fromMenu.text, message);
        QCOMPARE(price->text(), QStringLiteral("2500"));
    }

    void messagesRunLeftToRight_data() {
        QTest::addColumn<QString>("typed");
        // The rows mix right-to-left letters with digits, which would pull the whole sentence to
        // the right if its direction were taken from the quoted text.
        QTest::newRow("arabic") << QString::fromUtf16(u"مرحبا 12");
        QTest::newRow("hebrew") << QString::fromUtf16(u"שלום 12");
    }

    // Captures the message as an image and as copied text while the box is open, then compares the
    // first inked glyph with an opening quote drawn on its own.
    void messagesRunLeftToRight() {
        // Typed right-to-left text stays inside its quotes: the sentence
        // starts at the left with its opening quote, and a copy of the box
        // carries no invisible marks.
        QFETCH(QString, typed);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        w.Frame2->Text1->setText(typed);
        QImage shot;
        QFont font;
        QString copied;
        // The box is gone once AnswerBox returns, so the callback stores the picture, the font and
        // the copied text in variables outside it.
        test::AnswerBox([&] { w.Frame2->Command5->click(); },
                        [&](QMessageBox* box) {
                            QLabel* label = test::MessageLabel(box);
                            // A failed check inside the callback returns from the callback, not
                            // from the test. The image then stays null, and the check after
                            // AnswerBox ends the test.
                            QVERIFY(label != nullptr);
                            font = label->font();
                            shot = label->grab().toImage();
                            test::SaveScreenshot(box, QStringLiteral("error-box-%1.png").arg(QTest::currentDataTag()));
                            // What a copy of the whole text takes.
                            label->setSelection(0, static_cast<int>(label->text().size()));
                            copied = label->selectedText();
                        });
        QVERIFY(!shot.isNull());
        QVERIFY2(copied.contains(QStringLiteral("„") + typed + QStringLiteral("“ ist kein gültiger Betrag")),
                 qPrintable(copied));
        // These are the invisible direction marks and isolates of Unicode. Pasted into another
        // program they would travel along unseen, so the copied text may contain none of them,
        // however the box achieves its direction.
        for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C', u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
            QVERIFY2(!copied.contains(QChar(mark)), qPrintable(QString::number(mark, 16)));
        }
        // The first glyph of the first line, as inked: the columns from the
        // leftmost dark one up to the first blank column after it.
        const int lineHeight = QFontMetrics(font).lineSpacing();
        // Below half grey counts as ink. The paler pixels of smoothed glyph edges are ignored,
        // both here and in the comparison image.
        const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
        // Tells whether a column holds ink within the first line. The limit on the image height
        // keeps pixel() in range if the label is lower than one line.
        const auto inkedColumn = [&](int x) {
            for (int y = 0; y < lineHeight && y < shot.height(); ++y) {
                if (dark(x, y)) return true;
            }
            return false;
        };
        // If no column has ink, left runs to the image width and the position check further down
        // fails, so an empty picture cannot pass.
        int left = 0;
        while (left < shot.width() && !inkedColumn(left)) ++left;
        int right = left;
        while (right < shot.width() && inkedColumn(right)) ++right;
        // The opening quote drawn alone in the same face, for comparison.
        QImage quote(lineHeight * 2, lineHeight, QImage::Format_RGB32);
        // A new QImage has undefined content, so without this fill stray dark pixels could count
        // as part of the glyph.
        quote.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&quote);
            p.setFont(font);
            p.setPen(Qt::black);
            // Placing the baseline at the font's ascent puts the glyph at the same height as in
            // the first line of the label, so the tops of both rectangles can be compared
            // directly. The horizontal offset leaves room on the left and does not matter, as the
            // comparison uses width, height and top.
            p.drawText(QPointF(lineHeight / 2.0, QFontMetrics(font).ascent()), QStringLiteral("„"));
        }
        // Starts as a null rectangle and grows by one pixel at a time. Uniting a null rectangle
        // with another gives the other, so the result is the tight box around the ink.
        QRect expected;
        for (int y = 0; y < quote.height(); ++y) {
            for (int x = 0; x < quote.width(); ++x) {
                if (qGray(quote.pixel(x, y)) < 128) expected |= QRect(x, y, 1, 1);
            }
        }
        QRect found;
        for (int y = 0; y < lineHeight && y < shot.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (dark(x, y)) found |= QRect(x, y, 1, 1);
            }
        }
        // A sentence laid out from the right would start with its ink far from the left edge. Two
        // pixels allow for the blank space that a glyph carries on its left side.
        QVERIFY2(left <= 2, qPrintable(QStringLiteral("the first line starts at x = %1").arg(left)));
        // „ sits low on the line, below the baseline: the same height and
        // place as drawn alone, within a pixel.
        QVERIFY2(qAbs(found.height() - expected.height()) <= 1 && qAbs(found.top() - expected.top()) <= 1 &&
                     qAbs(found.width() - expected.width()) <= 1,
                 qPrintable(QStringLiteral("first glyph %1x%2 at y %3, „ is %4x%5 at y %6")
                                .arg(found.width())
                                .arg(found.height())
                                .arg(found.top())
                                .arg(expected.width())
                                .arg(expected.height())
                                .arg(expected.top())));
    }

    // Each row pairs a typed text with the way the message must quote it. The expectations include
    // the closing quote mark, so a text that is cut or extended fails.
    void messagesQuoteTypedTextSafely_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("markup stays plain text") << "<b>12</b>"
                                                 << "„<b>12</b>“ ist kein gültiger Betrag";
        // U+202E would reverse the rest of the sentence, so the replacement character U+FFFD takes
        // its place. The x makes the text invalid even apart from the mark.
        QTest::newRow("right-to-left override is shown, not obeyed")
            << QString::fromUtf16(u"\u202E12,50x") << QString::fromUtf16(u"„\uFFFD12,50x“ ist kein gültiger Betrag");
        // A line break kept inside the quotes would look like a paragraph of the message, so it is
        // quoted as a blank.
        QTest::newRow("line breaks inside become blanks") << "12\n50"
                                                          << "„12 50“ ist kein gültiger Betrag";
        QTest::newRow("right-to-left text is quoted as typed")
            << QString::fromUtf16(u"\u0661\u0662") << QString::fromUtf16(u"„\u0661\u0662“ ist kein gültiger Betrag");
        // 39 letters and an emoji outside the BMP: the 40th character is
        // kept whole, never half a surrogate pair.
        QTest::newRow("cut between whole characters")
            << QString(39, QLatin1Char('x')) + QString::fromUtf16(u"\U0001F600\U0001F600")
            << QString(39, QLatin1Char('x')) + QString::fromUtf16(u"\U0001F600…“");
    }

    // Reads the box's text format as well as its words: with plain text, a typed <b> is shown as
    // characters and not obeyed as bold type.
    void messagesQuoteTypedTextSafely() {
        QFETCH(QString, typed);
        QFETCH(QString, quoted);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        w.Command1->click();
        w.Frame2->Text1->setText(typed);
        const test::BoxSeen box = test::AnswerBox([&] { w.Frame2->Command5->click(); });
        QVERIFY(box.seen);
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY2(box.text.contains(quoted), qPrintable(box.text));
        // The paragraphs stay apart.
        QVERIFY(box.text.contains(QStringLiteral(".\n\nBitte geben Sie einen Betrag ein")));
    }

    // field is the input that causes the problem and must be named. otherField supplies the value
    // that brings the problem about, so a message blaming the wrong one of the two fails.
    void messageNamesTheFieldThatCausesTheProblem_data() {
        QTest::addColumn<bool>("salary");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("otherField");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<QString>("message");
        // A rate of -99,999 leaves a divisor of 0.00001, so 1E+306 would become 1E+311, beyond the
        // largest double of about 1.8E+308. Both inputs are valid numbers; only their combination
        // fails.
        QTest::newRow("rate near -100 makes the net price too large")
            << false << "Text2"
            << "-99,999"
            << "Text1"
            << "1E+306"
            << "Mit dem Wert im Feld „Mehrwertsteuersatz“ wäre das Ergebnis zu groß, um es anzuzeigen.\n\n"
               "Bitte prüfen Sie die Eingabe.";
        // 5 / 1E-320 is 5E+320 and overflows. The gross is tiny but not zero, so this must be
        // reported as too large and not as a division by zero.
        QTest::newRow("tiny gross makes a share too large")
            << true << "Text3"
            << "1E-320"
            << "Text4"
            << "5"
            << "Mit dem Wert im Feld „Bruttogehalt“ wäre das Ergebnis zu groß, um es anzuzeigen.\n\n"
               "Bitte prüfen Sie die Eingabe.";
        // Each says what is wrong and nothing else: no hint on typing numbers.
        QTest::newRow("rate of -100 divides by zero")
            << false << "Text2"
            << "-100"
            << "Text1"
            << "119"
            << "Das Feld „Mehrwertsteuersatz“ darf nicht -100 % sein: Der Kaufpreis müsste durch null geteilt "
               "werden.";
        // A typed "0" is refused, whereas the untouched gross is replaced by 0,01. The two cases
        // have to stay apart.
        QTest::newRow("gross of zero divides by zero")
            << true << "Text3"
            << "0"
            << "Text4"
            << "5"
            << "Das Feld „Bruttogehalt“ darf nicht null sein: Die Anteile müssten durch null geteilt werden.";
        // Here the number itself cannot be held in a double, so the message names this field
        // without any calculation. The valid gross of 1000 rules out the division by zero as the
        // cause.
        QTest::newRow("number beyond a double")
            << true << "Text10"
            << "1E+999"
            << "Text3"
            << "1000"
            << "Die Zahl im Feld „Solidaritätszuschlag“ ist zu groß, um damit zu rechnen.\n\n"
               "Bitte prüfen Sie die Eingabe.";
    }

    void messageNamesTheFieldThatCausesTheProblem() {
        QFETCH(bool, salary);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, otherField);
        QFETCH(QString, otherText);
        QFETCH(QString, message);
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        (salary ? w.Command2 : w.Command1)->click();
        w.findChild<QLineEdit*>(field)->setText(text);
        w.findChild<QLineEdit*>(otherField)->setText(otherText);
        QPushButton* calculate = salary ? w.Frame3->Command6 : w.Frame2->Command5;
        const test::BoxSeen box = test::AnswerBox([&] { calculate->click(); });
        QCOMPARE(box.text, message);
        // The focus must land on the field that the message names, ready for correction.
        QCOMPARE(w.focusWidget(), w.findChild<QLineEdit*>(field));
    }

    // Each hint is compared word for word, since the sentence changes with the format: which
    // examples are given, which sign is called the decimal separator, and which signs may stand
    // between groups of three digits.
    void messagesGiveExamplesAKeyboardTypes_data() {
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<QString>("hint");
        QTest::newRow("de_DE") << test::German()
                               << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234,56“ oder „1.234,56“. Das "
                                  "Komma „,“ trennt die Nachkommastellen ab, der Punkt „.“ steht nur zwischen "
                                  "Dreiergruppen von Ziffern vor ihm. Ein negativer Betrag beginnt mit einem "
                                  "Minuszeichen, zum Beispiel „-12,50“.";
        // A blank for groups and a decimal comma: the point is read as a group too.
        QTest::newRow("fr_FR") << kFrance
                               << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234,56“, „1 234,56“ oder "
                                  "„1.234,56“. Das Komma „,“ trennt die Nachkommastellen ab, ein Leerzeichen oder der "
                                  "Punkt „.“ steht nur zwischen Dreiergruppen von Ziffern vor ihm. Ein negativer "
                                  "Betrag beginnt mit einem Minuszeichen, zum Beispiel „-12,50“.";
        QTest::newRow("de_AT") << quotello::formats::kAustria
                               << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234,56“, „1 234,56“ oder "
                                  "„1.234,56“. Das Komma „,“ trennt die Nachkommastellen ab, ein Leerzeichen oder der "
                                  "Punkt „.“ steht nur zwischen Dreiergruppen von Ziffern vor ihm. Ein negativer "
                                  "Betrag beginnt mit einem Minuszeichen, zum Beispiel „-12,50“.";
        // The point is the decimal separator here, so the hint must not offer it for groups as the
        // other European rows do.
        QTest::newRow("de_CH") << kSwitzerland
                               << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234.56“ oder „1'234.56“. Der "
                                  "Punkt „.“ trennt die Nachkommastellen ab, der Apostroph „'“ steht nur zwischen "
                                  "Dreiergruppen von Ziffern vor ihm. Ein negativer Betrag beginnt mit einem "
                                  "Minuszeichen, zum Beispiel „-12.50“.";
        // Without a group separator there is one example and no sentence about groups.
        QTest::newRow("no digit groups") << quotello::formats::kNoGrouping
                                         << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234,56“. Das Komma „,“ "
                                            "trennt die Nachkommastellen ab. Ein negativer Betrag beginnt mit einem "
                                            "Minuszeichen, zum Beispiel „-12,50“.";
        // The format's decimal separator U+066B is replaced by a period in the examples, while the
        // group sign U+00B7 is shown as it is. An example has to be something the reader can type
        // and the field then accepts.
        QTest::newRow("separators a keyboard does not type") << quotello::NumberFormat{"\u066B", "\u00B7"}
                                                             << QString::fromUtf16(
                                                                    u"Bitte geben Sie einen Betrag ein, zum Beispiel "
                                                                    u"„1234.56“ oder „1\u00B7234.56“. Der Punkt „.“ "
                                                                    u"trennt die Nachkommastellen ab, das Zeichen "
                                                                    u"„\u00B7“ steht nur zwischen Dreiergruppen von "
                                                                    u"Ziffern vor ihm. Ein negativer Betrag beginnt "
                                                                    u"mit einem Minuszeichen, zum Beispiel „-12.50“.");
    }

    void messagesGiveExamplesAKeyboardTypes() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(QString, hint);
        const QString text = Message("Kaufpreis", quotello::Unit::Euro, "x", quotello::Problem::NotANumber, format);
        // The first paragraph says what is wrong and the hint follows after a blank line. Taking
        // the sections from number 1 on yields the hint, including any further paragraph that
        // might creep in.
        QCOMPARE(text.section(QStringLiteral("\n\n"), 1), hint);
        const QString percentage =
            Message("Mehrwertsteuersatz", quotello::Unit::Percent, "x", quotello::Problem::NotANumber, format);
        QVERIFY2(percentage.endsWith(QStringLiteral("Ein negativer Prozentsatz beginnt mit einem Minuszeichen, zum "
                                                    "Beispiel „-5“.")),
                 qPrintable(percentage));
    }

    // Two shares too wide for their labels, one of them enormous, must still be readable, copyable
    // and in line with the rest of their row.
    void longResultsStayLegible() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        w.Command2->click();
        SalaryPanel& p = *w.Frame3;
        // The zero guard turns the gross into 0,01: a share of 3210900 %.
        p.Deductions[0]->setText(QStringLiteral("321,09"));
        // Divided by 0,01 and taken as a percentage, this becomes 1E+304: large enough to need
        // more than 300 digits, but still below the limit of a double, so it is shown and not
        // refused.
        p.Deductions[1]->setText(QStringLiteral("1E+300"));
        p.Command6->click();
        const QFont panelFont = p.font();
        for (ResultLabel* r : {p.Shares[0], p.Shares[1]}) {
            const QString full = r->Result();
            // The font may shrink to fit a long figure, but not below this size; beyond that the
            // text is shortened instead.
            QVERIFY(r->font().pixelSize() >= ResultLabel::kMinPixelSize);
            // Drawn short, but the whole of it is there to read and copy.
            QVERIFY2(QFontMetrics(r->font()).horizontalAdvance(r->text()) <= r->width(), qPrintable(r->text()));
            QCOMPARE(r->toolTip(), full);
            QCOMPARE(QAccessible::queryAccessibleInterface(r)->text(QAccessible::Value), full);
            // On the row's baseline: the box top plus the ascent of what is
            // drawn equals that of the panel's own font.
            QCOMPARE(r->contentsRect().top() + QFontMetrics(r->font()).ascent(), QFontMetrics(panelFont).ascent());
            r->setFocus(Qt::MouseFocusReason);
            // Nothing is selected beforehand, so this shows that the copy shortcut alone takes the
            // whole figure and not the shortened text on screen.
            QTest::keySequence(r, QKeySequence::Copy);
            QCOMPARE(QGuiApplication::clipboard()->text(), full);
        }
        QCOMPARE(p.Shares[0]->Result(), QStringLiteral("3210900,00"));
        QVERIFY(p.Shares[1]->text().endsWith(QStringLiteral("…")));
        // A one and 304 zeros, then two decimals. No double equals this power of ten exactly, so
        // the expected text also rules out stray digits from the binary value.
        QCOMPARE(p.Shares[1]->Result(), QStringLiteral("1") + QString(304, QLatin1Char('0')) + QStringLiteral(",00"));
    }

    // Walks through both panels, their resets and a help text, and after each step compares the
    // last thing a screen reader was told.
    void screenReadersHearWhatChanged() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        auto* announcer = w.findChild<Announcer*>();
        QVERIFY(announcer != nullptr);
        // The list outlives a single test, so entries left from earlier would otherwise count.
        g_told.clear();
        // As when a screen reader runs: accessibility on, and every event
        // that would reach it recorded.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        // While a handler is installed, Qt passes accessibility updates to it instead of to the
        // platform, so the run does not depend on a screen reader.
        QAccessible::installUpdateHandler(RecordTold);
        platform->setActive(true);
        // A failed comparison returns from the test at once. The guard still switches
        // accessibility off and removes the handler, so later tests are not affected.
        const auto restore = qScopeGuard([platform] {
            platform->setActive(false);
            QAccessible::installUpdateHandler(nullptr);
        });
        const auto heard = [] { return g_told.isEmpty() ? QString() : g_told.last(); };

        w.Command1->click();
        w.Frame2->Text1->setText(QStringLiteral("2500"));
        w.Frame2->Command5->setFocus();
        // Pressed from the keyboard with the button focused, because the next checks need to know
        // that the focus does not move to the result.
        QTest::keyClick(w.Frame2->Command5, Qt::Key_Space);
        QCOMPARE(heard(), QStringLiteral("Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."));
        QCOMPARE(QApplication::focusWidget(), w.Frame2->Command5);  // the focus stays
        // The same result again is said again.
        const qsizetype before = g_told.size();
        QTest::keyClick(w.Frame2->Command5, Qt::Key_Space);
        // Exactly one more entry: a repeated result must not be swallowed as unchanged, nor be
        // announced twice.
        QCOMPARE(g_told.size(), before + 1);
        QCOMPARE(heard(), QStringLiteral("Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."));
        // Another result is said with its own figures.
        w.Frame2->Text1->setText(QStringLiteral("1190"));
        QTest::keyClick(w.Frame2->Command5, Qt::Key_Space);
        QCOMPARE(heard(), QStringLiteral("Nettopreis: 1000,00 Euro. Mehrwertsteuer: 190,00 Euro."));
        w.Frame2->Command13->click();
        QCOMPARE(heard(), QStringLiteral("Kaufpreis und Ergebnisse auf 0,00 gesetzt."));
        w.Frame2->Command14->click();
        QVERIFY(heard().startsWith(QStringLiteral("Nach Eingabe des Kaufpreises und betätigen der Taste")));
        QVERIFY(heard().endsWith(QStringLiteral("durch Überschreiben ändern.")));

        w.Command2->click();
        w.Frame3->Command6->click();
        // The gross was left untouched, so the guard makes it 0,01. Without deductions the shares
        // are zero and the whole cent remains.
        QCOMPARE(heard(), QStringLiteral("Lohnsteuer: 0,00 Prozent. Krankenversicherung: 0,00 Prozent. "
                                         "Rentenversicherung: 0,00 Prozent. Arbeitslosenversicherung: 0,00 Prozent. "
                                         "Pflegeversicherung: 0,00 Prozent. Kirchensteuer: 0,00 Prozent. "
                                         "Solidaritätszuschlag: 0,00 Prozent. Sonstiges: 0,00 Prozent. "
                                         "Es verbleiben: 0,01 Euro, 100,00 Prozent."));
        w.Frame3->Command3->click();
        QCOMPARE(heard(), QStringLiteral("Alle Felder auf 0,00 gesetzt."));
        w.Command12->click();
        QVERIFY(heard().startsWith(QStringLiteral("Herzlich willkommen. Mit der Prozentautomatik")));
        // One pixel that draws nothing, and takes neither focus nor clicks.
        QCOMPARE(announcer->size(), QSize(1, 1));
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A screen reader should present each panel as a named group within one window. An empty name
    // would leave the user without a hint of which group was entered.
    void panelsAreGroupsNotWindows() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        for (QWidget* panel :
             std::initializer_list<QWidget*>{w.Frame2, w.Frame3, w.Frame2->Frame4, w.Frame3->Frame1, w.Frame5}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
            QCOMPARE(a->role(), QAccessible::Grouping);
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w.Frame5)->text(QAccessible::Name), QStringLiteral("Anleitung"));
    }

    void messagesFollowTheLocale() {
        // The wording stays German while the example follows the United States format, as the
        // format governs the separators and not the language. "12,50" is invalid here because its
        // comma does not stand before a group of three digits.
        const QString text = Message("Kaufpreis", quotello::Unit::Euro, "12,50", quotello::Problem::NotANumber,
                                     quotello::formats::kUnitedStates);
        QVERIFY(text.contains(QStringLiteral("„1,234.56“")));
    }

    // Selecting must work by mouse and by keyboard without the label becoming editable. Click
    // focus keeps the results out of the tab order, so tabbing goes from input to input.
    void resultsCanBeCopiedButNotEdited() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ResultLabel* net = w.Frame2->Label4;
        QVERIFY(net->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(net->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(!(net->textInteractionFlags() & Qt::TextEditable));
        QCOMPARE(net->focusPolicy(), Qt::ClickFocus);
    }

    // Inputs and results carry their names from the captions beside them, and a result's figure is
    // its value, so a screen reader can say what a number stands for.
    void accessibleNamesAndValues() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowExposed(w));
        w.Command1->click();
        w.Frame2->Text1->setText(QStringLiteral("2500"));
        w.Frame2->Command5->click();
        const auto name = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
        const auto value = [](QObject* o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Value);
        };
        QCOMPARE(name(w.Frame2->Text1), QStringLiteral("Kaufpreis"));
        QCOMPARE(name(w.Frame2->Text2), QStringLiteral("Mehrwertsteuersatz"));
        QCOMPARE(name(w.Frame2->Label4), QStringLiteral("Nettopreis"));
        QCOMPARE(value(w.Frame2->Label4), QStringLiteral("2100,84"));
        QCOMPARE(value(w.Frame2->Label5), QStringLiteral("399,16"));
        QCOMPARE(name(w.Frame3->Text3), QStringLiteral("Bruttogehalt"));
        QCOMPARE(name(w.Frame3->Deductions[0]), QStringLiteral("Lohnsteuer"));
        QCOMPARE(name(w.Frame3->Deductions[7]), QStringLiteral("Sonstiges"));
        // The suffix keeps the share apart from the deduction of the same name, as one is an
        // amount in euros and the other a percentage.
        QCOMPARE(name(w.Frame3->Shares[6]), QStringLiteral("Solidaritätszuschlag in Prozent"));
        QCOMPARE(name(w.Frame3->Label47), QStringLiteral("Es verbleiben"));
        // Buttons with the same caption say which panel they belong to.
        const auto description = [](QObject* o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
        };
        QCOMPARE(description(w.Frame2->Command5), QStringLiteral("Nettopreis"));
        QCOMPARE(description(w.Frame3->Command6), QStringLiteral("Gehaltsabzüge"));
        QVERIFY(description(w.Frame2->Command15) != description(w.Frame3->Command11));
        QVERIFY(description(w.Frame5->Command16) != description(w.Frame3->Command11));
        // Help texts are readable as text.
        QAccessibleInterface* help = QAccessible::queryAccessibleInterface(w.Frame2->Text13);
        // Without a text interface a screen reader could speak the help but not move through it by
        // word or line.
        QVERIFY(help->textInterface() != nullptr);
        QVERIFY(help->textInterface()
                    ->text(0, help->textInterface()->characterCount())
                    .contains(QStringLiteral("Überschreiben ändern.")));
    }

    // A screen reader reads a field's text from its attribute runs: one run,
    // the whole text, or it drops the last character.
    void inputFieldsAreOneAttributeRun() {
        Form1 w(test::German());
        w.show();
        w.Command1->click();
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w.Frame2->Text1)->textInterface();
        int start = -1;
        int end = -1;
        // Asks from the middle of "0,00": offset 2 must still report the run from 0 to 4, with the
        // end being the position after the last character.
        QCOMPARE(text->attributes(2, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);  // "0,00"
    }

    // What the fields mend; when this fails, Qt reports runs of its own and
    // the fields' accessibility (accessibility.cpp) can go.
    void qtStillReportsEmptyAttributeRuns() {
        QLineEdit plain(QStringLiteral("0,00"));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&plain)->textInterface();
        int start = -1;
        int end = -1;
        text->attributes(2, &start, &end);
        // A run whose start equals its end covers no characters, which is what a plain line edit
        // reports.
        QVERIFY2(start == end, "Qt reports attribute runs now: the input fields' own accessibility can go");
    }

    // Where each character stands, as a magnifier following the caret asks:
    // in a field scrolled by a long text too, and back from a point.
    void inputFieldsTellWhereCharactersStand() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        w.Command1->click();
        // The cast is not checked, so it relies on Text1 having been created as an InputField.
        auto* field = static_cast<InputField*>(w.Frame2->Text1);
        // The first text fits the field and the second, with 204 characters, has to scroll. The
        // distinct last digits are at offsets 200 to 203.
        for (const QString& t : {QStringLiteral("0,00"), QString(200, QLatin1Char('9')) + QStringLiteral("1234")}) {
            field->setText(t);
            field->setFocus();
            // The caret at the end makes the field scroll there, so the last four characters, the
            // ones checked below, are in view.
            field->end(false);
            field->repaint();  // the line edit scrolls as it paints
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
            // Accessibility rectangles are in screen coordinates, so the field's own rectangle is
            // moved there before the two are compared.
            const QRect shown(field->mapToGlobal(QPoint(0, 0)), field->size());
            for (int i = static_cast<int>(t.size()) - 4; i < t.size(); ++i) {
                const QRect r = text->characterRect(i);
                QVERIFY2(shown.contains(r), qPrintable(QStringLiteral("character %1 at %2,%3 %4x%5")
                                                           .arg(i)
                                                           .arg(r.x())
                                                           .arg(r.y())
                                                           .arg(r.width())
                                                           .arg(r.height())));
                // The point lies a quarter of the way into the character. In its right half, a
                // search for the nearest caret position could answer with i + 1.
                QCOMPARE(text->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), i);
            }
            // Scrolled to the start, the first character is in view.
            text->scrollToSubstring(0, 1);
            // The new scroll position takes effect when the field paints, so the rectangle would
            // still be the old one without this.
            field->repaint();
            QVERIFY(shown.contains(text->characterRect(0)));
        }
    }
};

// Supplies the program's main function for this class. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QUOTELLO_UI_TEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
