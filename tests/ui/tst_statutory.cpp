// SPDX-License-Identifier: GPL-3.0-or-later
// The statutory deductions in the salary calculator: the dialog that asks
// for the settings, what "Einsetzen" fills in, and the ways to it.
#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <variant>

#include "announcer.h"
#include "commandline.h"
#include "statutory/readsettings.h"
#include "statutory/yearcatalog.h"
#include "testformats.h"
#include "uitest.h"

using namespace quotello::ui;

namespace {

const QKeySequence kStatutory(Qt::CTRL | Qt::SHIFT | Qt::Key_G);

// The deductions' texts, Lohnsteuer to Sonstiges.
QStringList DeductionTexts(const SalaryPanel& p) {
    QStringList texts;
    for (const QLineEdit* d : p.Deductions) texts << d->text();
    return texts;
}

// Chooses Bayern in the list of Länder.
void ChooseBavaria(StatutoryDialog* d) {
    d->Land->setCurrentItem(d->Land->findItems(QStringLiteral("Bayern"), Qt::MatchExactly).value(0));
}

// Monthly 4.000 € in class III, church tax in Bayern, two children and two
// child allowances, in 2026.
void ChooseFamilyInBavaria(StatutoryDialog* d) {
    d->SetYear(2026);
    d->TaxClass->setValue(3);
    ChooseBavaria(d);
    d->Church->setChecked(true);
    d->ChildAllowances->setValue(2);
    d->Children->setValue(2);
}

// Opens the dialog by its button, lets `use` work in it, and waits until
// it has closed.
bool WithDialog(SalaryPanel& p, const std::function<void(StatutoryDialog*)>& use) {
    return test::InModalDialog<StatutoryDialog>([&] { p.CommandStatutory->click(); }, use);
}

}  // namespace

