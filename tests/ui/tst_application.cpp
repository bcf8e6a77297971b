// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up around its window: Qt's texts in German, the
// icon, and the number format taken from the locale.
#include <QPainter>
#include <QtTest>

#include "icon.h"
#include "localeformat.h"
#include "qtlocaleformat.h"
#include "startup.h"
#include "uitest.h"

using namespace quotello::ui;
using quotello::app::FormatFromLocale;
using quotello::app::GiveIconAfterFirstPaint;

// Checks what stands around the calculators: Qt's translated texts, the icon, and the number
// format that a locale leads to. Slots ending in _data fill tables that Qt Test feeds row by row
// to the slot of the same name, whose QFETCH calls must match the columns in name and type.
// Formats are reached by two ways, from a QLocale and from a bare locale name, and both must
// agree. The last test carries such a format into a window and through both calculators.
class TestApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // translate() returns the source text when it finds no translation, so each comparison fails
    // if the German texts are not loaded.
    void qtSpeaksGerman() {
        // The context menu of fields and results.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Einf&ügen"));
        // Selectable labels take their menu from another translation context than line edits, so a
        // catalog covering QLineEdit alone is not enough.
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Kopieren"));
    }

    void iconComesOnceTheWindowHasPainted() {
        // The application icon is shared by the whole process and a window without its own icon
        // reports it, so one left from before would break the null check below.
        QApplication::setWindowIcon(QIcon());
        Form1 w(test::German());
        GiveIconAfterFirstPaint(w);
        // Events run while the window is still hidden: an icon that came from a mere timer or
        // queued call would show up here.
        QCoreApplication::processEvents();
        QVERIFY(w.windowIcon().isNull());
        QVERIFY(test::ShowExposed(w));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(w.windowIcon().pixmap(64, 64).toImage(), ProgramIcon().pixmap(64, 64).toImage());
    }

    void iconIsTheProgramIcon() {
        const QImage image = ProgramIcon().pixmap(64, 64).toImage();
        QCOMPARE(image.pixelColor(32, 4), QColor(0, 255, 255));     // the cyan frame
        QCOMPARE(image.pixelColor(12, 40), QColor(255, 255, 0));    // yellow ground
        QCOMPARE(image.pixelColor(32, 32), QColor(255, 0, 0));      // the red stroke
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::transparent));  // outside the frame
    }

    void installedIconsAreTheProgramIcon_data() {
        QTest::addColumn<int>("size");
        // The size is also the directory name: 48 reads from packaging/icons/48.
        for (int size : {48, 64, 128}) QTest::addRow("%dx%d", size, size) << size;
    }

    void installedIconsAreTheProgramIcon() {
        // The PNG icons for the desktop are drawings of the window's icon.
        QFETCH(int, size);
        // A file that is missing or unreadable gives a null image, which the size check below
        // catches.
        const QImage installed(
            QStringLiteral(QUOTELLO_SOURCE_DIR "/packaging/icons/%1/org.quotello.Quotello.png").arg(size));
        QCOMPARE(installed.size(), QSize(size, size));
        QImage drawn(size, size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the icon leaves its corners unpainted.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        ProgramIcon().paint(&painter, drawn.rect());
        painter.end();
        // QImage counts differing formats as unequal, hence the conversion. The match is exact to
        // the pixel, so a change to the drawing needs new PNGs too.
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), drawn);
    }

    void numberFormatFromTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        // Qt's own C locale has a period as its decimal point; the German pair is expected in its
        // place.
        QTest::newRow("C falls back to German") << QLocale::c() << ","
                                                << ".";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ","
                                << ".";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "."
                                    << ",";
        QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << "."
                                      << "’";
        // U+202F takes three bytes in UTF-8, so a separator must be handled as a string and not as
        // one char.
        QTest::newRow("French, multi-byte group separator")
            << QLocale(QLocale::French, QLocale::France) << "," << QString(QChar(0x202F));
    }

    void numberFormatFromTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, group);
        const quotello::NumberFormat f = FormatFromLocale(locale);
        QCOMPARE(QString::fromStdString(f.decimal), decimal);
        QCOMPARE(QString::fromStdString(f.group), group);
    }

    // The command line reads the locale without Qt, from a table the build
    // takes from Qt's data: it must come to what the window reads.
    void commandLineReadsTheLocaleAsTheWindowDoes_data() {
        QTest::addColumn<QString>("name");
        // Spellings with codeset, modifier, hyphen, no territory or an unknown one. No expected
        // format is given, only that both readers agree.
        for (const char* name : {"de_DE.UTF-8", "de_AT.UTF-8", "de_CH.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8",
                                 "ar_EG.UTF-8", "de_DE@euro", "de_DE.ISO-8859-15", "de", "en", "sv_SE", "hi_IN",
                                 "pt_BR.UTF-8", "de-DE", "de_XX", "C", "C.UTF-8", "POSIX", "xx_YY"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
        // Every locale Qt has, by its name.
        for (const QLocale& l :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            // The suffix keeps these row names apart from the handwritten ones above.
            QTest::newRow(qPrintable(l.name() + QStringLiteral(" (every locale)")))
                << l.name() + QStringLiteral(".UTF-8");
        }
    }

    void commandLineReadsTheLocaleAsTheWindowDoes() {
        QFETCH(QString, name);
        const quotello::NumberFormat window = FormatFromLocale(QLocale(name));
        const quotello::NumberFormat commandLine = quotello::app::FormatForLocaleName(name.toStdString());
        QCOMPARE(QString::fromStdString(commandLine.decimal), QString::fromStdString(window.decimal));
        QCOMPARE(QString::fromStdString(commandLine.group), QString::fromStdString(window.group));
    }

    void localeNameAsQtTakesItFromTheEnvironment() {
        using quotello::app::NumericLocaleName;
        // The first argument that is neither null nor empty wins; with none left the name is C.
        QCOMPARE(NumericLocaleName("de_AT.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"), "de_AT.UTF-8");
        QCOMPARE(NumericLocaleName("", "en_US.UTF-8", "fr_FR.UTF-8"), "en_US.UTF-8");
        QCOMPARE(NumericLocaleName(nullptr, nullptr, "fr_FR.UTF-8"), "fr_FR.UTF-8");
        QCOMPARE(NumericLocaleName(nullptr, "", nullptr), "C");
    }

    void windowInAnEnglishLocaleUsesItsPresets() {
        Form1 w(FormatFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        test::BuildEveryPart(w);
        QCOMPARE(w.Frame2->Text1->text(), QStringLiteral("0.00"));
        QCOMPARE(w.Frame2->Text2->text(), QStringLiteral("19"));
        // The comma groups digits here: 2500 / 1.19 gives 2100.84. Taken as a decimal point it
        // would give 2.10.
        w.Frame2->Text1->setText(QStringLiteral("2,500"));
        w.Frame2->Command5->click();
        QCOMPARE(w.Frame2->Label4->text(), QStringLiteral("2100.84"));
        w.Frame3->Command6->click();
        QCOMPARE(w.Frame3->Text3->text(), QStringLiteral("0.01"));
    }
};

QUOTELLO_UI_TEST_MAIN(TestApplication)
#include "tst_application.moc"
