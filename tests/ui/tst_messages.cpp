// SPDX-License-Identifier: GPL-3.0-or-later
// The messages on input that cannot be calculated with: their wording, direction and field.
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include "keys.h"
#include "messages.h"
#include "testformats.h"
#include "uitest.h"
#include "utf8.h"

// Drives the form as a user would: sets, types or pastes text into a field, presses the calculate
// button and checks the message box that answers. test::AnswerBox runs the action it is given and
// returns what the box showed; where a test needs the open box itself, it passes a callback as
// well. Most tests pair with a function of the same name ending in _data, whose rows they read
// with QFETCH. The tests on hints skip the window and ask for the message text directly. The
// declaration here makes NumberFormat usable as a column of test data.
Q_DECLARE_METATYPE(quotello::NumberFormat)

using namespace quotello::ui;

namespace {

using quotello::formats::kFrance;
using quotello::formats::kSwitzerland;
using test::NetTexts;
using test::Paste;
using test::SalaryTexts;

// The message for a field's text, as the window shows it.
QString Message(const char* field, quotello::Unit unit, const char* text, quotello::Problem problem,
                const quotello::NumberFormat& format) {
    // TextOf turns the core's message into the QString that the tests compare with.
    return quotello::ui::TextOf(quotello::InputErrorMessage(field, unit, text, problem, format));
}

}  // namespace