class TestStatutory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The same answer as the command line, in the fields and in the copy.
    void insertFillsTheSevenDeductionsAsTheCommandLineDoes() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        test::Type(p.Deductions[7], QStringLiteral("50"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            ChooseFamilyInBavaria(d);
            d->Insert->click();
        }));
        QCOMPARE(DeductionTexts(p),
                 (QStringList{"210,00", "350,00", "372,00", "52,00", "62,00", "0,00", "0,00", "50"}));
        QCOMPARE(p.Label47->Result(), QStringLiteral("2904,00"));
        QCOMPARE(p.Shares[0]->Result(), QStringLiteral("5,25"));

        // The copy holds the command line's rows, "Sonstiges" with them,
        // the employer's and the raise's as the dialog showed them, and last
        // the command that prints them. The window's command, as its keys
        // trigger it: offscreen, nothing gives the window back its
        // activation, as a window manager does, once the dialog has closed
        // (the keys are tried in the real window, everyday_paths_test.py).
        w.CopyAction->trigger();
        QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(copied.takeLast(), QString());
        const QString workedOutWith = copied.takeLast();
        QCOMPARE(workedOutWith,
                 QStringLiteral("Gerechnet mit:\tquotello --gehalt 4000 --gesetzlich --jahr 2026 --steuerklasse 3 "
                                "--bundesland BY --kirche --kinderfreibetraege 2,0 --kinder 2 --sonstiges 50 "
                                "--arbeitgeber --mehr 100,00"));
        std::vector<std::string> words;
        for (const QString& word : workedOutWith.section(QLatin1Char('\t'), 1).split(QLatin1Char(' '))) {
            words.push_back(word.toStdString());
        }
        const quotello::app::CommandLine line(words);
        const auto printed = std::get<quotello::app::CommandLineOutcome>(line.Read(test::German(), 2026));
        QCOMPARE(printed.status, 0);
        QCOMPARE(copied.join(QLatin1Char('\n')) + QLatin1Char('\n'), QString::fromStdString(printed.text));
        QVERIFY(copied.contains(QStringLiteral("Gesamtkosten Arbeitgeber:\t4852,00\tEuro")));
    }

    // A payment's remainder, which the panel has no field for, goes with
    // the deductions it was inserted with: into the copy, and what a screen
    // reader hears with the amounts; Ctrl+Z takes it back with them, and a
    // calculation of the panel's own leaves it out. 1.000 € with 4.000 €
    // in class I: 536,50 € remain, 53,65 %.
    void aPaymentsRemainderGoesWithTheInsertedDeductions() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QSignalSpy said(w.findChild<Announcer*>(), &Announcer::Said);
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->OneOff->setText(QStringLiteral("1000"));
            d->Insert->click();
        }));
        const QString kept = QStringLiteral("Von der Einmalzahlung bleiben:\t536,50\tEuro\t53,65\t%");
        QVERIFY(!said.isEmpty());
        const QString heard = said.last().at(0).toString();
        QVERIFY2(heard.contains(QStringLiteral("Lohnsteuer: 770,50 Euro, 15,41 Prozent.")), qPrintable(heard));
        QVERIFY2(heard.contains(QStringLiteral("Von der Einmalzahlung bleiben: 536,50 Euro, 53,65 Prozent.")),
                 qPrintable(heard));
        QVERIFY(!heard.contains(QStringLiteral("Gerechnet mit")));
        w.CopyAction->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(kept));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("--einmalzahlung 1000")));
        // Undone, the copy is of the panel as it was.
        w.UndoAction->trigger();
        w.CopyAction->trigger();
        QVERIFY(!QGuiApplication::clipboard()->text().contains(kept));
        w.UndoAction->trigger();  // nothing more to undo: as it is
        // A deduction of the user's own is the panel's calculation, not the law's.
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->OneOff->setText(QStringLiteral("1000"));
            d->Insert->click();
        }));
        test::Type(p.Deductions[7], QStringLiteral("10"));
        w.CalculateAction->trigger();
        w.CopyAction->trigger();
        QVERIFY(!QGuiApplication::clipboard()->text().contains(kept));
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("Gerechnet mit")));
    }

    // Before "Einsetzen", the dialog shows what the settings give for the
    // panel's gross: 4.000 € cost the employer 4.000 + 8,75 % + 9,3 % +
    // 1,3 % + 1,8 % care + 0,15 % = 4.852 €, and in Saxony, whose employers
    // pay 1,3 % care, 4.832 €. Of the gross remain 4.000 less 870 € of
    // contributions, the plan's 524,50 € wage tax and the 50 € of
    // "Sonstiges"; class III's wage tax is 201,83 €.
    void figuresFollowTheSettings() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        test::Type(p.Deductions[7], QStringLiteral("50"));
        const QStringList before = test::SalaryTexts(p);
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->Remaining->text(), QStringLiteral("2555,50 Euro"));
            QCOMPARE(d->EmployerTotal->text(), QStringLiteral("4852,00 Euro"));
            // Of 100 € more, 53,67 € remain (as the core's test derives it).
            QCOMPARE(d->Raise->text(), QStringLiteral("53,67 Euro"));
            d->TaxClass->setValue(3);
            QCOMPARE(d->Remaining->text(), QStringLiteral("2878,17 Euro"));
            d->Land->setCurrentRow(13);  // Sachsen
            QCOMPARE(d->EmployerTotal->text(), QStringLiteral("4832,00 Euro"));
            // The gross "Einsetzen" fills in, before them; read-only, and
            // reached by Tab after the last setting.
            QCOMPARE(d->Gross->text(), QStringLiteral("4000,00 Euro"));
            QVERIFY(d->Gross->isReadOnly() && d->Remaining->isReadOnly());
            d->Levy2->setFocus();
            QTest::keyClick(d->Levy2, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d->Gross);
            QTest::keyClick(d->Gross, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d->Remaining);
            // A setting that does not read: a dash, and why on pointing at it.
            d->Children->setText(QStringLiteral("x"));
            QCOMPARE(d->Remaining->text(), QStringLiteral("\u2013"));
            QVERIFY(d->Remaining->toolTip().contains(QStringLiteral("Die Zahl der Kinder")));
            d->Cancel->click();
        }));
        QCOMPARE(test::SalaryTexts(p), before);
    }

    // A private insurance's premiums set the statutory insurance's own
    // settings aside, and the subsidy's choice comes in: 4.400 € in class I
    // with 350 € and 49 € a month leave 4.400 - 714,91 tax - 409,20 pension
    // - 57,20 unemployment - 175 and 24,50 of the premiums = 3.019,19 €.
    void privateInsuranceSetsTheStatutorySettingsAside() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4400"), QStringLiteral("0,00"));
        QVERIFY(d.AdditionalRate->isEnabled() && !d.NoSubsidy->isEnabled());
        d.Children->setValue(2);
        d.PrivateHealth->setText(QStringLiteral("350"));
        d.PrivateCare->setText(QStringLiteral("49"));
        QVERIFY(!d.AdditionalRate->isEnabled() && !d.Children->isEnabled() && !d.Parent->isEnabled());
        QVERIFY(d.NoSubsidy->isEnabled());
        const quotello::StatutoryTexts texts = d.Texts();
        QVERIFY(texts.additionalRate.empty() && texts.children.empty());
        QCOMPARE(d.Remaining->text(), QStringLiteral("3019,19 Euro"));
        d.NoSubsidy->setChecked(true);
        QVERIFY(d.Texts().noSubsidy);
        d.PrivateHealth->setText(QStringLiteral("0"));
        d.PrivateCare->setText(QStringLiteral("0"));
        QVERIFY(d.Children->isEnabled() && !d.NoSubsidy->isEnabled());
        QVERIFY(!d.Texts().noSubsidy);
        QCOMPARE(d.Texts().children, std::string("2"));
    }

    // The kind of employment decides what else is asked: a trainee is
    // insured by law (no premiums, no way out of the pension insurance), a
    // civil servant privately and without levies. Its list says its choice
    // in its name, for a screen reader.
    void eachKindOfEmploymentAsksForWhatItHas() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("1000"), QStringLiteral("0,00"));
        const auto name = [&d] { return QAccessible::queryAccessibleInterface(d.EmployedAs)->text(QAccessible::Name); };
        QCOMPARE(name(), QStringLiteral("Beschäftigt als: Angestellter"));
        QVERIFY(d.PrivateHealth->isEnabled() && d.NoPension->isEnabled() && d.Levy1->isEnabled());
        // A trainee at 1.000 €: 8,75 %, 9,3 %, 1,3 % and 2,4 % of the pay
        // itself, not of the transition range's base: 782,50 € remain.
        d.EmployedAs->setCurrentRow(1);
        QCOMPARE(name(), QStringLiteral("Beschäftigt als: Auszubildender"));
        QVERIFY(!d.PrivateHealth->isEnabled() && !d.PrivateCare->isEnabled() && !d.NoPension->isEnabled() &&
                !d.NoUnemployment->isEnabled());
        QVERIFY(d.Children->isEnabled() && d.Levy1->isEnabled());
        QCOMPARE(d.Texts().employment, std::string("azubi"));
        QCOMPARE(d.Remaining->text(), QStringLiteral("782,50 Euro"));
        // A civil servant: the premiums asked for, all else of the social
        // insurance set aside; nothing for the employer besides the pay.
        d.EmployedAs->setCurrentRow(3);
        QVERIFY(d.PrivateHealth->isEnabled() && d.PrivateCare->isEnabled());
        QVERIFY(!d.Children->isEnabled() && !d.AdditionalRate->isEnabled() && !d.NoSubsidy->isEnabled() &&
                !d.Levy1->isEnabled() && !d.Levy2->isEnabled() && !d.NoPension->isEnabled());
        QCOMPARE(d.Remaining->text(), QStringLiteral("\u2013"));
        d.PrivateHealth->setText(QStringLiteral("300"));
        d.PrivateCare->setText(QStringLiteral("40"));
        QCOMPARE(d.EmployerTotal->text(), QStringLiteral("1000,00 Euro"));
        QCOMPARE(d.Remaining->text(), QStringLiteral("660,00 Euro"));
        QCOMPARE(d.Texts().employment, std::string("beamter"));
    }

    // Deductions inserted for 4.000 € do not belong to 5.000 €: a note above
    // the panel says so (and the gross field's description, to a screen
    // reader) until Ctrl+Shift+G and Enter insert them again, or a deduction
    // is changed by hand. It stays with the salary calculator.
    void deductionsOfAnotherGrossSaySo() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) { d->Insert->click(); }));
        QVERIFY(p.StaleNote() == nullptr || p.StaleNote()->isHidden());
        test::Type(p.Text3, QStringLiteral("4.000,00"));  // the same gross, written otherwise
        QVERIFY(p.StaleNote() == nullptr || p.StaleNote()->isHidden());

        test::Type(p.Text3, QStringLiteral("5000"));
        QVERIFY(p.StaleNote() != nullptr && p.StaleNote()->isVisible());
        QVERIFY(p.StaleNote()->text().contains(QStringLiteral("4000,00 Euro")));
        QVERIFY(p.Text3->accessibleDescription().contains(QStringLiteral("4000,00 Euro")));

        w.Command1->click();
        QVERIFY(p.StaleNote()->isHidden());
        test::Open<SalaryPanel>(w);
        QVERIFY(p.StaleNote()->isVisible());

        // Inserted again with the kept settings, by the keys.
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) { QTest::keyClick(d, Qt::Key_Return); }));
        QCOMPARE(p.Deductions[1]->text(), QStringLiteral("437,50"));  // 8,75 % of 5.000 €
        QVERIFY(p.StaleNote()->isHidden());
        QVERIFY(p.Text3->accessibleDescription().isEmpty());

        // A deduction changed by hand is the user's: no note for it.
        test::Type(p.Deductions[1], QStringLiteral("400"));
        test::Type(p.Text3, QStringLiteral("6000"));
        QVERIFY(p.StaleNote()->isHidden());
    }

    // After "Einsetzen" the gross is selected, as a field the program
    // wrote: a new gross typed replaces it. A payment inserted belongs to
    // that gross: the dialog opened for another starts without it.
    void aNewGrossReplacesTheInsertedOneWithoutItsPayment() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->SetYear(2026);
            d->OneOff->setText(QStringLiteral("100"));
            d->Insert->click();
        }));
        QCOMPARE(p.Text3->text(), QStringLiteral("4100,00"));
        QCOMPARE(p.Text3->selectedText(), p.Text3->text());
        QTest::keyClicks(p.Text3, QStringLiteral("1100"));
        QCOMPARE(p.Text3->text(), QStringLiteral("1100"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->OneOff->text(), QStringLiteral("0,00"));
            QCOMPARE(d->Gross->text(), QStringLiteral("1100,00 Euro"));
            d->Cancel->click();
        }));
    }

    // A year added as a folder of the user's: 2026's copied as 2027 with
    // higher ceilings. The dialog's list shows it as the user's, and
    // "Einsetzen" with it computes with its ceilings: 72.000 / 12 = 6.000 €
    // at 8,75 % for health.
    void aYearAddedAsAFolderIsInTheList() {
        QTemporaryDir user;
        QVERIFY(user.isValid());
        const QString years = QString::fromLocal8Bit(qgetenv("QUOTELLO_SYSTEM_YEARS"));
        QVERIFY(QDir().mkpath(user.filePath(QStringLiteral("2027"))));
        QFile plan(years + QStringLiteral("/2026/Lohnsteuer2026.xml"));
        QFile figures(years + QStringLiteral("/2026/figures.toml"));
        QVERIFY(plan.open(QIODevice::ReadOnly) && figures.open(QIODevice::ReadOnly));
        QFile added(user.filePath(QStringLiteral("2027/Lohnsteuer2027.xml")));
        QFile addedFigures(user.filePath(QStringLiteral("2027/figures.toml")));
        QVERIFY(added.open(QIODevice::WriteOnly) && addedFigures.open(QIODevice::WriteOnly));
        added.write(plan.readAll().replace("name=\"Lohnsteuer2026\"", "name=\"Lohnsteuer2027\""));
        addedFigures.write(figures.readAll().replace("ceiling = 69750", "ceiling = 72000"));
        added.close();
        addedFigures.close();
        quotello::UseYears(std::make_shared<const quotello::YearCatalog>(
            quotello::YearPlaces{user.path().toStdString(), {years.toStdString()}}));
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("9000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->Year->count(), 3);
            QVERIFY(d->Year->item(2)->text().startsWith(QStringLiteral("2027 (eigenes")));
            QVERIFY(d->Year->item(1)->text().startsWith(QStringLiteral("2026 (mitgeliefert")));
            d->SetYear(2027);
            QCOMPARE(d->ChosenYear(), 2027);
            d->Insert->click();
        }));
        quotello::UseYears(nullptr);
        QCOMPARE(p.Deductions[1]->text(), QStringLiteral("525,00"));
    }

    // F1 in the dialog: what it computes, where its figures come from, its
    // keys; the dialog stays as it was.
    void f1ExplainsTheDialogAndItsKeys() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            const test::BoxSeen box = test::AnswerBox([d] { QTest::keyClick(d->Year, Qt::Key_F1); });
            QVERIFY(box.seen);
            QCOMPARE(box.title, QStringLiteral("Gesetzliche Abzüge: Hilfe"));
            for (const char* part : {"Programmablaufplan", "Alt und der unterstrichene Buchstabe", "Umschalt+F1",
                                     "Strg+Eingabe", "Escape"}) {
                QVERIFY2(box.text.contains(QString::fromUtf8(part)), part);
            }
            QVERIFY(d->isVisible());
            d->Cancel->click();
        }));
        // Ctrl+Enter inserts, as the help says, also from the list the
        // focus starts in, where Enter is the list's.
        QVERIFY(
            WithDialog(p, [](StatutoryDialog* d) { QTest::keyClick(d->Year, Qt::Key_Return, Qt::ControlModifier); }));
        QCOMPARE(p.Deductions[1]->text(), QStringLiteral("350,00"));
    }

    // Ctrl+Z after a second "Einsetzen" brings back the deductions for
    // 4.000 € beside the 5.000 € typed since, and the note that says so.
    void undoBringsBackTheNoteWithTheDeductions() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) { d->Insert->click(); }));
        test::Type(p.Text3, QStringLiteral("5000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) { d->Insert->click(); }));
        QVERIFY(p.StaleNote()->isHidden());
        w.UndoAction->trigger();
        QCOMPARE(p.Text3->text(), QStringLiteral("5000"));
        QCOMPARE(p.Deductions[1]->text(), QStringLiteral("350,00"));  // 8,75 % of 4.000 €
        QVERIFY(p.StaleNote()->isVisible());
        QVERIFY(p.StaleNote()->text().contains(QStringLiteral("4000,00 Euro")));
    }

    // A setting that does not count is greyed out with its caption, and
    // its Alt key says why in a box, which takes what is typed next: the
    // "2.5" meant for the rate does not choose 2025 in the focused year.
    void theAltKeyOfASettingThatDoesNotCountSaysWhy() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->PrivateHealth->setText(QStringLiteral("400"));
            QVERIFY(!d->AdditionalRate->isEnabled());
            d->Year->setFocus();
            const test::BoxSeen seen =
                test::AnswerBox([d] { QTest::keyClick(d->Year, Qt::Key_Z, Qt::AltModifier); },
                                [](QMessageBox* box) { QTest::keyClicks(box, QStringLiteral("2.5")); });
            QVERIFY(seen.seen);
            QCOMPARE(seen.text, QStringLiteral("„Zusatzbeitrag der Krankenkasse“ zählt nur in der gesetzlichen "
                                               "Kranken- und Pflegeversicherung, nicht neben einer privaten."));
            QCOMPARE(d->ChosenYear(), 2026);
            // Counting again, the key is the setting's own once more.
            d->PrivateHealth->setText(QStringLiteral("0"));
            QVERIFY(d->AdditionalRate->isEnabled());
            const test::BoxSeen none = test::AnswerBox([d] { QTest::keyClick(d->Year, Qt::Key_Z, Qt::AltModifier); });
            QVERIFY(!none.seen);
            d->Cancel->click();
        }));
    }

    // A net wanted is what the law leaves: beside it, a note says that
    // "Sonstiges" comes off it afterwards, as it does in the panel.
    void theNetWantedSaysThatOtherComesOffIt() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        test::Type(p.Deductions[7], QStringLiteral("50"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QVERIFY(d->NetNote->isVisible());
            QCOMPARE(d->NetNote->text(), QStringLiteral("„Sonstiges“ mit 50,00 Euro geht danach noch vom Netto ab."));
            QVERIFY(d->Net->accessibleDescription().endsWith(d->NetNote->text()));
            d->Net->setText(QStringLiteral("3000"));
            d->Insert->click();
        }));
        QCOMPARE(p.Label47->Result(), QStringLiteral("2950,00"));
        test::Type(p.Deductions[7], QStringLiteral("0"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QVERIFY(d->NetNote->isHidden());
            QVERIFY(!d->Net->accessibleDescription().contains(QStringLiteral("Sonstiges")));
            d->Cancel->click();
        }));
    }

    // A net wanted is for the "Einsetzen" it was given for: the gross typed
    // afterwards is the one the deductions are inserted for again.
    void aTypedGrossIsNotUndoneByAnEarlierNet() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->Net->setText(QStringLiteral("2500"));
            // The gross it will fill in, before it does.
            QCOMPARE(d->Gross->text(), QStringLiteral("3804,78 Euro"));
            d->Insert->click();
        }));
        QCOMPARE(p.Text3->text(), QStringLiteral("3804,78"));
        test::Type(p.Text3, QStringLiteral("5000"));
        QVERIFY(p.StaleNote()->isVisible());
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->Net->value(), 0.0);
            QTest::keyClick(d, Qt::Key_Return);
        }));
        QCOMPARE(p.Text3->text(), QStringLiteral("5000"));
        QCOMPARE(p.Deductions[1]->text(), QStringLiteral("437,50"));  // 8,75 % of 5.000 €
        QVERIFY(p.StaleNote()->isHidden());
    }

    // The dialog is no higher than the main window, nor wider than its
    // screen, whatever its settings need: they scroll, and Tab and each Alt
    // key bring a setting into sight, the figures and buttons staying in it.
    void fitsInTheMainWindow() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [&w](StatutoryDialog* d) {
            QVERIFY(d->width() <= d->screen()->availableGeometry().width() && d->height() <= w.height());
            const QRect inside = d->rect();
            for (QWidget* shown :
                 std::initializer_list<QWidget*>{d->Gross, d->Remaining, d->EmployerTotal, d->Insert, d->Cancel}) {
                QVERIFY(inside.contains(QRect(shown->mapTo(d, QPoint(0, 0)), shown->size())));
            }
            const auto inSight = [d](QWidget* control) {
                const auto* area = d->findChild<QScrollArea*>(QStringLiteral("Settings"));
                const QRect seen(area->viewport()->mapTo(d, QPoint(0, 0)), area->viewport()->size());
                return seen.contains(QRect(control->mapTo(d, QPoint(0, 0)), control->size()));
            };
            QVERIFY(!inSight(d->Levy2));
            QTest::keyClick(d, Qt::Key_C, Qt::AltModifier);  // "Umlage U2 (Mutters&chaft)"
            QCOMPARE(QApplication::focusWidget(), d->Levy2);
            QVERIFY(inSight(d->Levy2));
            QTest::keyClick(d, Qt::Key_J, Qt::AltModifier);  // "&Jahr"
            QVERIFY(inSight(d->Year));
            d->Cancel->click();
        }));
    }

    // What does not apply is disabled: a factor outside class IV, read as
    // the class is (III, iv); disabled, it counts for nothing.
    void theFactorOnlyInClassIV() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4000"), QStringLiteral("0,00"));
        QVERIFY(!d.Factor->isEnabled());
        d.TaxClass->setText(QStringLiteral("iv"));
        QVERIFY(d.Factor->isEnabled());
        d.Factor->setText(QStringLiteral("0,95"));
        QCOMPARE(d.Texts().factor, std::string("0,95"));
        d.TaxClass->setText(QStringLiteral("3"));
        QVERIFY(!d.Factor->isEnabled());
        QVERIFY(d.Texts().factor.empty());
        QVERIFY(d.Remaining->text() != QStringLiteral("\u2013"));
    }

    // A setting that does not read is marked where it stands: its field's
    // ground, the reason below it with a number written the locale's way,
    // and the same reason as what a screen reader says of it; mended, it
    // is as before.
    void aRefusedSettingIsMarkedWhereItStands() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4000"), QStringLiteral("0,00"));
        const quotello::StatutorySetting& rate = *quotello::FindStatutorySetting("zusatzbeitrag");
        const QString explanation = d.AdditionalRate->accessibleDescription();
        const QColor ground = d.AdditionalRate->palette().color(QPalette::Base);
        QVERIFY(d.Refusal(rate) == nullptr);
        QVERIFY(test::ShowActive(d));
        d.AdditionalRate->setFocus();
        d.AdditionalRate->setText(QStringLiteral("2.5"));
        QVERIFY(d.Refusal(rate) != nullptr);
        QVERIFY(d.Refusal(rate)->text().contains(QStringLiteral("\u201E2.5\u201C")));
        QVERIFY(d.Refusal(rate)->text().endsWith(QStringLiteral("etwa 2,9.")));
        QCOMPARE(d.AdditionalRate->accessibleDescription(), d.Refusal(rate)->text());
        // Said, too, as the focus leaves it, for a screen reader that keeps
        // what it was told of the field.
        const auto* announcer = d.findChild<Announcer*>();
        QVERIFY(announcer != nullptr && announcer->Message().isEmpty());
        d.Children->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), d.Children);
        QCOMPARE(announcer->Message(), d.Refusal(rate)->text());
        QVERIFY(d.AdditionalRate->palette().color(QPalette::Base) != ground);
        d.AdditionalRate->setText(QStringLiteral("2,5"));
        QVERIFY(d.Refusal(rate) == nullptr);
        QCOMPARE(d.AdditionalRate->accessibleDescription(), explanation);
        QCOMPARE(d.AdditionalRate->palette().color(QPalette::Base), ground);
        // Closed and opened again, the dialog says nothing of what no
        // longer stands.
        d.hide();
        QVERIFY(announcer->Message().isEmpty());
        QVERIFY(announcer->isHidden());
    }

    // Church tax without a Land: what remains waits for the Land, marked
    // where it is chosen; what the employer pays does not depend on it.
    void churchWithoutALandKeepsTheEmployersCost() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4000"), QStringLiteral("0,00"));
        d.Church->setChecked(true);
        QCOMPARE(d.Remaining->text(), QStringLiteral("\u2013"));
        QCOMPARE(d.EmployerTotal->text(), QStringLiteral("4852,00 Euro"));
        QVERIFY(d.Refusal(*quotello::FindStatutorySetting("bundesland")) != nullptr);
        d.Land->setCurrentRow(2);  // Bayern
        QVERIFY(d.Refusal(*quotello::FindStatutorySetting("bundesland")) == nullptr);
        QVERIFY(d.Remaining->text() != QStringLiteral("\u2013"));
    }

    // Child allowances are the tax's, children under 25 the care
    // insurance's: where only the first are given, a note says so, once,
    // to the eye and to a screen reader, and changes neither; coming and
    // going, it moves no setting below it from under the pointer.
    void childAllowancesWithoutChildrenSaySo() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4000"), QStringLiteral("0,00"));
        QVERIFY(test::ShowExposed(d));
        QSignalSpy said(d.findChild<Announcer*>(), &Announcer::Said);
        const auto place = [&d] { return d.Children->mapTo(&d, QPoint(0, 0)); };
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPoint before = place();
        QVERIFY(d.ChildrenNote->isHidden());
        d.ChildAllowances->setText(QStringLiteral("2"));
        QVERIFY(!d.ChildrenNote->isHidden());
        QCOMPARE(said.count(), 1);
        QVERIFY(said.at(0).at(0).toString().startsWith(QStringLiteral("Kinderfreibeträge, aber keine Kinder")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(place(), before);
        QCOMPARE(d.Children->value(), 0.0);
        d.ChildAllowances->setText(QStringLiteral("2,5"));
        QCOMPARE(said.count(), 1);  // once, while it stands
        d.Children->setText(QStringLiteral("2"));
        QVERIFY(d.ChildrenNote->isHidden());
        QCOMPARE(d.ChildAllowances->value(), 2.5);
    }

    // Instead of the gross, the net wanted: "Einsetzen" fills in the
    // smallest gross that leaves 2.500 € (3.804,78 €, as --netto finds it)
    // with its deductions; one that a Minijob brings is refused, and the
    // dialog stays open on it.
    void aWantedNetFillsTheGrossToo() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->Net->setText(QStringLiteral("500"));
            QCOMPARE(d->Remaining->text(), QStringLiteral("\u2013"));
            const test::BoxSeen box = test::AnswerBox([d] { d->Insert->click(); });
            QVERIFY(box.text.contains(QStringLiteral("schon ein Minijob")));
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), d->Net);
            d->Net->setText(QStringLiteral("2.500"));
            QCOMPARE(d->Remaining->text(), QStringLiteral("2500,00 Euro"));
            d->Insert->click();
        }));
        QCOMPARE(p.Text3->text(), QStringLiteral("3804,78"));
        QCOMPARE(p.Label47->Result(), QStringLiteral("2500,00"));
    }

    // A one-off payment: its months and what remains of it only with one;
    // "Einsetzen" fills in the month's gross with it, and the dialog
    // opened again on that gross is for the regular pay beside it, as
    // before. 4.000 € in December over 4.000 €, class I: 2.134,00 € of
    // it remain (the core's test derives them); in February it belongs
    // to December 2025, whose 8,55 % take 8,00 € less of health.
    void aOneOffPaymentIsTheMonthsWithIt() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->SetYear(2026);
            QVERIFY(!d->PaidMonth->isEnabled() && !d->StartMonth->isEnabled());
            QVERIFY(d->OneOffKept->isHidden());
            d->OneOff->setText(QStringLiteral("4.000"));
            QVERIFY(d->PaidMonth->isEnabled() && d->StartMonth->isEnabled());
            QVERIFY(!d->OneOffKept->isHidden());
            QCOMPARE(d->PaidMonth->text(), QStringLiteral("12"));
            // Each reached by its Alt key.
            for (const auto& [key, control] : {std::pair<int, QWidget*>{Qt::Key_W, d->OneOff},
                                               {Qt::Key_G, d->PaidMonth},
                                               {Qt::Key_Adiaeresis, d->StartMonth}}) {
                QTest::keyClick(d, static_cast<Qt::Key>(key), Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget(), control);
            }
            QCOMPARE(d->Gross->text(), QStringLiteral("8000,00 Euro"));
            QCOMPARE(d->OneOffKept->text(), QStringLiteral("2134,00 Euro"));
            // A year's gross has no one-off payment: it and its months are
            // greyed out, not typed in to be refused at "Einsetzen".
            d->Yearly->setChecked(true);
            QVERIFY(!d->OneOff->isEnabled() && !d->Severance->isEnabled());
            QVERIFY(!d->PaidMonth->isEnabled() && !d->StartMonth->isEnabled());
            QVERIFY(d->Refusal(*quotello::FindStatutorySetting("einmalzahlung")) == nullptr);
            d->Monthly->setChecked(true);
            QVERIFY(d->OneOff->isEnabled() && d->PaidMonth->isEnabled());
            d->PaidMonth->setText(QStringLiteral("2"));
            QCOMPARE(d->Remaining->text(), QStringLiteral("4747,50 Euro"));
            d->Insert->click();
        }));
        QCOMPARE(p.Text3->text(), QStringLiteral("8000,00"));
        QCOMPARE(DeductionTexts(p).mid(0, 2), (QStringList{"1520,50", "692,00"}));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->Gross->text(), QStringLiteral("8000,00 Euro"));
            QCOMPARE(d->Remaining->text(), QStringLiteral("4747,50 Euro"));
            // Without the payment, the regular pay it was paid with.
            d->OneOff->setText(QStringLiteral("0"));
            QVERIFY(!d->PaidMonth->isEnabled());
            QCOMPARE(d->Gross->text(), QStringLiteral("4000,00 Euro"));
            d->Cancel->click();
        }));
    }

    // Where the March clause gives the payment to December 2025, a note
    // below the figures says the rate it takes there, and the rate of that
    // December, once given, is taken: 2,9 % puts health at 350,00 there
    // too, 4.739,50 € remain. Without a payment the rate does not count.
    void theMarchClauseSaysItsRate() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->SetYear(2026);
            QVERIFY(!d->PreviousRate->isEnabled());
            d->OneOff->setText(QStringLiteral("4.000"));
            QVERIFY(d->PreviousRate->isEnabled());
            QVERIFY(d->MarchNote->isHidden());  // December: no March clause
            d->PaidMonth->setText(QStringLiteral("2"));
            QVERIFY(!d->MarchNote->isHidden());
            QVERIFY(d->MarchNote->text().contains(QStringLiteral("durchschnittlichen Zusatzbeitrag von 2025, 2,5 %")));
            QVERIFY(d->MarchNote->text().contains(QStringLiteral("„Zusatzbeitrag im Dezember des Vorjahres“")));
            QCOMPARE(d->Remaining->text(), QStringLiteral("4747,50 Euro"));
            d->PreviousRate->setText(QStringLiteral("2,9"));
            QCOMPARE(d->Remaining->text(), QStringLiteral("4739,50 Euro"));
            QVERIFY(d->MarchNote->text().contains(QStringLiteral("Zusatzbeitrag von 2,9 %, wie angegeben")));
            d->PaidMonth->setText(QStringLiteral("4"));
            QVERIFY(d->MarchNote->isHidden());
            d->Cancel->click();
        }));
    }

    // The settings stand in their four groups, in the table's order, each
    // a grouping named by its title for a screen reader, and each setting
    // inside its own group and no other.
    void theSettingsStandInTheirGroups() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            const QList<QGroupBox*> boxes = d->findChildren<QGroupBox*>();
            QCOMPARE(boxes.size(), 4);
            const QStringList titles{"Gehalt und Beschäftigung", "Lohnsteuer", "Sozialversicherung",
                                     "Nur für die Kosten des Arbeitgebers"};
            for (qsizetype k = 0; k < boxes.size(); ++k) {
                QCOMPARE(boxes[k]->title(), titles[k]);
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(boxes[k]);
                QCOMPARE(a->role(), QAccessible::Grouping);
                QCOMPARE(a->text(QAccessible::Name), titles[k]);
            }
            for (const quotello::StatutorySetting& setting : quotello::StatutorySettingsTable()) {
                QGroupBox* own = boxes[static_cast<qsizetype>(setting.group)];
                QWidget* control = d->Control(setting);
                QVERIFY2(own->isAncestorOf(control), setting.option.data());
                for (QGroupBox* other : boxes) {
                    if (other != own) QVERIFY2(!other->isAncestorOf(control), setting.option.data());
                }
            }
            d->Cancel->click();
        }));
    }

    // Each change of a setting works the answer out once, whatever else it
    // changes (the year its preset rate, a payment its months, the class
    // the factor); "Einsetzen" inserts the answer shown without working it
    // out again.
    void eachChangeWorksTheAnswerOutOnce() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->SetYear(2026);
            const std::vector<std::pair<const char*, std::function<void()>>> changes{
                {"the year", [d] { d->SetYear(2025); }},
                {"the tax class", [d] { d->TaxClass->setText(QStringLiteral("4")); }},
                {"the factor", [d] { d->Factor->setText(QStringLiteral("0,9")); }},
                {"a payment", [d] { d->OneOff->setText(QStringLiteral("1.000")); }},
                {"its month", [d] { d->PaidMonth->setText(QStringLiteral("11")); }},
                {"the Land", [d] { d->Land->setCurrentRow(2); }},
                {"church", [d] { d->Church->setChecked(true); }},
                {"the kind of employment", [d] { d->EmployedAs->setCurrentRow(1); }},
                {"a private premium", [d] { d->PrivateHealth->setText(QStringLiteral("300")); }},
                {"the period", [d] { d->Yearly->setChecked(true); }},
                {"a net wanted", [d] { d->Net->setText(QStringLiteral("2500")); }},
            };
            for (const auto& [what, change] : changes) {
                const int before = d->AnswersWorkedOut();
                change();
                QVERIFY2(d->AnswersWorkedOut() == before + 1, what);
            }
            d->Net->setText(QStringLiteral("0"));
            d->Monthly->setChecked(true);
            d->PrivateHealth->setText(QStringLiteral("0"));
            d->EmployedAs->setCurrentRow(0);
            const int shown = d->AnswersWorkedOut();
            QVERIFY(std::holds_alternative<quotello::StatutoryPay>(d->Answer()));
            d->Insert->click();
            QCOMPARE(d->AnswersWorkedOut(), shown);
        }));
        QCOMPARE(p.Text3->text(), QStringLiteral("5000,00"));  // 4.000 € with 1.000 € in November
    }

    // Each figure of the dialog is the command line's line of the same
    // caption, with the same amount: 4.000 € with 4.000 € in February.
    void theFiguresAreTheCommandLinesLines() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->SetYear(2026);
            d->OneOff->setText(QStringLiteral("4000"));
            d->PaidMonth->setText(QStringLiteral("2"));
            const auto run = quotello::app::CommandLine({"quotello", "--gehalt", "4000", "--gesetzlich", "--jahr",
                                                         "2026", "--einmalzahlung", "4000", "--im-monat", "2",
                                                         "--arbeitgeber", "--mehr", "100"})
                                 .Read(test::German(), 2026);
            const QStringList lines =
                QString::fromStdString(std::get<quotello::app::CommandLineOutcome>(run).text).split(QLatin1Char('\n'));
            std::vector<QLineEdit*> figures{d->Gross, d->Remaining, d->EmployerTotal, d->OneOffKept, d->Raise};
            figures.insert(figures.end(), d->Deductions.begin(), d->Deductions.end());
            for (QLineEdit* figure : figures) {
                const QList<QLabel*> labels = d->findChildren<QLabel*>();
                const auto label = std::ranges::find(labels, figure, &QLabel::buddy);
                QVERIFY(label != labels.end() && (*label)->isVisible());
                // A deduction's share in brackets, as "210,00 Euro (5,25 %)".
                const QString cells = figure->text()
                                          .replace(QStringLiteral(" ("), QStringLiteral(" "))
                                          .remove(QLatin1Char(')'))
                                          .replace(QLatin1Char(' '), QLatin1Char('\t'));
                const QString line = (*label)->text() + QLatin1Char('\t') + cells;
                QVERIFY2(std::ranges::any_of(lines, [&line](const QString& l) { return l.startsWith(line); }),
                         qPrintable(line));
            }
            d->Cancel->click();
        }));
    }

    void cancelChangesNothing() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        const QStringList before = test::SalaryTexts(p);
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            ChooseFamilyInBavaria(d);
            d->Cancel->click();
        }));
        QCOMPARE(test::SalaryTexts(p), before);
    }

    // The settings inserted stay while the program runs, and each opening
    // starts on the first of them; "Abbrechen" and Escape keep nothing of
    // what was changed since the dialog opened.
    void settingsAreKeptAndTheFocusStartsOnTheYear() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QTRY_COMPARE(d->focusWidget(), d->Year);
            ChooseFamilyInBavaria(d);
            d->Children->setFocus();
            d->Insert->click();
        }));
        const auto changeClassAndRate = [](StatutoryDialog* d) {
            QTRY_COMPARE(d->focusWidget(), d->Year);
            QCOMPARE(d->TaxClass->value(), 3);
            QVERIFY(d->Church->isChecked());
            QCOMPARE(d->Children->value(), 2);
            QCOMPARE(d->AdditionalRate->value(), 2.9);
            d->TaxClass->setValue(5);
            d->AdditionalRate->setFocus();
            d->AdditionalRate->setValue(2.2);
            d->Yearly->setChecked(true);
        };
        QVERIFY(WithDialog(p, [&](StatutoryDialog* d) {
            changeClassAndRate(d);
            d->Cancel->click();
        }));
        QVERIFY(WithDialog(p, [&](StatutoryDialog* d) {
            changeClassAndRate(d);
            QTest::keyClick(d, Qt::Key_Escape);
        }));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->TaxClass->value(), 3);
            QCOMPARE(d->AdditionalRate->value(), 2.9);
            QVERIFY(d->Monthly->isChecked());
            // The year's average still follows the year.
            d->SetYear(2025);
            QCOMPARE(d->AdditionalRate->value(), 2.5);
            d->Cancel->click();
        }));
    }

    // The gross salary is read as "Berechnen" reads it, and first: what is
    // wrong with it gets its message, and no field changes.
    void aRefusedGrossChangesNoField_data() {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << QStringLiteral("viel") << QStringLiteral("„viel“ ist kein gültiger Betrag");
        QTest::newRow("minijob") << QStringLiteral("500") << QStringLiteral("Minijob");
        QTest::newRow("negative") << QStringLiteral("-4000") << QStringLiteral("negativ");
    }

    void aRefusedGrossChangesNoField() {
        QFETCH(QString, gross);
        QFETCH(QString, message);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, gross);
        const QStringList before = test::SalaryTexts(p);
        test::BoxSeen box;
        QVERIFY(WithDialog(p, [&](StatutoryDialog* d) {
            box = test::AnswerBox([d] { d->Insert->click(); });
            // Mended in the dialog's own gross field, which has the focus.
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), d->GrossInput);
            QCOMPARE(d->GrossInput->selectedText(), gross);
            d->Cancel->click();
        }));
        QVERIFY2(box.text.contains(message), qPrintable(box.text));
        QCOMPARE(test::SalaryTexts(p), before);
    }

    // A figure reached by Tab holds no selection, which a screen reader
    // would say as well as the figure.
    void aFigureIsReachedWithoutASelection() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4000"), QStringLiteral("0"));
        QVERIFY(test::ShowActive(d));
        d.Raise->setFocus();
        QTest::keyClick(d.Raise, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), d.EmployerTotal);
        QCOMPARE(d.EmployerTotal->text(), QStringLiteral("4852,00 Euro"));
        QCOMPARE(d.EmployerTotal->selectedText(), QString());
        QTest::keyClick(d.EmployerTotal, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.Raise);
        QCOMPARE(d.Raise->selectedText(), QString());
    }

    // The dialog's gross is read as the panel's is: what people type
    // becomes that amount, or a dash, never another number.
    void theDialogsGrossReadsAsThePanelsDoes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("gross");  // the figure "Bruttogehalt"
        QTest::newRow("comma") << QStringLiteral("4000,50") << QStringLiteral("4000,50 Euro");
        QTest::newRow("groups") << QStringLiteral("4.000,50") << QStringLiteral("4000,50 Euro");
        QTest::newRow("unit") << QStringLiteral("4000 €") << QStringLiteral("4000,00 Euro");
        QTest::newRow("English point") << QStringLiteral("4000.50") << QStringLiteral("\u2013");
        QTest::newRow("letters") << QStringLiteral("4000x") << QStringLiteral("\u2013");
        QTest::newRow("negative") << QStringLiteral("-4000") << QStringLiteral("\u2013");
    }
    void theDialogsGrossReadsAsThePanelsDoes() {
        QFETCH(QString, typed);
        QFETCH(QString, gross);
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("3000"), QStringLiteral("0"));
        QVERIFY(test::ShowActive(d));
        test::Paste(d.GrossInput, typed);  // as typed, "€" too
        QCOMPARE(d.GrossInput->text(), typed);
        QCOMPARE(d.Gross->text(), gross);
    }

    // The dialog has a gross field of its own: the panel's gross as it
    // opens, which the figures and "Einsetzen" follow as it is changed. A
    // gross no one is paid is named below it before "Einsetzen": a hundred
    // times the one before, or a million a month.
    void theDialogHasAGrossOfItsOwn() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("7000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QCOMPARE(d->GrossInput->text(), QStringLiteral("7000"));
            QVERIFY(d->GrossNote->isHidden());
            d->Insert->click();
        }));
        // "1100" typed after the gross instead of over it.
        test::Type(p.Text3, QStringLiteral("70110000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            QVERIFY(d->GrossNote->isVisible());
            QCOMPARE(d->GrossNote->text(), QStringLiteral("70110000,00 Euro brutto sind mehr als hundertmal so viel "
                                                          "wie zuvor, 7000,00 Euro: so gemeint?"));
            QCOMPARE(d->GrossInput->accessibleDescription(), d->GrossNote->text());
            test::Type(d->GrossInput, QStringLiteral("5000"));
            QVERIFY(d->GrossNote->isHidden());
            QCOMPARE(d->Gross->text(), QStringLiteral("5000,00 Euro"));
            QCOMPARE(d->Deductions[1]->text(), QStringLiteral("437,50 Euro (8,75 %)"));  // 8,75 % of 5.000 €
            d->Insert->click();
        }));
        QCOMPARE(p.Deductions[1]->text(), QStringLiteral("437,50"));
        QCOMPARE(p.Text3->text(), QStringLiteral("5000"));  // as typed in the dialog

        StatutoryDialog first(nullptr, test::German(), 2026);
        first.SetPay(QStringLiteral("1500000"), QStringLiteral("0"));
        QVERIFY(!first.GrossNote->isHidden());
        QCOMPARE(first.GrossNote->text(),
                 QStringLiteral("1500000,00 Euro brutto sind mehr als eine Million Euro im Monat: so gemeint?"));
        first.Yearly->setChecked(true);  // 125.000 € a month
        QVERIFY(first.GrossNote->isHidden());
    }

    // A setting the core refuses keeps the dialog open, on that setting.
    void aRefusedSettingKeepsTheDialogOpen() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        const QStringList before = test::SalaryTexts(p);
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->Land->setCurrentRow(0);
            d->Church->setChecked(true);
            const test::BoxSeen box = test::AnswerBox([d] { d->Insert->click(); });
            QVERIFY2(box.text.contains(QStringLiteral("Bundesland")), qPrintable(box.text));
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), d->Land);
            ChooseBavaria(d);
            d->ChildAllowances->setValue(0.3);
            const test::BoxSeen halves = test::AnswerBox([d] { d->Insert->click(); });
            QVERIFY2(halves.text.contains(QStringLiteral("0,3")), qPrintable(halves.text));
            d->Cancel->click();
        }));
        QCOMPARE(test::SalaryTexts(p), before);
    }

    void undoBringsBackEveryField() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("4000"));
        test::Type(p.Deductions[0], QStringLiteral("99"));
        const QStringList before = test::SalaryTexts(p);
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) { d->Insert->click(); }));
        QVERIFY(test::SalaryTexts(p) != before);
        w.UndoAction->trigger();
        QCOMPARE(test::SalaryTexts(p), before);
    }

    // By the button, the shortcut and the menus: the panel's, a field's and
    // a result's, each showing the shortcut. Not from the net price
    // calculator, nor through the help.
    void reachableByKeyAndMenus() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        QTest::keySequence(w.Frame2->Text1, kStatutory);
        QCoreApplication::processEvents();
        QVERIFY(w.Frame3 == nullptr);

        SalaryPanel& p = test::Open<SalaryPanel>(w);
        bool opened = false;
        QVERIFY(test::InModalDialog<StatutoryDialog>(
            [&] {
                QTest::keySequence(p.Deductions[3], kStatutory);
                QTRY_VERIFY(opened);
            },
            [&](StatutoryDialog* d) {
                opened = true;
                d->Cancel->click();
            }));
        for (QWidget* where : std::initializer_list<QWidget*>{&p, p.Text3, p.Label47}) {
            bool entry = false;
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (const QAction* a : menu->actions()) {
                    if (a == w.StatutoryAction) entry = true;
                }
                menu->close();
            });
            const QPoint at = where->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, where->mapToGlobal(at));
            QApplication::sendEvent(where, &event);
            QTRY_VERIFY2(entry, qPrintable(where->objectName()));
        }
        QCOMPARE(w.StatutoryAction->shortcut(), kStatutory);

        p.Command9->click();
        QVERIFY(!p.CommandStatutory->isEnabled());
        bool opened_under_help = false;
        test::InModalDialog<StatutoryDialog>(
            [&] {
                w.StatutoryAction->trigger();
                QCoreApplication::processEvents();
            },
            [&](StatutoryDialog*) { opened_under_help = true; });
        QVERIFY(!opened_under_help);
    }

    // Not from the net price calculator, even once the salary calculator
    // has been built: the shortcut belongs to the salary calculator alone.
    void notFromTheNetPriceCalculator() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<SalaryPanel>(w);
        test::Open<NetPricePanel>(w);
        QVERIFY(w.Frame3->isHidden());
        bool opened = false;
        test::InModalDialog<StatutoryDialog>(
            [&] {
                w.StatutoryAction->trigger();
                QCoreApplication::processEvents();
            },
            [&](StatutoryDialog*) { opened = true; });
        QVERIFY(!opened);
        QVERIFY(w.Frame3->isHidden());
    }

    // "Jahresgehalt": the gross is a year's, twelve equal months of 4.000 €,
    // each month's contributions as the law has them: health 8,75 % (350,00),
    // pension 9,3 % (372,00), unemployment 1,3 % (52,00), care 2,4 % (96,00),
    // times twelve. Taken as a month's, 48.000 € would be above every ceiling.
    void aYearsGrossIsTwelveMonths() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        test::Type(p.Text3, QStringLiteral("48000"));
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            d->SetYear(2026);
            d->Yearly->setChecked(true);
            d->Insert->click();
        }));
        const QStringList texts = DeductionTexts(p);
        QCOMPARE(texts.mid(1, 4), (QStringList{"4200,00", "4464,00", "624,00", "1152,00"}));
    }

    // Every setting has its label as its name, and the dialog fits a small
    // screen.
    void namedAndSmall() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        QVERIFY(WithDialog(p, [](StatutoryDialog* d) {
            const auto name = [](QObject* o) {
                return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
            };
            // A list says its choice with its name.
            QCOMPARE(name(d->Year), QStringLiteral("Jahr: 2026"));
            QCOMPARE(name(d->Monthly), QStringLiteral("Monatsgehalt"));
            QCOMPARE(name(d->Yearly), QStringLiteral("Jahresgehalt"));
            QCOMPARE(name(d->TaxClass), QStringLiteral("Steuerklasse"));
            QCOMPARE(name(d->Land), QStringLiteral("Bundesland: keines"));
            ChooseBavaria(d);
            QCOMPARE(name(d->Land), QStringLiteral("Bundesland: Bayern"));
            QCOMPARE(name(d->Church), QStringLiteral("Kirchenmitglied"));
            QCOMPARE(name(d->ChildAllowances), QStringLiteral("Kinderfreibeträge"));
            QCOMPARE(name(d->Children), QStringLiteral("Kinder unter 25"));
            QCOMPARE(name(d->Parent), QStringLiteral("Eltern, auch von Kindern ab 25"));
            QCOMPARE(name(d->Under23), QStringLiteral("Jünger als 23 Jahre"));
            QCOMPARE(name(d->AdditionalRate), QStringLiteral("Zusatzbeitrag der Krankenkasse"));
            QCOMPARE(name(d->Insert), QStringLiteral("Einsetzen"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Gesetzliche Abzüge"));
            QVERIFY(d->frameGeometry().width() <= 1024 && d->frameGeometry().height() <= 768);
            d->Cancel->click();
        }));
    }

    // Each number of the dialog is typed as into a field and read by the
    // same reader, in the program's format: what does not read, or lies
    // outside its range, is refused and names its setting; nothing becomes
    // another number. The expected values are the settings the core gets.
    void numbersReadAsTheFieldsReadThem_data() {
        QTest::addColumn<int>("format");  // 0 German, 1 United States, 2 Austria
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");  // the value read, or the problem

        const auto row = [](const char* tag, int format, const char* setting, const char* typed, const char* expected) {
            QTest::newRow(tag) << format << QString::fromUtf8(setting) << QString::fromUtf8(typed)
                               << QString::fromUtf8(expected);
        };
        row("de: allowances 1,5", 0, "allowances", "1,5", "1.5");
        row("de: allowances 1.5 refused", 0, "allowances", "1.5", "ChildAllowances");
        row("de: allowances 0,3 refused", 0, "allowances", "0,3", "ChildAllowances");
        row("us: allowances 1.5", 1, "allowances", "1.5", "1.5");
        row("us: allowances 1,5 refused", 1, "allowances", "1,5", "ChildAllowances");
        row("de: rate 2,5", 0, "rate", "2,5", "2.5");
        row("de: rate 1,7 %", 0, "rate", "1,7 %", "1.7");
        row("de: rate 1.7 refused", 0, "rate", "1.7", "AdditionalRate");
        row("de: rate 12 refused", 0, "rate", "12", "AdditionalRate");
        row("us: rate 2.7", 1, "rate", "2.7", "2.7");
        row("at: rate 2,2", 2, "rate", " 2,2 ", "2.2");
        row("de: children -1 refused", 0, "children", "-1", "Children");
        row("de: children 120 refused", 0, "children", "120", "Children");
        row("de: children 2", 0, "children", "2", "2");
        row("de: class III", 0, "class", "III", "3");
        row("de: class iv", 0, "class", "iv", "4");
        row("de: class 7 refused", 0, "class", "7", "TaxClass");
        row("de: factor 0,95 in class IV", 0, "factor in IV", "0,95", "0.95");
        row("de: factor 1 is none", 0, "factor in IV", "1", "none");
        row("de: factor 0,9555 refused", 0, "factor in IV", "0,9555", "Factor");
        row("de: factor 0 refused", 0, "factor in IV", "0", "Factor");
        row("de: allowance 150,50", 0, "allowance", "150,50", "150.5");
        row("de: allowance 150.50 refused", 0, "allowance", "150.50", "Allowance");
        row("us: addition 1,234.5", 1, "addition", "1,234.5", "1234.5");
        row("de: addition -1 refused", 0, "addition", "-1", "Addition");
        row("de: addition 0,001 refused", 0, "addition", "0,001", "Addition");
    }

    void numbersReadAsTheFieldsReadThem() {
        QFETCH(int, format);
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const quotello::NumberFormat formats[] = {test::German(), quotello::formats::kUnitedStates,
                                                  quotello::formats::kAustria};
        StatutoryDialog d(nullptr, formats[format], 2026);
        const std::map<QString, NumberSpinBox*> controls{{"allowances", d.ChildAllowances}, {"rate", d.AdditionalRate},
                                                         {"children", d.Children},          {"class", d.TaxClass},
                                                         {"factor in IV", d.Factor},        {"allowance", d.Allowance},
                                                         {"addition", d.Addition}};
        NumberSpinBox* control = controls.at(setting);
        if (setting == QStringLiteral("factor in IV")) d.TaxClass->setValue(4);
        control->selectAll();
        QTest::keyClicks(control, typed);
        QCOMPARE(control->text(), typed);

        const auto read = quotello::ReadStatutorySettings(d.Texts(), 2026, formats[format]);
        if (const auto* error = std::get_if<quotello::StatutoryError>(&read)) {
            using P = quotello::StatutoryProblem;
            const std::map<P, QString> names{{P::ChildAllowances, "ChildAllowances"},
                                             {P::AdditionalRate, "AdditionalRate"},
                                             {P::Children, "Children"},
                                             {P::TaxClass, "TaxClass"},
                                             {P::UnknownYear, "UnknownYear"},
                                             {P::Factor, "Factor"},
                                             {P::FactorWithoutClassIV, "FactorWithoutClassIV"},
                                             {P::Allowance, "Allowance"},
                                             {P::Addition, "Addition"}};
            QCOMPARE(names.at(error->problem), expected);
            d.FocusOn(error->problem);
            QCOMPARE(d.focusWidget(), control);
            return;
        }
        const auto& s = std::get<quotello::StatutorySettings>(read);
        const std::map<QString, std::string> values{
            {QStringLiteral("allowances"), s.childAllowances.Text()},
            {QStringLiteral("rate"), s.additionalRate.value_or(quotello::Decimal()).Text()},
            {QStringLiteral("children"), std::to_string(s.children)},
            {QStringLiteral("class"), std::to_string(s.taxClass)},
            {QStringLiteral("year"), std::to_string(s.year)},
            {QStringLiteral("factor"), s.factor ? s.factor->Text() : "none"},
            {QStringLiteral("factor in IV"), s.factor ? s.factor->Text() : "none"},
            {QStringLiteral("allowance"), s.allowance.Text()},
            {QStringLiteral("addition"), s.addition.Text()}};
        QCOMPARE(QString::fromStdString(values.at(setting)), expected);
    }

    // Each setting says what it means: as a tooltip, with Shift+F1 (What's
    // This) where the focus is, and to a screen reader after its name.
    void eachSettingExplained() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        const QString allowances = QStringLiteral(
            "Die Kinderfreibeträge der Lohnabrechnung, je Kind meist 1 oder 0,5. Sie mindern die Kirchensteuer und "
            "den Solidaritätszuschlag, nicht die Lohnsteuer.");
        QCOMPARE(d.ChildAllowances->accessibleDescription(), allowances);
        QCOMPARE(d.ChildAllowances->toolTip(), QStringLiteral("<p>") + allowances + QStringLiteral("</p>"));
        QVERIFY(d.Church->whatsThis().contains(QStringLiteral("Mit Kinderfreibeträgen kann sie 0 sein")));
        QVERIFY(d.Factor->toolTip().contains(QStringLiteral("Steuerklasse IV")));
        QVERIFY(d.Yearly->toolTip().contains(QStringLiteral("zwölf gleiche Monate")));
        const QWidget* controls[] = {d.Year,   d.Yearly,          d.TaxClass,      d.Factor,   d.Land,
                                     d.Church, d.ChildAllowances, d.Allowance,     d.Addition, d.Children,
                                     d.Parent, d.Under23,         d.AdditionalRate};
        QSet<QString> said;
        for (const QWidget* control : controls) said.insert(control->accessibleDescription());
        QCOMPARE(said.size(), int(std::size(controls)));
        QVERIFY(!said.contains(QString()));

        QVERIFY(test::ShowActive(d));
        d.Children->setFocus();
        QTest::keyClick(d.Children, Qt::Key_F1, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(QApplication::activePopupWidget()->metaObject()->className(), "QWhatsThat");
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    // Every row of the settings' table has its control, which explains
    // the row's setting, its help on the command line, and its place in
    // the Tab order; each refusal about it, or that it mends, puts the
    // focus on it; and "Abbrechen" brings back every control as it was.
    void eachSettingOfTheTableHasItsControl() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.SetPay(QStringLiteral("4000"), QStringLiteral("0,00"));
        QVERIFY(test::ShowActive(d));
        const auto table = quotello::StatutorySettingsTable();
        // The state of every control, as a user sees it.
        const auto states = [&d, &table] {
            QStringList out;
            for (const quotello::StatutorySetting& setting : table) {
                QWidget* c = d.Control(setting);
                if (auto* n = qobject_cast<NumberSpinBox*>(c)) out << n->text();
                if (auto* b = qobject_cast<QAbstractButton*>(c)) out << QString::number(int(b->isChecked()));
                if (auto* l = qobject_cast<QListWidget*>(c)) out << QString::number(l->currentRow());
            }
            return out << QString::number(int(d.Yearly->isChecked())) << d.Net->text();
        };
        const QStringList opened = states();
        QCOMPARE(opened.size(), int(table.size()) + 2);
        for (const quotello::StatutorySetting& setting : table) {
            const QString option = QString::fromStdString(std::string(setting.option));
            QWidget* control = d.Control(setting);
            QVERIFY2(control != nullptr, qPrintable(option));
            QVERIFY2(!setting.explanation.empty() &&
                         control->accessibleDescription() == QString::fromStdString(std::string(setting.explanation)),
                     qPrintable(option));
            QVERIFY2(!quotello::SettingHelp(setting, test::German()).empty(), qPrintable(option));
            // (The subsidy's choice is disabled beside the statutory
            // insurance, where nothing refuses it.)
            for (const auto problem : {setting.problem, setting.mending[0], setting.mending[1], setting.mending[2]}) {
                if (!problem || !control->isEnabled()) continue;
                d.Net->setFocus();
                d.FocusOn(*problem);
                QVERIFY2(d.focusWidget() == control, qPrintable(option));
            }
        }
        // Tab goes through the settings in the table's order, skipping what
        // is disabled (the subsidy beside the statutory insurance): the
        // gross right after the year, the net wanted right after the
        // period, as its other choice; then the figures.
        d.Year->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.GrossInput);
        for (std::size_t k = 1; k < table.size(); ++k) {
            QWidget* next = d.Control(table[k]);
            if (!next->isEnabled()) continue;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == next, table[k].option.data());
            if (table[k].control == quotello::SettingControl::Period) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), d.Net);
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.Gross);

        // Every control changed, then "Abbrechen".
        for (const quotello::StatutorySetting& setting : table) {
            QWidget* c = d.Control(setting);
            c->setEnabled(true);
            if (auto* n = qobject_cast<NumberSpinBox*>(c)) n->setText(QStringLiteral("3"));
            if (auto* b = qobject_cast<QAbstractButton*>(c)) (b == d.Monthly ? d.Yearly : b)->click();
            if (auto* l = qobject_cast<QListWidget*>(c)) l->setCurrentRow(l->currentRow() == 0 ? l->count() - 1 : 0);
        }
        d.Net->setText(QStringLiteral("2000"));
        const QStringList changed = states();
        for (int k = 0; k < opened.size(); ++k) QVERIFY2(changed[k] != opened[k], qPrintable(QString::number(k)));
        d.Cancel->click();
        QCOMPARE(states(), opened);
    }

    // The keypad's decimal key types the format's separator, whatever the
    // keyboard layout puts on it: 2,7 % in a German format.
    void keypadDecimalKeyTypesTheFormatsSeparator() {
        StatutoryDialog d(nullptr, test::German(), 2026);
        d.AdditionalRate->selectAll();
        QTest::keyClick(d.AdditionalRate, Qt::Key_2);
        QTest::keyClick(d.AdditionalRate, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(d.AdditionalRate, Qt::Key_7);
        QCOMPARE(d.AdditionalRate->text(), QStringLiteral("2,7"));
        const auto read = quotello::ReadStatutorySettings(d.Texts(), 2026, test::German());
        QCOMPARE(std::get<quotello::StatutorySettings>(read).additionalRate->Text(), std::string("2.7"));
    }

    // In a year without a plan, the latest year's, and a sentence says so;
    // the additional rate follows the year until the user sets one.
    void yearWithoutAPlan() {
        StatutoryDialog later(nullptr, test::German(), 2031);
        QCOMPARE(later.ChosenYear(), 2026);
        QVERIFY(!later.YearNote->isHidden());
        QVERIFY(later.YearNote->text().contains(QStringLiteral("2031")));
        QCOMPARE(later.AdditionalRate->value(), 2.9);
        later.SetYear(2025);
        QCOMPARE(later.AdditionalRate->value(), 2.5);
        // The note holds while its year is chosen: gone with 2025, back
        // with 2026, as when a cancelled dialog brings 2026 back.
        QVERIFY(later.YearNote->isHidden());
        later.SetYear(2026);
        QVERIFY(!later.YearNote->isHidden());
        later.SetYear(2025);
        // As preset it is the core's own default, and left to it.
        QCOMPARE(later.Texts().additionalRate, "");
        later.AdditionalRate->setText(QStringLiteral("2,6 %"));
        QCOMPARE(later.Texts().additionalRate, "2,6 %");

        StatutoryDialog now(nullptr, test::German(), 2025);
        QCOMPARE(now.ChosenYear(), 2025);
        QVERIFY(now.YearNote->isHidden());
    }
};

QUOTELLO_UI_TEST_MAIN(TestStatutory)
#include "tst_statutory.moc"
