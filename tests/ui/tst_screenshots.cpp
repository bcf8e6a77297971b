// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of each state of the window, to be looked at.
#include <QMessageBox>
#include <QtTest>
#include <functional>

#include "uitest.h"

using namespace quotello::ui;

namespace {

// All pictures of this test are written through here. The name goes through QLatin1String, so it
// must stay within Latin-1.
void Save(QWidget* widget, const char* name) {
    test::SaveScreenshot(widget, QLatin1String(name));
}

}  // namespace

// Nothing compares the pictures with earlier ones: the checks cover only that windows are shown
// and active and that the dialog ran. Each test builds its own Form1, so none relies on another.
class TestScreenshots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so every window is built with the German default locale
    // already set.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // One window goes through all the states, so each picture keeps what the steps before it left.
    // The instructions come last because the buttons they cover are disabled, and click() does
    // nothing on a disabled button.
    void eachState() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        const auto shot = [&](const char* name) { Save(&w, name); };
        shot("home.png");
        test::Open<NetPricePanel>(w);
        // Typing replaces the selection; without it the digits would join the preset "0,00". With
        // the preset rate of 19, 2500 gives 2100,84.
        w.Frame2->Text1->selectAll();
        QTest::keyClicks(w.Frame2->Text1, QStringLiteral("2500"));
        w.Frame2->Command5->click();
        shot("netprice.png");
        w.Frame2->Command14->click();
        shot("netprice-help.png");
        test::Open<SalaryPanel>(w);
        // In the order of Deductions, "Sonstiges" last. They add up to 937,27, which leaves
        // 1408,40 of the 2345,67 gross.
        const char* values[] = {"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"};
        w.Frame3->Text3->setText(QStringLiteral("2345,67"));
        for (int k = 0; k < 8; ++k) w.Frame3->Deductions[k]->setText(QString::fromLatin1(values[k]));
        w.Frame3->Command6->click();
        shot("salary.png");
        w.Frame3->Command9->click();
        shot("salary-help.png");
        w.Command12->click();
        shot("instructions.png");
    }

    void statutoryDialog() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        QTest::keyClicks(p.Text3, QStringLiteral("4000"));
        Save(&w, "salary-statutory-button.png");
        // The click returns only once the dialog has closed, so the callback takes its pictures
        // while it is open and must end by closing it.
        QVERIFY(test::InModalDialog<StatutoryDialog>([&] { p.CommandStatutory->click(); },
                                                     [](StatutoryDialog* d) {
                                                         d->TaxClass->setValue(3);
                                                         d->Land->setCurrentRow(2);
                                                         d->Church->setChecked(true);
                                                         // Set together with Children: allowances alone would
                                                         // bring up the note about missing children.
                                                         d->ChildAllowances->setValue(2);
                                                         d->Children->setValue(2);
                                                         Save(d, "statutory-dialog.png");
                                                         d->AdditionalRate->setFocus();
                                                         // The point is not the German decimal separator, so
                                                         // the rate is refused and marked; "2,9" below mends
                                                         // it for the later pictures.
                                                         d->AdditionalRate->setText(QStringLiteral("2.5"));
                                                         Save(d, "statutory-dialog-refused.png");
                                                         d->AdditionalRate->setText(QStringLiteral("2,9"));
                                                         d->OneOff->setFocus();
                                                         // The payment comes before its month, which is
                                                         // disabled without one. Month 2 brings in the March
                                                         // clause and its note.
                                                         d->OneOff->setText(QStringLiteral("4000"));
                                                         d->PaidMonth->setText(QStringLiteral("2"));
                                                         Save(d, "statutory-dialog-one-off.png");
                                                         d->Severance->setFocus();
                                                         d->Severance->setText(QStringLiteral("20000"));
                                                         d->PaidMonth->setText(QStringLiteral("12"));
                                                         d->StartMonth->setText(QStringLiteral("7"));
                                                         Save(d, "statutory-dialog-severance.png");
                                                         // Cleared before inserting, since a payment is added
                                                         // to the gross: 4000 with the one-off 4000 would
                                                         // fill in 8000,00.
                                                         d->Severance->setText(QStringLiteral("0"));
                                                         d->StartMonth->setText(QStringLiteral("0"));
                                                         d->OneOff->setText(QStringLiteral("0"));
                                                         d->Insert->click();
                                                     }));
        Save(&w, "salary-statutory.png");
    }

    void boxesAndFocus() {
        // The message boxes, and each kind of control with the focus.
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        // The picture is taken while the box is open, before the action returns.
        const auto grabBox = [&](const std::function<void()>& action, const char* name) {
            test::AnswerBox(action, [name](QMessageBox* box) { Save(box, name); });
        };
        test::Open<NetPricePanel>(w);
        // Not a number, so calculating brings the error box. If the message quotes it as rich
        // text, the picture shows a bold 12 instead of the tags.
        w.Frame2->Text1->setText(QStringLiteral("<b>12</b>"));
        grabBox([&] { w.Frame2->Command5->click(); }, "error-box.png");
        grabBox([&] { w.Command10->click(); }, "author-box.png");
        // Closing the boxes may leave the window inactive, and a control has the keyboard focus
        // only in the active window.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Command1->setFocus(Qt::TabFocusReason);
        Save(w.Command1, "focus-yellow-button.png");
        w.Frame2->Command5->setFocus(Qt::TabFocusReason);
        Save(w.Frame2->Command5, "focus-cyan-button.png");
        // Focus that arrives by Tab also selects a line edit's text, so the picture shows the
        // selection too.
        w.Frame2->Text1->setFocus(Qt::TabFocusReason);
        Save(w.Frame2->Text1, "focus-field.png");
        w.Frame2->Label4->setFocus(Qt::MouseFocusReason);
        Save(w.Frame2->Label4, "focus-result.png");
    }
};

QUOTELLO_UI_TEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
