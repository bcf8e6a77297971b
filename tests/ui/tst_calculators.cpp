// Both calculators used through the window as a person uses them: typing,
// clicking, reading results, and what happens on bad input. Also what a
// screen reader gets.
#include <QAccessible>
#include <QtTest>

#include "messages.h"
#include "uitest.h"

using namespace quotello::ui;

namespace {

void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

QStringList SalaryTexts(const SalaryPanel& p) {
    QStringList texts{p.Text3->text()};
    for (auto* d : p.Deductions) texts << d->text();
    for (auto* s : p.Shares) texts << s->text();
    return texts << p.Label47->text() << p.Label49->text();
}

}  // namespace

class TestCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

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
        QTest::newRow("rate zero") << "50"
                                   << "0"
                                   << "50,00"
                                   << "0,00";
        QTest::newRow("initial state") << "0,00"
                                       << "19"
                                       << "0,00"
                                       << "0,00";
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
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        NetPricePanel& p = *w.Frame2;
        QCOMPARE((QStringList{p.Text1->text(), p.Text2->text(), p.Label4->text(), p.Label5->text()}),
                 (QStringList{"0,00", "19", "0,00", "0,00"}));
        Type(p.Text1, price);
        Type(p.Text2, rate);
        // Typing alone changes no result.
        QCOMPARE(p.Label4->text(), QStringLiteral("0,00"));
        QTest::mouseClick(p.Command5, Qt::LeftButton);
        QCOMPARE(p.Label4->text(), net);
        QCOMPARE(p.Label5->text(), vat);
        QTest::mouseClick(p.Command5, Qt::LeftButton);
        QCOMPARE(p.Label4->text(), net);
        QCOMPARE(p.Label5->text(), vat);

        QTest::mouseClick(p.Command13, Qt::LeftButton);
        QCOMPARE((QStringList{p.Text1->text(), p.Text2->text(), p.Label4->text(), p.Label5->text()}),
                 (QStringList{"0,00", rate, "0,00", "0,00"}));
    }

    void netPriceButtonsWorkUnderTheHelp() {
        Form1 w(test::German());
        w.Command1->click();
        NetPricePanel& p = *w.Frame2;
        p.Text1->setText(QStringLiteral("119"));
        p.Command14->click();
        p.Command5->click();
        p.Command15->click();
        QCOMPARE(p.Label4->text(), QStringLiteral("100,00"));
    }

    void salaryPayslip() {
        Form1 w(test::German());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        SalaryPanel& p = *w.Frame3;
        Type(p.Text3, QStringLiteral("2345,67"));
        const QStringList deductions{"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"};
        for (int k = 0; k < 8; ++k) Type(p.Deductions[k], deductions[k]);
        QTest::mouseClick(p.Command6, Qt::LeftButton);
        QCOMPARE(SalaryTexts(p).mid(9),
                 (QStringList{"13,69", "8,15", "9,75", "3,25", "1,00", "1,23", "0,75", "2,13", "1408,40", "60,04"}));
        QCOMPARE(SalaryTexts(p).mid(0, 9), QStringList{"2345,67"} + deductions);
    }

    void salaryZeroGuardAndReset() {
        Form1 w(test::German());
        w.Command2->click();
        SalaryPanel& p = *w.Frame3;
        p.Command6->click();
        QCOMPARE(p.Text3->text(), QStringLiteral("0,01"));
        QCOMPARE(p.Label47->text(), QStringLiteral("0,01"));
        QCOMPARE(p.Label49->text(), QStringLiteral("100,00"));
        p.Deductions[2]->setText(QStringLiteral("5"));
        p.Command3->click();
        QCOMPARE(SalaryTexts(p), QStringList(19, QStringLiteral("0,00")));
    }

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
        QTest::newRow("rate of -100") << false << "Text2"
                                      << "-100"
                                      << "-100 % ist nicht möglich";
        QTest::newRow("gross reads as zero") << true << "Text3"
                                             << "0"
                                             << "„Bruttogehalt“ darf nicht null sein";
        QTest::newRow("lone sign in a deduction") << true << "Text7"
                                                  << "-"
                                                  << "im Feld „Arbeitslosenversicherung“";
        QTest::newRow("huge number") << true << "Text10"
                                     << "1E+999"
                                     << "zu groß, um damit zu rechnen";
        QTest::newRow("megabyte paste") << true << "Text11" << QString(1 << 20, QLatin1Char('7'))
                                        << "zu groß, um damit zu rechnen";
        QTest::newRow("arabic-indic digits")
            << true << "Text4" << QString::fromUtf16(u"\u0661\u0662") << "kein gültiger Betrag";
        QTest::newRow("right-to-left text")
            << false << "Text1" << QString::fromUtf16(u"\u202E12,50") << "kein gültiger Betrag";
    }

    void badInput() {
        QFETCH(bool, salary);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, saying);
        Form1 w(test::German());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        (salary ? w.Command2 : w.Command1)->click();
        auto* edit = w.findChild<QLineEdit*>(field);
        edit->setText(text);
        auto texts = [&] {
            return salary ? SalaryTexts(*w.Frame3)
                          : QStringList{w.Frame2->Text1->text(), w.Frame2->Text2->text(), w.Frame2->Label4->text(),
                                        w.Frame2->Label5->text()};
        };
        const QStringList before = texts();
        QPushButton* calculate = salary ? w.Frame3->Command6 : w.Frame2->Command5;
        const test::BoxSeen box = test::AnswerBox([&] { QTest::mouseClick(calculate, Qt::LeftButton); });
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Quotello"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(saying), qPrintable(box.text.left(300)));
        QVERIFY(box.text.size() < 1000);
        QCOMPARE(texts(), before);
        QCOMPARE(w.focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
    }

    void messagesFollowTheLocale() {
        const QString text = ErrorMessage(QStringLiteral("Kaufpreis"), Quantity::Amount, QStringLiteral("12,50"),
                                          quotello::Problem::NotANumber, quotello::NumberFormat{".", ","});
        QVERIFY(text.contains(QStringLiteral("„1,234.56“")));
    }

    void resultsCanBeCopiedButNotEdited() {
        Form1 w(test::German());
        ResultLabel* net = w.Frame2->Label4;
        QVERIFY(net->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(net->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(!(net->textInteractionFlags() & Qt::TextEditable));
        QCOMPARE(net->focusPolicy(), Qt::ClickFocus);
    }

    void accessibleNamesAndValues() {
        Form1 w(test::German());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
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
        QVERIFY(help->textInterface() != nullptr);
        QVERIFY(help->textInterface()
                    ->text(0, help->textInterface()->characterCount())
                    .contains(QStringLiteral("Überschreiben ändern.")));
    }
};

QUOTELLO_UI_TEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
