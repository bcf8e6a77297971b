// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculators calculate, as typed, pasted and clicked in the window.
#include <QAccessible>
#include <QtTest>

#include "testformats.h"
#include "uitest.h"

// Works the two calculators of a Form1 by typing, pasting and clicking, and compares the texts in
// the panels with figures worked out beforehand. The table slots supply inputs and expected
// results; the slot of the same name builds a fresh window for each row, fills the fields, presses
// the button and reads everything back as a list of texts. The salary tests go the same way with a
// gross and eight deductions, and the last two tests turn to how results are drawn, focused and
// copied. The metatype lets a NumberFormat travel as a table column.
Q_DECLARE_METATYPE(quotello::NumberFormat)

using namespace quotello::ui;

namespace {

using quotello::formats::kEgypt;
using quotello::formats::kFrance;
using quotello::formats::kSwitzerland;
using test::NetTexts;
using test::Paste;
using test::SalaryTexts;
using test::Type;

}  // namespace

class TestCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Keeps whatever consults the default QLocale independent of the machine the tests run on; the
    // calculators' own format is handed to Form1.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The net is the price divided by 1 + rate / 100, and the tax is the rest: 10 / 1.19 = 8.403
    // shows as 8,40, and 1.597 as 1,60.
    void netPrice_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("vat");
        QTest::newRow("119 at 19") << "119,00"
                                   << "19"
                                   << "100,00"
                                   << "19,00";
        QTest::newRow("10 at 19") << "10,00"
                                  << "19"
                                  << "8,40"
                                  << "1,60";
        QTest::newRow("2500 at 19, vat from the unrounded net") << "2500"
                                                                << "19"
                                                                << "2100,84"
                                                                << "399,16";
        QTest::newRow("rate typed over the preset") << "100"
                                                    << "7"
                                                    << "93,46"
                                                    << "6,54";
        // With a rate of zero the divisor is 1, so the price passes through unchanged.
        QTest::newRow("rate zero") << "50"
                                   << "0"
                                   << "50,00"
                                   << "0,00";
        QTest::newRow("initial state") << "0,00"
                                       << "19"
                                       << "0,00"
                                       << "0,00";
        // The sign carries through to both results; a negative price is calculated, not refused.
        QTest::newRow("negative price") << "-119"
                                        << "19"
                                        << "-100,00"
                                        << "-19,00";
    }

    void netPrice() {
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, net);
        QFETCH(QString, vat);
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // The panel is taken from the window only after the click that opens it. Tests that use a
        // panel without opening it call BuildEveryPart first.
        NetPricePanel& p = *w.Frame2;
        // NetTexts lists price, rate, net and tax in this order; 19 is the preset rate.
        QCOMPARE(NetTexts(p), (QStringList{"0,00", "19", "0,00", "0,00"}));
        Type(p.Text1, price);
        Type(p.Text2, rate);
        // Typing alone changes no result.
        QCOMPARE(p.Label4->text(), QStringLiteral("0,00"));
        QTest::mouseClick(p.Command5, Qt::LeftButton);
        QCOMPARE(p.Label4->text(), net);
        QCOMPARE(p.Label5->text(), vat);
        // A second press on the same input must change nothing, so results may not feed back into
        // the calculation.
        QTest::mouseClick(p.Command5, Qt::LeftButton);
        QCOMPARE(p.Label4->text(), net);
        QCOMPARE(p.Label5->text(), vat);

        QTest::mouseClick(p.Command13, Qt::LeftButton);
        // The reset clears the price and both results but keeps the typed rate: after the row with
        // 7, the 7 is still there.
        QCOMPARE(NetTexts(p), (QStringList{"0,00", rate, "0,00", "0,00"}));
    }

    void netPriceButtonsWorkUnderTheHelp() {
        Form1 w(test::German());
        NetPricePanel& p = test::Open<NetPricePanel>(w);
        p.Text1->setText(QStringLiteral("119"));
        p.Command14->click();
        // click() does nothing on a disabled button, so this also fails if showing the help were
        // to disable the calculation.
        p.Command5->click();
        p.Command15->click();
        QCOMPARE(p.Label4->text(), QStringLiteral("100,00"));
    }

    void salaryPayslip() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        SalaryPanel& p = *w.Frame3;
        Type(p.Text3, QStringLiteral("2345,67"));
        const QStringList deductions{"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"};
        for (int k = 0; k < 8; ++k) Type(p.Deductions[k], deductions[k]);
        QTest::mouseClick(p.Command6, Qt::LeftButton);
        // SalaryTexts holds 19 texts: the gross at 0, deductions at 1 to 8, their shares at 9 to
        // 16, then what remains and its share. The deductions add up to 937,27, which leaves
        // 1408,40 of 2345,67, or 60,04 percent; the first share is 321,09 / 2345,67 = 13,69
        // percent.
        QCOMPARE(SalaryTexts(p).mid(9),
                 (QStringList{"13,69", "8,15", "9,75", "3,25", "1,00", "1,23", "0,75", "2,13", "1408,40", "60,04"}));
        // Calculating leaves the inputs as typed: the last deduction stays 50 and does not become
        // 50,00.
        QCOMPARE(SalaryTexts(p).mid(0, 9), QStringList{"2345,67"} + deductions);
    }

    void salaryZeroGuardAndReset() {
        Form1 w(test::German());
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        // The gross is still 0,00 here. It is raised to 0,01 so that the shares have something to
        // be divided by, and with no deductions all of it remains.
        p.Command6->click();
        QCOMPARE(p.Text3->text(), QStringLiteral("0,01"));
        QCOMPARE(p.Label47->text(), QStringLiteral("0,01"));
        QCOMPARE(p.Label49->text(), QStringLiteral("100,00"));
        // Gives the reset a deduction to clear, besides the 0,01 that the guard wrote into the
        // gross.
        p.Deductions[2]->setText(QStringLiteral("5"));
        p.Command3->click();
        QCOMPARE(SalaryTexts(p), QStringList(19, QStringLiteral("0,00")));
    }

    void pastedAndTypedAsPeopleDo_data() {
        QTest::addColumn<quotello::NumberFormat>("format");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("vat");
        const quotello::NumberFormat german = test::German();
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
        // U+2212 is a different character from the hyphen on the keyboard, yet must count as a
        // minus sign.
        QTest::newRow("typographic minus") << german << QString::fromUtf16(u"\u2212119") << "19"
                                           << "-100,00"
                                           << "-19,00";
        // The French locale groups with U+202F, which a space bar does not type, so other spaces
        // must be taken as well.
        QTest::newRow("fr_FR: digit groups typed with a space") << kFrance << "2 500,00"
                                                                << "19"
                                                                << "2100,84"
                                                                << "399,16";
        // The Swiss locale groups with a typographic apostrophe, while keyboards type the straight
        // one. Results carry no group separator at all.
        QTest::newRow("de_CH: digit groups typed with an apostrophe") << kSwitzerland << "2'500.00"
                                                                      << "19"
                                                                      << "2100.84"
                                                                      << "399.16";
        // A period is accepted as input, but the results are written with the locale's own decimal
        // separator, U+066B.
        QTest::newRow("ar_EG: decimal point typed as a period")
            << kEgypt << "119.00"
            << "19" << QString::fromUtf16(u"100\u066B00") << QString::fromUtf16(u"19\u066B00");
        // As long as a field takes: none of it is cut, or it would read as 0.
        QTest::newRow("1000 characters, none of them cut")
            << german << QString(999, QLatin1Char('0')) + QLatin1Char('5') << "19"
            << "4,20"
            << "0,80";
    }

    void pastedAndTypedAsPeopleDo() {
        QFETCH(quotello::NumberFormat, format);
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, net);
        QFETCH(QString, vat);
        Form1 w(format);
        QVERIFY(test::ShowActive(w));
        NetPricePanel& p = test::Open<NetPricePanel>(w);
        Paste(p.Text1, price);
        // The field keeps what was pasted character for character, line breaks and currency
        // included; making a number of it is left to the calculation.
        QCOMPARE(p.Text1->text(), price);
        Paste(p.Text2, rate);
        // None of these inputs may bring up a message box; if one does, its text becomes the
        // failure message.
        const test::BoxSeen box = test::AnswerBox([&] { QTest::mouseClick(p.Command5, Qt::LeftButton); });
        QVERIFY2(!box.seen, qPrintable(box.text));
        // Price and rate are compared as pasted, so the calculation must not tidy up its inputs.
        QCOMPARE(NetTexts(p), (QStringList{price, rate, net, vat}));
    }

    void longResultsStayLegible() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        // The zero guard turns the gross into 0,01: a share of 3210900 %.
        p.Deductions[0]->setText(QStringLiteral("321,09"));
        // Exponents are read too: 1E+300 / 0,01 * 100 is 1E+304, far too long for any label.
        p.Deductions[1]->setText(QStringLiteral("1E+300"));
        p.Command6->click();
        const QFont panelFont = p.font();
        for (ResultLabel* r : {p.Shares[0], p.Shares[1]}) {
            const QString full = r->Result();
            // The font may shrink to fit, but not below this size; beyond that the text itself is
            // shortened.
            QVERIFY(r->font().pixelSize() >= ResultLabel::kMinPixelSize);
            // Drawn short, but the whole of it is there to read and copy.
            QVERIFY2(QFontMetrics(r->font()).horizontalAdvance(r->text()) <= r->width(), qPrintable(r->text()));
            // text() may be the shortened form, so tooltip, accessible value and clipboard are
            // each held against Result().
            QCOMPARE(r->toolTip(), full);
            QCOMPARE(QAccessible::queryAccessibleInterface(r)->text(QAccessible::Value), full);
            // On the row's baseline: the box top plus the ascent of what is
            // drawn equals that of the panel's own font.
            QCOMPARE(r->contentsRect().top() + QFontMetrics(r->font()).ascent(), QFontMetrics(panelFont).ascent());
            r->setFocus(Qt::MouseFocusReason);
            // The test selects nothing beforehand, and copying must still yield the whole result
            // and not the shortened text.
            QTest::keySequence(r, QKeySequence::Copy);
            QCOMPARE(QGuiApplication::clipboard()->text(), full);
        }
        QCOMPARE(p.Shares[0]->Result(), QStringLiteral("3210900,00"));
        QVERIFY(p.Shares[1]->text().endsWith(QStringLiteral("…")));
        // A 1 and 304 zeros. No double holds this value exactly, so printing all digits of the
        // nearest one would not give these zeros.
        QCOMPARE(p.Shares[1]->Result(), QStringLiteral("1") + QString(304, QLatin1Char('0')) + QStringLiteral(",00"));
    }

    void resultsCanBeCopiedButNotEdited() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        ResultLabel* net = w.Frame2->Label4;
        QVERIFY(net->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(net->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(!(net->textInteractionFlags() & Qt::TextEditable));
        // Results take the focus by click, for copying, while the Tab key passes over them on its
        // way through the fields.
        QCOMPARE(net->focusPolicy(), Qt::ClickFocus);
    }
};

QUOTELLO_UI_TEST_MAIN(TestCalculations)
#include "tst_calculations.moc"