// Qt Test finds the private slots through the meta-object, so a new test has to be a slot here,
// and a name ending in _data is run as the row source of its namesake. Since the class is declared
// in a .cpp file, the moc include at the end is what supplies its meta-object.
class TestMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so that the results don't depend on the machine's locale.
    // German is chosen to differ from the row with United States separators: a count written with
    // Qt's default would read 40.000 there, not the expected 40,000.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // "salary" picks the panel and its button, "field" is the object name of the line edit, and
    // "saying" is only a fragment that the message must contain.
    void badInput_data() {
        QTest::addColumn<bool>("salary");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("saying");
        // In the German format the point separates groups of three digits. Only two digits follow
        // it in "12.50", so the text is refused instead of being read as 1250.
        QTest::newRow("english decimal point in the price") << false << "Text1"
                                                            << "12.50"
                                                            << "„12.50“ ist kein gültiger Betrag im Feld „Kaufpreis“";
        // An empty field has its own wording, with no quoted text in it.
        QTest::newRow("empty price") << false << "Text1"
                                     << ""
                                     << "Das Feld „Kaufpreis“ ist leer";
        QTest::newRow("letters in the rate") << false << "Text2"
                                             << "neunzehn"
                                             << "kein gültiger Prozentsatz im Feld „Mehrwertsteuersatz“";
        // The row checks only that the message names the right field: the fragment leaves the rest
        // of the wording open.
        QTest::newRow("lone sign in a deduction") << true << "Text7"
                                                  << "-"
                                                  << "im Feld „Arbeitslosenversicherung“";
        // 1 << 20 is 1,048,576 digits. Even the first 1,000 of them would make a number near
        // 7.8E+999, far past the largest double of about 1.8E+308, so the expected complaint is
        // about size and not about form.
        QTest::newRow("megabyte of digits set into the field")
            << true << "Text11" << QString(1 << 20, QLatin1Char('7')) << "zu groß, um damit zu rechnen";
        // U+0661 and U+0662 are decimal digits in Unicode, yet the field is expected to refuse
        // them.
        QTest::newRow("arabic-indic digits")
            << true << "Text4" << QString::fromUtf16(u"\u0661\u0662") << "kein gültiger Betrag";
        // Without the leading U+202E, the right-to-left override, "12,50" would be a valid German
        // amount: the invisible character alone has to be enough for a refusal.
        QTest::newRow("right-to-left text")
            << false << "Text1" << QString::fromUtf16(u"\u202E12,50") << "kein gültiger Betrag";
        // 19 is a fine rate by itself; the euro sign is what makes it invalid in a percentage
        // field.
        QTest::newRow("unit of the other field") << false << "Text2"
                                                 << "19 €"
                                                 << "kein gültiger Prozentsatz";
    }

    void badInput() {
        QFETCH(bool, salary);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, saying);
        Form1 w(test::German());
        // Both panels are needed before the lookups below: findChild returns null for a field that
        // does not exist, and the result is used without a check.
        test::BuildEveryPart(w);
        QVERIFY(test::ShowActive(w));
        (salary ? w.Command2 : w.Command1)->click();
        auto* edit = w.findChild<QLineEdit*>(field);
        edit->setText(text);
        // Read once before and once after the click: a refused calculation must leave the results
        // on display as they were.
        auto texts = [&] { return salary ? SalaryTexts(*w.Frame3) : NetTexts(*w.Frame2); };
        const QStringList before = texts();
        QPushButton* calculate = salary ? w.Frame3->Command6 : w.Frame2->Command5;
        const test::BoxSeen box = test::AnswerBox([&] { QTest::mouseClick(calculate, Qt::LeftButton); });
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Quotello"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The window's face, not whatever the system's default is.
        QCOMPARE(box.fontFamily, QStringLiteral("Liberation Sans"));
        QVERIFY2(box.text.contains(saying), qPrintable(box.text.left(300)));
        // Keeps the message short for the row with a megabyte of digits, where quoting the input
        // whole would break the limit.
        QVERIFY(box.text.size() < 1000);
        QCOMPARE(texts(), before);
        // The field at fault gets the focus with its whole text selected, so that the next key
        // replaces it. With the empty field both sides of the second comparison are empty.
        QCOMPARE(w.focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // The counts are grouped as the fields group numbers, whatever Qt's
    // default locale (German here) would write.
    void longTextIsRefusedWhole_data() {
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("40000 characters pasted")
            << test::German() << QString(40000, QLatin1Char('7'))
            << "Der Text für das Feld „Kaufpreis“ wäre 40.000 Zeichen lang: zu lang für eine Zahl. Das Feld "
               "nimmt höchstens 1.000 Zeichen auf und behält, was es hatte.";
        // The smallest text that is too long, 1,000 being the limit. It is all zeros, so its
        // length and not its value is the reason to refuse it.
        QTest::newRow("one character more than it holds")
            << test::German() << QString(1001, QLatin1Char('0'))
            << "Der Text für das Feld „Kaufpreis“ wäre 1.001 Zeichen lang: zu lang für eine Zahl. Das Feld "
               "nimmt höchstens 1.000 Zeichen auf und behält, was es hatte.";
        // The sentence stays German while the counts take the comma of the field's format.
        QTest::newRow("fields in a point format")
            << quotello::formats::kUnitedStates << QString(40000, QLatin1Char('7'))
            << "Der Text für das Feld „Kaufpreis“ wäre 40,000 Zeichen lang: zu lang für eine Zahl. Das Feld "
               "nimmt höchstens 1,000 Zeichen auf und behält, was es hatte.";
    }

    void longTextIsRefusedWhole() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        Form1 w(format);
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        QLineEdit* price = w.Frame2->Text1;
        // The value that has to survive each refusal, and valid by itself.
        price->setText(QStringLiteral("2500"));
        bool answered = false;
        // Called with the box while it is open. The flag tells the actions below that the box has
        // come and they may end.
        const auto answer = [&answered](QMessageBox*) { answered = true; };
        const test::BoxSeen box = test::AnswerBox(
            [&] {
                Paste(price, pasted);
                // Keeps handling events until the callback has set the flag, so a box that opens
                // only after the paste has returned is still caught. On a timeout the macro leaves
                // just this lambda, which is why box.seen is checked afterwards.
                QTRY_VERIFY(answered);
            },
            answer);
        QVERIFY(box.seen);
        QCOMPARE(box.text, message);
        QCOMPARE(price->text(), QStringLiteral("2500"));
        // Typing past the end is refused alike, and what fits is taken.
        price->setText(QString(999, QLatin1Char('0')));
        price->setFocus();
        // Puts the cursor behind the last digit and drops any selection; with one, the key would
        // replace text instead of adding the 1,000th character.
        price->end(false);
        QTest::keyClick(price, Qt::Key_5);
        QCOMPARE(price->text().size(), 1000);
        // Without the reset the wait below would pass at once on the flag left by the earlier box.
        answered = false;
        const test::BoxSeen typed = test::AnswerBox(
            [&] {
                QTest::keyClick(price, Qt::Key_5);
                QTRY_VERIFY(answered);
            },
            answer);
        // Built from the row's own group separator: 1,000 characters plus the new key gives
        // "1.001" in the German rows and "1,001" in the United States row.
        QVERIFY(
            typed.text.contains(QStringLiteral("wäre 1") + TextOf(format.group) + QStringLiteral("001 Zeichen lang")));
        // The first 5 was taken and the second dropped, with nothing before them lost.
        QCOMPARE(price->text(), QString(999, QLatin1Char('0')) + QLatin1Char('5'));
        // And "Einfügen" in the field's menu.
        price->setText(QStringLiteral("2500"));
        // The length in the message counts the text as it would be after the paste. With "2500"
        // selected, that is the pasted text alone; unselected, its four characters would add to
        // it, and the row of 1,001 would report 1,005.
        price->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        // A context menu asked for by keyboard. sendEvent delivers it directly, so the menu can be
        // looked up as the active popup right after.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, price->rect().center(),
                                    price->mapToGlobal(price->rect().center()));
        QApplication::sendEvent(price, &menuEvent);
        // QPointer turns null if the menu is deleted, as a menu set to delete itself on closing
        // would be.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = PasteAction(menu);
        QVERIFY(paste != nullptr);
        answered = false;
        const test::BoxSeen fromMenu = test::AnswerBox(
            [&] {
                // The popup is closed first, as it would be when a user picks an entry. The action
                // is triggered before events run again, since a deferred deletion of the menu
                // could take its actions along.
                menu->close();
                paste->trigger();
                QTRY_VERIFY(answered);
            },
            answer);
        QCOMPARE(fromMenu.text, message);
        QCOMPARE(price->text(), QStringLiteral("2500"));
    }

    // The message opens with a quote mark, which has no direction of its own, so the first letter
    // with one is the typed Arabic or Hebrew. By Unicode's default rule that would turn the whole
    // paragraph right-to-left and move the opening quote to the right end.
    void messagesRunLeftToRight_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("arabic") << QString::fromUtf16(u"مرحبا 12");
        QTest::newRow("hebrew") << QString::fromUtf16(u"שלום 12");
    }

    void messagesRunLeftToRight() {
        // Typed right-to-left text stays inside its quotes: the sentence
        // starts at the left with its opening quote, and a copy of the box
        // carries no invisible marks.
        QFETCH(QString, typed);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        w.Frame2->Text1->setText(typed);
        // Filled by the callback while the box is open and examined after it has closed.
        QImage shot;
        QFont font;
        QString copied;
        test::AnswerBox([&] { w.Frame2->Command5->click(); },
                        [&](QMessageBox* box) {
                            QLabel* label = test::MessageLabel(box);
                            QVERIFY(label != nullptr);
                            font = label->font();
                            // The picture is taken before the text is selected, because a
                            // selection's highlight would be painted into it and upset the search
                            // for dark pixels.
                            shot = label->grab().toImage();
                            test::SaveScreenshot(box, QStringLiteral("error-box-%1.png").arg(QTest::currentDataTag()));
                            // What a copy of the whole text takes.
                            label->setSelection(0, static_cast<int>(label->text().size()));
                            copied = label->selectedText();
                        });
        // Also stands in for a check that the box appeared: without the callback the image stays
        // null.
        QVERIFY(!shot.isNull());
        QVERIFY2(copied.contains(QStringLiteral("„") + typed + QStringLiteral("“ ist kein gültiger Betrag")),
                 qPrintable(copied));
        // The left-to-right, right-to-left and Arabic letter marks, then the isolates and their
        // closing character. On failure the code point is printed in hex, such as 200e, because
        // the character itself can't be seen.
        for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C', u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
            QVERIFY2(!copied.contains(QChar(mark)), qPrintable(QString::number(mark, 16)));
        }
        // The first glyph of the first line, as inked: the columns from the
        // leftmost dark one up to the first blank column after it.
        const int lineHeight = QFontMetrics(font).lineSpacing();
        // Counts a pixel as ink when it is darker than middle grey, which leaves out the pale
        // edges of smoothed glyphs.
        const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
        // Looks at the first line only; the second bound keeps the reads inside the picture when
        // it is lower than one line.
        const auto inkedColumn = [&](int x) {
            for (int y = 0; y < lineHeight && y < shot.height(); ++y) {
                if (dark(x, y)) return true;
            }
            return false;
        };
        // If nothing is inked, this stops at the image's width, and the check on the left edge
        // below reports it.
        int left = 0;
        while (left < shot.width() && !inkedColumn(left)) ++left;
        // One past the last inked column, so the glyph covers left up to, but not including,
        // right.
        int right = left;
        while (right < shot.width() && inkedColumn(right)) ++right;
        // The opening quote drawn alone in the same face, for comparison.
        QImage quote(lineHeight * 2, lineHeight, QImage::Format_RGB32);
        // A new QImage has undefined content, so stray dark pixels could otherwise count as ink.
        quote.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&quote);
            p.setFont(font);
            p.setPen(Qt::black);
            // The baseline lies one ascent below the top, as on the first line of a text that
            // starts at the top edge, which makes the rows of both pictures comparable. The half
            // line of space on the left only keeps the glyph from being clipped: its x position is
            // not compared.
            p.drawText(QPointF(lineHeight / 2.0, QFontMetrics(font).ascent()), QStringLiteral("„"));
        }
        // Grows to the smallest rectangle around the dark pixels; uniting with the null rectangle
        // at the start yields the first pixel's own.
        QRect expected;
        for (int y = 0; y < quote.height(); ++y) {
            for (int x = 0; x < quote.width(); ++x) {
                if (qGray(quote.pixel(x, y)) < 128) expected |= QRect(x, y, 1, 1);
            }
        }
        // Measured in the same way, but only in the columns of the first glyph.
        QRect found;
        for (int y = 0; y < lineHeight && y < shot.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (dark(x, y)) found |= QRect(x, y, 1, 1);
            }
        }
        // Two pixels leave room for the glyph's own side bearing. Laid out right-to-left, the line
        // would begin further in or with another glyph, which the comparison of shapes below
        // catches.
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

    // In the last row the 39 letters and the first emoji are 40 characters but 41 UTF-16 units, so
    // a cut after 40 units would split the emoji. The second emoji gives way to the ellipsis.
    void messagesQuoteTypedTextSafely_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("markup stays plain text") << "<b>12</b>"
                                                 << "„<b>12</b>“ ist kein gültiger Betrag";
        // U+FFFD takes the place of the override, so the reader sees that something was there. The
        // x at the end is a plain letter and stays.
        QTest::newRow("right-to-left override is shown, not obeyed")
            << QString::fromUtf16(u"\u202E12,50x") << QString::fromUtf16(u"„\uFFFD12,50x“ ist kein gültiger Betrag");
        // The message uses line breaks to part its own paragraphs, so one from the input would
        // look like part of its layout.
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

    void messagesQuoteTypedTextSafely() {
        QFETCH(QString, typed);
        QFETCH(QString, quoted);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        w.Frame2->Text1->setText(typed);
        const test::BoxSeen box = test::AnswerBox([&] { w.Frame2->Command5->click(); });
        QVERIFY(box.seen);
        // With Qt's automatic format, text such as "<b>12</b>" could be taken for rich text and
        // shown as a bold 12 without its tags.
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY2(box.text.contains(quoted), qPrintable(box.text));
        // The paragraphs stay apart.
        QVERIFY(box.text.contains(QStringLiteral(".\n\nBitte geben Sie einen Betrag ein")));
    }

    // "field" is the one to be blamed and "otherField" holds a number that is valid by itself, so
    // a message naming the wrong one of the two fails the row.
    void messageNamesTheFieldThatCausesTheProblem_data() {
        QTest::addColumn<bool>("salary");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("otherField");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<QString>("message");
        // The net price is the gross divided by 1 + rate / 100, here 1 - 0.99999 = 0.00001. 1E+306
        // / 0.00001 is 1E+311, more than a double holds. The price is large but valid, so the rate
        // is named.
        QTest::newRow("rate near -100 makes the net price too large")
            << false << "Text2"
            << "-99,999"
            << "Text1"
            << "1E+306"
            << "Mit dem Wert im Feld „Mehrwertsteuersatz“ wäre das Ergebnis zu groß, um es anzuzeigen.\n\n"
               "Bitte prüfen Sie die Eingabe.";
        // 1E-320 is tiny but not zero, so the message on dividing by zero doesn't apply. 5 /
        // 1E-320 is 5E+320, again beyond a double.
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
        QTest::newRow("gross of zero divides by zero")
            << true << "Text3"
            << "0"
            << "Text4"
            << "5"
            << "Das Feld „Bruttogehalt“ darf nicht null sein: Die Anteile müssten durch null geteilt werden.";
        // Here the number itself does not fit a double, so the wording speaks of the input and not
        // of the result.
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
        // The whole text is compared, so an extra paragraph, such as the hint on typing numbers,
        // would fail the row.
        QCOMPARE(box.text, message);
        // The focus has to go to the field the message names, not to the one filled in last.
        QCOMPARE(w.focusWidget(), w.findChild<QLineEdit*>(field));
    }

    // Each row holds the complete hint for an amount, because the format decides how many examples
    // it gives and what it calls the separators.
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
        // With the point as the decimal sign, it is not offered for grouping as well, so two
        // examples are left instead of three.
        QTest::newRow("de_CH") << kSwitzerland
                               << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234.56“ oder „1'234.56“. Der "
                                  "Punkt „.“ trennt die Nachkommastellen ab, der Apostroph „'“ steht nur zwischen "
                                  "Dreiergruppen von Ziffern vor ihm. Ein negativer Betrag beginnt mit einem "
                                  "Minuszeichen, zum Beispiel „-12.50“.";
        // Without a group separator the grouped example and the half sentence on groups of three
        // digits both disappear.
        QTest::newRow("no digit groups") << quotello::formats::kNoGrouping
                                         << "Bitte geben Sie einen Betrag ein, zum Beispiel „1234,56“. Das Komma „,“ "
                                            "trennt die Nachkommastellen ab. Ein negativer Betrag beginnt mit einem "
                                            "Minuszeichen, zum Beispiel „-12,50“.";
        // The decimal separator U+066B is replaced by a point in the examples. The group separator
        // U+00B7 is kept, but introduced just as "das Zeichen", with no name of its own.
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
        // Takes everything after the first blank line, which drops the opening sentence that
        // quotes the input.
        QCOMPARE(text.section(QStringLiteral("\n\n"), 1), hint);
        const QString percentage =
            Message("Mehrwertsteuersatz", quotello::Unit::Percent, "x", quotello::Problem::NotANumber, format);
        // The example is a whole number without separators, so one ending serves every format in
        // the table.
        QVERIFY2(percentage.endsWith(QStringLiteral("Ein negativer Prozentsatz beginnt mit einem Minuszeichen, zum "
                                                    "Beispiel „-5“.")),
                 qPrintable(percentage));
    }

    // In the United States format the comma groups digits, so "12,50" with two digits behind it is
    // no number, and the example shows the comma and point in their United States roles.
    void messagesFollowTheLocale() {
        const QString text = Message("Kaufpreis", quotello::Unit::Euro, "12,50", quotello::Problem::NotANumber,
                                     quotello::formats::kUnitedStates);
        QVERIFY(text.contains(QStringLiteral("„1,234.56“")));
    }
};

QUOTELLO_UI_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
