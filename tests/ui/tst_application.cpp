// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up around its window: Qt's texts in German, the
// icon, and the number format taken from the locale.
#include <QPainter>
#include <QtTest>

#include "icon.h"
#include "localeformat.h"
#include "uitest.h"

using namespace quotello::ui;
using quotello::app::FormatFromLocale;

class TestApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtSpeaksGerman() {
        // The context menu of fields and results.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Einf&ügen"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Kopieren"));
    }

    void iconComesOnceTheWindowHasPainted() {
        QApplication::setWindowIcon(QIcon());
        Form1 w(test::German());
        GiveIconAfterFirstPaint(w);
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
        for (int size : {48, 64, 128}) QTest::addRow("%dx%d", size, size) << size;
    }

    void installedIconsAreTheProgramIcon() {
        // The PNG icons for the desktop are drawings of the window's icon.
        QFETCH(int, size);
        const QImage installed(
            QStringLiteral(QUOTELLO_SOURCE_DIR "/packaging/icons/%1/org.quotello.Quotello.png").arg(size));
        QCOMPARE(installed.size(), QSize(size, size));
        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        ProgramIcon().paint(&painter, drawn.rect());
        painter.end();
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), drawn);
    }

    void numberFormatFromTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        QTest::newRow("C falls back to German") << QLocale::c() << ","
                                                << ".";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ","
                                << ".";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "."
                                    << ",";
        QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << "."
                                      << "’";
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

    void windowInAnEnglishLocaleUsesItsPresets() {
        Form1 w(FormatFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(w.Frame2->Text1->text(), QStringLiteral("0.00"));
        QCOMPARE(w.Frame2->Text2->text(), QStringLiteral("19"));
        w.Frame2->Text1->setText(QStringLiteral("2,500"));
        w.Frame2->Command5->click();
        QCOMPARE(w.Frame2->Label4->text(), QStringLiteral("2100.84"));
        w.Frame3->Command6->click();
        QCOMPARE(w.Frame3->Text3->text(), QStringLiteral("0.01"));
    }
};

QUOTELLO_UI_TEST_MAIN(TestApplication)
#include "tst_application.moc"
