// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the calculators and hears from them.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QtTest>

#include "announcer.h"
#include "inputfield.h"
#include "uitest.h"

Q_DECLARE_METATYPE(quotello::NumberFormat)

using namespace quotello::ui;

namespace {

// What the accessibility layer tells a screen reader to speak unprompted:
// announcements where Qt has them, and objects in the notification role that
// come into view, by name.
QStringList g_told;
void RecordTold(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        // Polite: it waits for what the user's own keys made it say.
        if (announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite) {
            g_told << announcement->message();
        }
        return;
    }
#endif
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* a = event->accessibleInterface();
        if (a != nullptr && a->role() == QAccessible::Notification) g_told << a->text(QAccessible::Name);
    }
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void screenReadersHearWhatChanged() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        auto* announcer = w.findChild<Announcer*>();
        QVERIFY(announcer != nullptr);
        g_told.clear();
        // As when a screen reader runs: accessibility on, and every event
        // that would reach it recorded.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        QAccessible::installUpdateHandler(RecordTold);
        platform->setActive(true);
        const auto restore = qScopeGuard([platform] {
            platform->setActive(false);
            QAccessible::installUpdateHandler(nullptr);
        });
        const auto heard = [] { return g_told.isEmpty() ? QString() : g_told.last(); };

        test::Open<NetPricePanel>(w);
        w.Frame2->Text1->setText(QStringLiteral("2500"));
        w.Frame2->Command5->setFocus();
        QTest::keyClick(w.Frame2->Command5, Qt::Key_Space);
        QCOMPARE(heard(), QStringLiteral("Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."));
        QCOMPARE(QApplication::focusWidget(), w.Frame2->Command5);  // the focus stays
        // The same result again is said again.
        const qsizetype before = g_told.size();
        QTest::keyClick(w.Frame2->Command5, Qt::Key_Space);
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

        test::Open<SalaryPanel>(w);
        w.Frame3->Command6->click();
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

    void accessibleNamesAndValues() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowExposed(w));
        test::Open<NetPricePanel>(w);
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

    // A screen reader reads a field's text from its attribute runs: one run,
    // the whole text, or it drops the last character.
    void inputFieldsAreOneAttributeRun() {
        Form1 w(test::German());
        w.show();
        test::Open<NetPricePanel>(w);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w.Frame2->Text1)->textInterface();
        int start = -1;
        int end = -1;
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
        QVERIFY2(start == end, "Qt reports attribute runs now: the input fields' own accessibility can go");
    }

    // Where each character stands, as a magnifier following the caret asks:
    // in a field scrolled by a long text too, and back from a point.
    void inputFieldsTellWhereCharactersStand() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        test::Open<NetPricePanel>(w);
        auto* field = static_cast<InputField*>(w.Frame2->Text1);
        for (const QString& t : {QStringLiteral("0,00"), QString(200, QLatin1Char('9')) + QStringLiteral("1234")}) {
            field->setText(t);
            field->setFocus();
            field->end(false);
            field->repaint();  // the line edit scrolls as it paints
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
            const QRect shown(field->mapToGlobal(QPoint(0, 0)), field->size());
            for (int i = static_cast<int>(t.size()) - 4; i < t.size(); ++i) {
                const QRect r = text->characterRect(i);
                QVERIFY2(shown.contains(r), qPrintable(QStringLiteral("character %1 at %2,%3 %4x%5")
                                                           .arg(i)
                                                           .arg(r.x())
                                                           .arg(r.y())
                                                           .arg(r.width())
                                                           .arg(r.height())));
                QCOMPARE(text->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), i);
            }
            // Scrolled to the start, the first character is in view.
            text->scrollToSubstring(0, 1);
            field->repaint();
            QVERIFY(shown.contains(text->characterRect(0)));
        }
    }
};

QUOTELLO_UI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
