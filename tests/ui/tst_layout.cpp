// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control stands, what it says, how it looks, and that nothing
// it shows is cut off.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>

#include "look.h"
#include "style.h"
#include "texts.h"
#include "uitest.h"

using namespace quotello::ui;

namespace {

// Builds the main window and compares it with a table of places and captions, then measures and
// renders its controls to check fonts, colours, borders, focus and clipping. The table is used
// both ways: geometryAndText looks up a control for each row, and everyNamedControlIsInTheTable
// looks up a row for each control. Clipping measures a single widget and CheckNothingCutOff runs
// it over a whole tree, be it the window or the modal dialog. Tests that look into panels first
// call BuildEveryPart or Open, and those that read pixels show the window before they grab it.
struct Placed {
    const char* name;
    const char* parent;
    // Relative to the parent named above, and turned into pixels by TwipsRect before they are
    // compared. A twip is 1/1440 inch, so at 96 dpi 15 of them make a pixel.
    int x, y, width, height;  // twips
    // An empty string marks a control whose text is not compared through the table;
    // longTextsAreExact looks at the long ones.
    const char* text;         // nullptr: a container
};

// Every control but the home screen, positions relative to its container.
const Placed kControls[] = {
    {"Command2", "Form1", 360, 360, 1215, 615, "Gehaltsabzüge"},
    {"Command1", "Form1", 1920, 360, 1215, 615, "Nettopreis"},
    {"Command12", "Form1", 3480, 360, 1215, 615, "Anleitung"},
    {"Command10", "Form1", 5040, 360, 1215, 615, "Autor"},
    {"Command4", "Form1", 6600, 360, 1215, 615, "Ende"},
    {"Frame2", "Form1", 1080, 2040, 6015, 4455, nullptr},
    {"Frame4", "Frame2", 240, 240, 5535, 3255, nullptr},
    {"Frame3", "Form1", 1080, 1320, 6015, 6495, nullptr},
    {"Frame1", "Frame3", 240, 240, 5535, 3375, nullptr},
    {"Frame5", "Form1", 360, 360, 7455, 7455, nullptr},
    // Net price panel and its help.
    {"Label2", "Frame2", 1200, 480, 1215, 255, "Kaufpreis:"},
    {"Text1", "Frame2", 2520, 480, 1455, 330, "0,00"},
    {"Label9", "Frame2", 4080, 480, 1215, 255, "Euro"},
    {"Label6", "Frame2", 720, 960, 1695, 255, "Mehrwertsteuer:"},
    {"Text2", "Frame2", 2520, 960, 1455, 330, "19"},
    {"Label10", "Frame2", 4080, 960, 1215, 255, "%"},
    {"Label7", "Frame2", 1200, 1800, 1215, 255, "Nettopreis:"},
    {"Label4", "Frame2", 2520, 1800, 1455, 255, "0,00"},
    {"Label11", "Frame2", 4080, 1800, 1215, 255, "Euro"},
    {"Label8", "Frame2", 720, 2280, 1695, 255, "Mehrwertsteuer:"},
    {"Label5", "Frame2", 2520, 2280, 1455, 255, "0,00"},
    {"Label12", "Frame2", 4080, 2280, 1215, 255, "Euro"},
    {"Command5", "Frame2", 240, 3720, 1215, 495, "Berechnen"},
    {"Command13", "Frame2", 1680, 3720, 1215, 495, "Neu"},
    {"Command14", "Frame2", 3120, 3720, 1215, 495, "Hilfe"},
    {"Command8", "Frame2", 4560, 3720, 1215, 495, "Fenster schließen"},
    {"Text13", "Frame4", 360, 360, 4935, 1695, ""},
    {"Command15", "Frame4", 2160, 2280, 1335, 495, "Schließen"},
    // Salary deductions panel and its help.
    {"Label13", "Frame3", 1320, 600, 1320, 240, "Bruttogehalt:"},
    {"Text3", "Frame3", 2760, 600, 1215, 330, "0,00"},
    {"Label3", "Frame3", 4080, 600, 615, 255, "Euro"},
    {"Label14", "Frame3", 1320, 1200, 1335, 375, "Lohnsteuer:"},
    {"Label18", "Frame3", 360, 1680, 2295, 375, "Krankenversicherung:"},
    {"Label19", "Frame3", 480, 2160, 2175, 375, "Rentenversicherung:"},
    {"Label16", "Frame3", 720, 2640, 1935, 375, "Arbeitslosenvers:"},
    {"Label20", "Frame3", 480, 3120, 2175, 375, "Pflegeversicherung:"},
    {"Label15", "Frame3", 1080, 3600, 1575, 375, "Kirchensteuer:"},
    {"Label17", "Frame3", 360, 4080, 2295, 375, "Solidaritätszuschlag:"},
    {"Label42", "Frame3", 1440, 4560, 1215, 375, "Sonstiges:"},
    {"Label21", "Frame3", 4080, 1200, 735, 255, "Euro ="},
    {"Label22", "Frame3", 4080, 1680, 735, 375, "Euro ="},
    {"Label23", "Frame3", 4080, 2160, 735, 375, "Euro ="},
    {"Label24", "Frame3", 4080, 2640, 735, 375, "Euro ="},
    {"Label25", "Frame3", 4080, 3120, 735, 375, "Euro ="},
    {"Label26", "Frame3", 4080, 3600, 735, 375, "Euro ="},
    {"Label27", "Frame3", 4080, 4080, 735, 375, "Euro ="},
    {"Label43", "Frame3", 4080, 4560, 735, 375, "Euro ="},
    {"Text4", "Frame3", 2760, 1200, 1215, 330, "0,00"},
    {"Text5", "Frame3", 2760, 1680, 1215, 330, "0,00"},
    {"Text6", "Frame3", 2760, 2160, 1215, 330, "0,00"},
    {"Text7", "Frame3", 2760, 2640, 1215, 330, "0,00"},
    {"Text8", "Frame3", 2760, 3120, 1215, 330, "0,00"},
    {"Text9", "Frame3", 2760, 3600, 1215, 330, "0,00"},
    {"Text10", "Frame3", 2760, 4080, 1215, 330, "0,00"},
    {"Text11", "Frame3", 2760, 4560, 1215, 330, "0,00"},
    {"Label28", "Frame3", 4800, 1200, 735, 255, "0,00"},
    {"Label29", "Frame3", 4800, 1680, 735, 255, "0,00"},
    {"Label30", "Frame3", 4800, 2160, 735, 255, "0,00"},
    {"Label31", "Frame3", 4800, 2640, 735, 255, "0,00"},
    {"Label32", "Frame3", 4800, 3120, 735, 255, "0,00"},
    {"Label33", "Frame3", 4800, 3600, 735, 255, "0,00"},
    {"Label34", "Frame3", 4800, 4080, 735, 255, "0,00"},
    {"Label44", "Frame3", 4800, 4560, 735, 255, "0,00"},
    {"Label35", "Frame3", 5640, 1200, 375, 255, "%"},
    {"Label36", "Frame3", 5640, 1680, 375, 255, "%"},
    {"Label37", "Frame3", 5640, 2160, 375, 255, "%"},
    {"Label38", "Frame3", 5640, 2640, 375, 255, "%"},
    {"Label39", "Frame3", 5640, 3120, 375, 255, "%"},
    {"Label40", "Frame3", 5640, 3600, 375, 255, "%"},
    {"Label41", "Frame3", 5640, 4080, 375, 255, "%"},
    {"Label45", "Frame3", 5640, 4560, 375, 255, "%"},
    {"Label46", "Frame3", 840, 5160, 1815, 375, "Es verbleiben:"},
    {"Label47", "Frame3", 2880, 5160, 1095, 255, "0,00"},
    {"Label48", "Frame3", 4080, 5160, 855, 255, "Euro ="},
    {"Label49", "Frame3", 4800, 5160, 735, 255, "0,00"},
    {"Label50", "Frame3", 5640, 5160, 375, 255, "%"},
    {"Command6", "Frame3", 240, 5760, 1215, 495, "Berechnen"},
    {"Command3", "Frame3", 1680, 5760, 1215, 495, "Neu"},
    {"Command9", "Frame3", 3120, 5760, 1215, 495, "Hilfe"},
    // In the free band above the gross salary.
    {"CommandStatutory", "Frame3", 1320, 240, 4335, 330, "Gesetzliche Abzüge berechnen …"},
    {"Command7", "Frame3", 4560, 5760, 1215, 495, "Fenster schließen"},
    {"Text12", "Frame1", 720, 480, 4335, 1695, ""},
    {"Command11", "Frame1", 2160, 2520, 1455, 495, "Schließen"},
    // Instructions overlay.
    {"Text16", "Frame5", 360, 330, 6735, 195, ""},
    {"Text15", "Frame5", 360, 480, 6735, 615, ""},
    {"Text14", "Frame5", 360, 1080, 6735, 5415, ""},
    {"Command16", "Frame5", 3120, 6720, 1215, 495, "Schließen"},
};

// Widgets of other kinds, text edits among them, give an empty string; a failure message then has
// the object name alone to go by.
QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

// A text edit paints its ground in the palette's Base, the other widgets asked here in Window, so
// the role depends on the kind.
QColor Background(const QWidget* w) {
    return w->palette().color(qobject_cast<const QTextEdit*>(w) ? QPalette::Base : QPalette::Window);
}

// Why a static text or caption does not fit its box; empty if it fits.
QString Clipping(const QWidget* w) {
    // The widget's own font, as it is now: a result that has shrunk its font is measured at the
    // shrunken size.
    const QFontMetrics fm(w->font());
    if (auto* b = qobject_cast<const CaptionButton*>(w)) {
        // Measured with the rectangle and the flags the button itself declares for its caption, so
        // that the check breaks lines where the button does.
        const QRect room = b->CaptionRect();
        const QRect needed = fm.boundingRect(room, CaptionButton::kCaptionFlags, b->text());
        if (!room.contains(needed))
            return QStringLiteral("caption needs %1x%2").arg(needed.width()).arg(needed.height());
        // The caption as a whole may fit by wrapping while one word is still too wide. "Fenster
        // schließen" is therefore measured as "Fenster" and "schließen" too.
        for (const QString& word : b->text().split(QLatin1Char(' '))) {
            if (fm.horizontalAdvance(word) > room.width()) return QStringLiteral("word %1 too wide").arg(word);
        }
        return {};
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QRect room = l->contentsRect();
        // A label that wraps needs the height of its lines at its width.
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height()) return QStringLiteral("wraps to %1 high in %2").arg(needed).arg(l->height());
            return {};
        }
        // A label with a buddy shows its mnemonic's "&" as an underline.
        QString text = l->text();
        // The "&" takes no room of its own on screen, so counting it would call a label too narrow
        // that is not.
        if (l->buddy() != nullptr) text.remove(QLatin1Char('&'));
        // The tight rectangle is relative to the baseline: its top is negative for ink above the
        // line, and its bottom positive for descenders.
        const QRect ink = fm.tightBoundingRect(text);
        // Slanted letters can reach past the advance width, so the larger of the two counts.
        // right() is the last inked column, hence the one added.
        const int width = std::max(fm.horizontalAdvance(text), ink.right() + 1);
        // Where the ink starts and ends within the label.
        const QRect line = l->style()->itemTextRect(fm, room, int(l->alignment()), true, text);
        // line.top() + ascent is the baseline within the label, and adding the ink's offset gives
        // its first row. With a line at 0, an ascent of 12 and ink from -9, the ink starts at row
        // 3.
        const int inkTop = line.top() + fm.ascent() + ink.top();
        const int inkBottom = line.top() + fm.ascent() + ink.bottom() + 1;
        // The height is judged by the ink and not by the font's line box. A box shorter than the
        // line is fine as long as the letters themselves stay inside it.
        if (width > room.width() || inkTop < 0 || inkBottom > l->height()) {
            return QStringLiteral("needs %1 wide, ink from %2 to %3, in %4x%5")
                .arg(width)
                .arg(inkTop)
                .arg(inkBottom)
                .arg(room.width())
                .arg(l->height());
        }
        return {};
    }
    if (auto* t = qobject_cast<const QTextEdit*>(w)) {
        // Every line on one line of the box (too wide a line would wrap),
        // and the last line with text inside the box.
        const QTextDocument* doc = t->document();
        // Empty lines at the end of a text may hang out of the box, as there is nothing in them to
        // lose.
        QTextBlock lastWithText;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            // A block that is not laid out yet has no lines and would pass here, which is why
            // nothingIsCutOff shows the panels before it checks them.
            if (block.layout()->lineCount() > 1) return QStringLiteral("line wraps: ") + block.text();
            if (!block.text().trimmed().isEmpty()) lastWithText = block;
        }
        if (lastWithText.isValid()) {
            // In the document's coordinates, which match the viewport's while the text is not
            // scrolled; readOnlyTextsNeverScroll holds it to that.
            const qreal bottom = doc->documentLayout()->blockBoundingRect(lastWithText).bottom();
            if (bottom > t->viewport()->height()) {
                return QStringLiteral("text ends at %1 in %2").arg(bottom).arg(t->viewport()->height());
            }
        }
        return {};
    }
    // Other kinds of widget are not measured and count as fitting.
    return {};
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& c) {
    // Undoes the sRGB curve, linear near black and a power above it, because luminance adds up
    // light and not stored colour values.
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, two equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void CheckNothingCutOff(QWidget& root) {
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // Widgets without a name are passed over, except labels: their text is checked whether
        // they have a name or not.
        if (w->objectName().isEmpty() && !root.findChildren<QLabel*>().contains(w)) continue;
        // What is hidden itself (a note while it has nothing to say) shows
        // nothing to cut off; what a closed panel holds is checked all the same.
        if (w->isHidden()) continue;
        const QString why = Clipping(w);
        // QVERIFY2 returns from this function and not from the test that called it. The caller
        // runs on, with the test already marked as failed.
        QVERIFY2(why.isEmpty(),
                 qPrintable(w->objectName() + QStringLiteral(" \"") + TextOf(w) + QStringLiteral("\": ") + why));
    }
}

}  // namespace

// QtTest runs the private slots as tests and calls a slot ending in _data first, for the rows of
// the test it is named after.
class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void window() {
        Form1 w(test::German());
        QCOMPARE(w.size(), QSize(545, 544));
        // Equal limits are what make the window's size fixed.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(Background(&w), kCyan);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // Where the screen is smaller than the window (a small screen, a large
    // scale), the window is as large as the screen lets it be and its parts
    // scroll, each in sight as the focus reaches it; where it fits, nothing
    // scrolls and the window has its size.
    void wholeOnAnyScreen() {
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        const QSize room = w.screen()->availableGeometry().size();
        auto* view = w.findChild<QScrollArea*>(QStringLiteral("WindowView"));
        // boundedTo takes the smaller width and the smaller height, so the result equals the
        // window's size only if both fit. On 1024x500 it would be 545x500, and the window has to
        // scroll.
        if (QSize(545, 544).boundedTo(room) == QSize(545, 544)) {
            QCOMPARE(w.size(), QSize(545, 544));
            QVERIFY(view == nullptr);
            return;
        }
        QVERIFY(view != nullptr);
        QVERIFY2(
            w.width() <= room.width() && w.height() <= room.height(),
            qPrintable(
                QStringLiteral("%1x%2 on %3x%4").arg(w.width()).arg(w.height()).arg(room.width()).arg(room.height())));
        // The content keeps its full size; what shrinks is the window around it.
        QCOMPARE(view->widget()->size(), QSize(545, 544));
        // Checks the focused control first and presses Tab after, so the control the walk starts
        // from is checked as well. Positions are taken in the window's coordinates, where a
        // control scrolled out of view falls outside the window's rectangle.
        const auto walk = [&w](int steps) {
            for (int k = 0; k < steps; ++k) {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY(focused != nullptr);
                const QRect placed(focused->mapTo(&w, QPoint(0, 0)), focused->size());
                QVERIFY2(w.rect().contains(placed),
                         qPrintable(focused->objectName() + QStringLiteral(" out of sight at %1,%2 %3x%4 in %5x%6")
                                                                .arg(placed.x())
                                                                .arg(placed.y())
                                                                .arg(placed.width())
                                                                .arg(placed.height())
                                                                .arg(w.width())
                                                                .arg(w.height())));
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        };
        // Screen name and scale are part of the file name, so runs on different screens keep their
        // own pictures.
        const QString shot = QStringLiteral("window-%1-scale-%2-").arg(w.screen()->name()).arg(w.devicePixelRatio());
        test::Open<SalaryPanel>(w);
        test::SaveScreenshot(&w, shot + QStringLiteral("salary-top.png"));
        walk(40);
        // A QVERIFY in the lambda leaves the lambda alone. Without this, the test would go on from
        // a walk that had already failed.
        if (QTest::currentTestFailed()) return;
        w.Frame3->Command7->setFocus();  // "Neu", at the bottom
        test::SaveScreenshot(&w, shot + QStringLiteral("salary-bottom.png"));
        test::Open<NetPricePanel>(w);
        walk(20);
    }

    void geometryAndText_data() {
        QTest::addColumn<int>("row");
        // The row carries the index and is named after the control, so a failure says at once
        // which control it was.
        for (int i = 0; i < int(std::size(kControls)); ++i) QTest::newRow(kControls[i].name) << i;
    }

    void geometryAndText() {
        QFETCH(int, row);
        const Placed& p = kControls[row];
        Form1 w(test::German());
        test::BuildEveryPart(w);
        auto* control = w.findChild<QWidget*>(QLatin1String(p.name));
        QVERIFY(control != nullptr);
        // geometry() is relative to the parent, so the numbers below mean something only once the
        // parent is the right one.
        QCOMPARE(control->parentWidget()->objectName(), QLatin1String(p.parent));
        QCOMPARE(control->geometry(), TwipsRect(p.x, p.y, p.width, p.height));
        if (p.text != nullptr && *p.text != '\0') QCOMPARE(TextOf(control), QString::fromUtf8(p.text));
    }

    // The other direction of geometryAndText: a control added to the window without a row here
    // fails. The home screen's labels are not in the table, so they must not carry a name that
    // begins with one of these four words.
    void everyNamedControlIsInTheTable() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QSet<QString> listed;
        for (const Placed& p : kControls) listed.insert(QLatin1String(p.name));
        for (auto* c : w.findChildren<QWidget*>()) {
            const QString name = c->objectName();
            if (name.startsWith(QLatin1String("Label")) || name.startsWith(QLatin1String("Text")) ||
                name.startsWith(QLatin1String("Command")) || name.startsWith(QLatin1String("Frame"))) {
                QVERIFY2(listed.contains(name), qPrintable(name));
            }
        }
    }

    void longTextsAreExact() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        // The texts are stored with CR LF, while toPlainText gives a bare LF between lines. The
        // line ends are brought together before comparing.
        const auto shown = [](const char16_t* text) {
            return QString::fromUtf16(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        };
        QCOMPARE(w.Frame2->Text13->toPlainText(), shown(kNetPriceHelp));
        QCOMPARE(w.Frame3->Text12->toPlainText(), shown(kSalaryHelp));
        QCOMPARE(w.Frame5->Text15->toPlainText(), shown(kWelcome));
        QCOMPARE(w.Frame5->Text14->toPlainText(), shown(kInstructions));
        QCOMPARE(w.Frame5->Text16->toPlainText(), QString());
        // Spot checks of the texts themselves: line ends, blanks, quotes.
        const QString instructions = QString::fromUtf16(kInstructions);
        // Counted in the stored text, before shown() changes the line ends, so a line end that
        // lost its CR is noticed.
        QCOMPARE(instructions.count(QStringLiteral("\r\n")), 16);
        QVERIFY(instructions.startsWith(QStringLiteral(" Mit der Prozentautomatik eines Taschenrechners \r\n")));
        QVERIFY(instructions.contains(QStringLiteral("so können Sie es mit diesem  \r\nProgramm herausfinden.\r\n")));
        QVERIFY(
            QString::fromUtf16(kNetPriceHelp)
                .startsWith(QStringLiteral("Nach Eingabe des Kaufpreises und betätigen \r\nder Taste \"Berechnen\"")));
        QCOMPARE(QString::fromUtf16(kNetPriceHelp).count(QStringLiteral("\r\n")), 5);
        QVERIFY(
            QString::fromUtf16(kSalaryHelp).contains(QStringLiteral("der \"Berechnen\" Taste erscheinen auf \r\n")));
        QCOMPARE(QString::fromUtf16(kSalaryHelp).count(QStringLiteral("\r\n")), 5);
        for (QTextEdit* t : {w.Frame2->Text13, w.Frame3->Text12, w.Frame5->Text14, w.Frame5->Text15}) {
            QVERIFY(t->isReadOnly());
            // Centring may be set on the first block or as the document's default; either one will
            // do.
            QVERIFY(t->document()->begin().blockFormat().alignment() & Qt::AlignHCenter ||
                    t->document()->defaultTextOption().alignment() & Qt::AlignHCenter);
        }
    }

    void homeScreenGrid() {
        Form1 w(test::German());
        // The 66 percent signs and the title.
        QCOMPARE(w.Label1.size(), 67);
        QSet<QPair<int, int>> cells;
        for (QLabel* l : std::as_const(w.Label1)) {
            QCOMPARE(l->palette().color(QPalette::WindowText), kRed);
            // pixelSize() is -1 for a font set in points, so this also holds the fonts to sizes
            // given in pixels.
            QCOMPARE(l->font().pixelSize(), 32);
            QVERIFY(l->font().bold() && l->font().italic());
            if (l->text() == QStringLiteral("Quotello")) {
                QCOMPARE(l->geometry(), TwipsRect(1920, 3960, 4335, 495));
                QVERIFY(l->alignment() & Qt::AlignHCenter);
                continue;
            }
            QCOMPARE(l->text(), QStringLiteral("%"));
            QCOMPARE(l->size(), TwipsRect(0, 0, 735, 495).size());
            // The whole-number division finds the cell a sign belongs to, and the position is then
            // worked out again from that cell. A sign that is off the grid lands in a cell too,
            // but fails the comparison.
            const int c = (l->x() - Twips(360)) / Twips(840);
            const int r = (l->y() - Twips(1440)) / Twips(840);
            QCOMPARE(l->pos(), TwipsRect(360 + 840 * c, 1440 + 840 * r, 0, 0).topLeft());
            // Row 3 begins at 1440 + 3 * 840 = 3960 twips, the title's own top, so these six cells
            // are left to the title.
            QVERIFY2(!(r == 3 && c >= 2 && c <= 7), "a percent sign in the title's cells");
            cells.insert({r, c});
        }
        // A set keeps one entry for two signs in the same cell, so 66 entries also mean that no
        // two signs lie on top of each other.
        QCOMPARE(cells.size(), 66);
        // Behind everything else, over the whole client area.
        QWidget* home = w.Label1.first()->parentWidget();
        QCOMPARE(home->geometry(), w.rect());
        // Among siblings the order of children() is the order of stacking, the first lying at the
        // bottom.
        QVERIFY(w.children().indexOf(home) < w.children().indexOf(w.Command2));
    }

    void coloursAndFonts() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        for (QPushButton* b :
             {w.Command1, w.Command2, w.Command4, w.Command10, w.Command12, w.Frame2->Command15, w.Frame3->Command11}) {
            QCOMPARE(b->palette().color(QPalette::Button), kYellow);
        }
        for (QPushButton* b : {w.Frame2->Command5, w.Frame2->Command8, w.Frame3->Command6, w.Frame5->Command16}) {
            QCOMPARE(b->palette().color(QPalette::Button), kCyan);
        }
        QCOMPARE(Background(w.Frame2), kYellow);
        QCOMPARE(Background(w.Frame3), kYellow);
        QCOMPARE(Background(w.Frame5), kYellow);
        QCOMPARE(Background(w.Frame2->Frame4), kCyan);
        QCOMPARE(Background(w.Frame3->Frame1), kCyan);
        QCOMPARE(Background(w.Frame5->Text16), kCyan);
        // Found by type and not by name, so a new input field has to look the same without being
        // listed here.
        for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
            QVERIFY(e->alignment() & Qt::AlignRight);
            QCOMPARE(e->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(e->palette().color(QPalette::Text), QColor(Qt::black));
            QCOMPARE(e->font().pixelSize(), 13);
            QVERIFY(e->font().bold());
        }
        QCOMPARE(w.font().pixelSize(), 11);
        QCOMPARE(w.Frame2->Text13->font().pixelSize(), 16);
        QCOMPARE(w.Frame5->Text15->font().pixelSize(), 18);
        QVERIFY(w.Frame5->Text15->font().bold() && w.Frame5->Text15->font().italic());
        auto* caption = w.findChild<QLabel*>(QStringLiteral("Label18"));
        QCOMPARE(caption->font().pixelSize(), 13);
        QVERIFY(caption->font().bold());
        QVERIFY(caption->alignment() & Qt::AlignRight);
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Label48"))->alignment() & Qt::AlignLeft);
    }

    void fontIsChosenNotSubstituted() {
        // Liberation Sans, the system's or the one the program brings along;
        // never an accidental substitute. The whole application uses it,
        // message boxes and menus included.
        const QString expected = QStringLiteral("Liberation Sans");
        // QFontInfo tells the font that was really matched. QFont::family() would give back the
        // name asked for, even where another font stood in for it.
        QCOMPARE(QFontInfo(SansFont(kCaptionPoints)).family(), expected);
        QCOMPARE(QFontInfo(SansFont(kHomePoints, FontStyle::BoldItalic)).family(), expected);
        QCOMPARE(QFontInfo(QApplication::font()).family(), expected);
        // Qt can hold a separate font for a widget class, so the menu's is asked for by itself.
        QCOMPARE(QFontInfo(QApplication::font("QMenu")).family(), expected);
    }

    void buttonFacesAreTheirColour() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        test::Open<NetPricePanel>(w);
        w.Frame2->Command14->click();
        // Puts the focus on a button known to the test, so that it does not depend on where the
        // clicks above left it.
        w.Command10->setFocus();
        for (CaptionButton* b : w.findChildren<CaptionButton*>()) {
            if (!b->isVisible()) continue;
            const QColor face = b->palette().color(QPalette::Button);
            QVERIFY2(face == kYellow || face == kCyan, qPrintable(b->objectName()));
            // Inside border, bevel and focus frame, away from the caption:
            // the face is flat, every pixel of it exactly the colour.
            const QImage image = b->grab().toImage();
            const qreal scale = image.devicePixelRatio();
            // The caption's place is worked out with the button's own rectangle and flags, to be
            // left out of the count below.
            const QRect caption =
                QFontMetrics(b->font()).boundingRect(b->CaptionRect(), CaptionButton::kCaptionFlags, b->text());
            int faced = 0;
            int others = 0;
            // Takes off a rim as wide as the focus frame on all four sides; what remains should be
            // face and caption.
            const QRect inside = b->rect().adjusted(CaptionButton::kFocusWidth, CaptionButton::kFocusWidth,
                                                    -CaptionButton::kFocusWidth, -CaptionButton::kFocusWidth);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    // One pixel more all round, since smoothed letters can tint the pixels next to
                    // them.
                    if (caption.adjusted(-1, -1, 1, 1).contains(x, y)) continue;
                    // The loop runs in logical pixels and the image is in device pixels. At a
                    // scale of 2, logical (10, 5) reads device (20, 10), a sample and not the
                    // whole area.
                    const QColor c = image.pixelColor(int(x * scale), int(y * scale));
                    (c == face ? faced : others) += 1;
                }
            }
            // At least one face pixel is asked for, or a caption that filled its button would pass
            // with nothing looked at.
            QVERIFY2(others == 0 && faced > 0,
                     qPrintable(b->objectName() +
                                QStringLiteral(": %1 of %2 pixels differ").arg(others).arg(faced + others)));
        }
    }

    void focusIsPlainToSee_data() {
        QTest::addColumn<QString>("control");
        // The second column is an object name, looked up in the window, with one control for each
        // way of drawing the focus.
        QTest::newRow("yellow button") << "Command1";
        QTest::newRow("cyan button") << "Command5";
        QTest::newRow("input field") << "Text1";
        QTest::newRow("result") << "Label4";
        QTest::newRow("read-only text") << "Text14";
    }

    void focusIsPlainToSee() {
        // Focused, a control changes in a ring at least two pixels wide all
        // round, each changed pixel with a contrast of at least 3:1 to what
        // it was (WCAG 2.2, 2.4.13); the control keeps its place and size.
        QFETCH(QString, control);
        Form1 w(test::German());
        QVERIFY(test::ShowActive(w));
        test::Open<NetPricePanel>(w);
        // This text belongs to the instructions, which have to be open before it can take the
        // focus.
        if (control == QStringLiteral("Text14")) w.Command12->click();
        auto* c = w.findChild<QWidget*>(control);
        QVERIFY(c != nullptr);
        // The focus is parked on a button that is in none of the rows, so the first picture shows
        // the control without it.
        w.Command4->setFocus();
        const QRect before = c->geometry();
        const QImage unfocused = c->grab().toImage();
        // Given as if by the Tab key, because styles may draw the focus differently after a click.
        c->setFocus(Qt::TabFocusReason);
        QVERIFY(c->hasFocus());
        const QImage focused = c->grab().toImage();
        QCOMPARE(c->geometry(), before);
        // The pictures are compared pixel by pixel, which needs the same size in both.
        QCOMPARE(focused.size(), unfocused.size());
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0) ++changed;
            }
        }
        const qreal ring = 2 * focused.devicePixelRatio();
        // The area of a ring of width r inside w x h: w*h - (w-2r)*(h-2r) = 2r(w+h) - 4r². For 80
        // x 40 and r = 2 that is 480 - 16 = 464 pixels. The count above is of the whole control,
        // so it tells how much changed and not where.
        const int required = int(2 * ring * (focused.width() + focused.height()) - 4 * ring * ring);
        QVERIFY2(changed >= required, qPrintable(QStringLiteral("%1 of %2 pixels").arg(changed).arg(required)));
    }

    // Border, bevel and focus ring stand in whole device pixels at every
    // scale, as the window draws them, wherever a button stands in it. From
    // each edge inwards: grey, then the bevel (light above and to the left,
    // dark below and to the right), then the face, with no face between them
    // and none outside; focused, black and then the face.
    void bevelsAreClean() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        test::Open<NetPricePanel>(w);
        // One button straight on the window and one inside a panel, so that both the colours and
        // the offsets differ.
        for (CaptionButton* b : {w.Command2, w.Frame2->Command5}) {
            const QRgb face = b->palette().color(QPalette::Button).rgb();
            // Worked out from the face with the style's own shade, so it follows if the colour
            // changes.
            const QRgb dark = b->palette().color(QPalette::Button).darker(Style::kBevelShade).rgb();
            for (const bool focused : {false, true}) {
                (focused ? static_cast<QWidget*>(b) : w.Command4)->setFocus();
                const QImage window = w.grab().toImage();
                const qreal scale = window.devicePixelRatio();
                // Both corners are scaled and rounded, not the size. At 1.25, edges at 24 and 105
                // fall on 30 and 131, 101 device pixels apart, and the neighbours start where the
                // button ends.
                const QPointF from = QPointF(b->mapTo(&w, QPoint(0, 0))) * scale;
                const QPointF to = QPointF(b->mapTo(&w, QPoint(b->width(), b->height()))) * scale;
                // The second point is one past the button, while QRect counts its last pixel as
                // inside, hence the ones taken off.
                const QRect device(QPoint(qRound(from.x()), qRound(from.y())),
                                   QPoint(qRound(to.x()) - 1, qRound(to.y()) - 1));
                const QImage image = window.copy(device);
                const QString where = b->objectName() + (focused ? QStringLiteral(" focused") : QString());
                // One device pixel beyond the right and the lower edge, where a size rounded up
                // would spill over.
                for (const QPoint outside : {QPoint(device.right() + 1, device.center().y()),
                                             QPoint(device.center().x(), device.bottom() + 1)}) {
                    QVERIFY2(window.pixel(outside) != face, qPrintable(where + QStringLiteral(": face outside")));
                }
                // The whole top and bottom rows, corners included, must be border; a gap or a
                // blended pixel shows up here.
                for (int x = 0; x < image.width(); ++x) {
                    for (const int y : {0, image.height() - 1}) {
                        const QRgb edge = image.pixel(x, y);
                        QVERIFY2(
                            edge == (focused ? QColor(Qt::black) : Style::kBorder).rgb(),
                            qPrintable(where + QStringLiteral(": %1 at %2,%3").arg(QColor(edge).name()).arg(x).arg(y)));
                    }
                }
                // A walk from the middle of a side inwards: where it starts, which way it steps,
                // and the bevel colour expected on that side.
                struct Edge {
                    QPoint from;
                    QPoint step;
                    QRgb bevel;
                };
                const int midX = image.width() / 2;
                const int midY = image.height() / 4;  // above the caption
                const QList<Edge> edges{{{midX, 0}, {0, 1}, QColor(Qt::white).rgb()},
                                        {{0, midY}, {1, 0}, QColor(Qt::white).rgb()},
                                        {{image.width() - 1, midY}, {-1, 0}, dark},
                                        {{midX, image.height() - 1}, {0, -1}, dark}};
                for (const Edge& e : edges) {
                    QStringList seen;
                    QPoint p = e.from;
                    // Stops at the face, or after eight pixels if none comes; the check below then
                    // fails, because the pixel reached is not the face.
                    for (int i = 0; i < 8 && image.pixel(p) != face; ++i, p += e.step) {
                        const QRgb c = image.pixel(p);
                        // A colour that is none of the three is reported by its value, so a
                        // blended pixel can be read off the failure message.
                        const QString name = c == Style::kBorder.rgb() ? QStringLiteral("grey")
                                             : c == e.bevel            ? QStringLiteral("bevel")
                                             : c == qRgb(0, 0, 0)      ? QStringLiteral("black")
                                                                       : QColor(c).name();
                        // Neighbours of the same colour are noted once. That leaves the thickness
                        // open, which changes with the scale, and keeps the order.
                        if (seen.isEmpty() || seen.last() != name) seen << name;
                    }
                    const QStringList expected = focused ? QStringList{QStringLiteral("black")}
                                                         : QStringList{QStringLiteral("grey"), QStringLiteral("bevel")};
                    QVERIFY2(image.pixel(p) == face && seen == expected,
                             qPrintable(where + QStringLiteral(": ") + seen.join(QLatin1Char(' '))));
                }
            }
        }
    }

    void readOnlyTextsNeverScroll() {
        Form1 w(test::German());
        test::BuildEveryPart(w);
        QVERIFY(test::ShowExposed(w));
        test::Open<SalaryPanel>(w);
        // The help and the instructions are opened so that their texts are shown and laid out
        // before they are measured.
        w.Frame3->Command9->click();
        w.Command12->click();
        QList<QTextEdit*> texts{w.Frame3->Text12, w.Frame5->Text14, w.Frame5->Text15};
        test::Open<NetPricePanel>(w);
        w.Frame2->Command14->click();
        texts << w.Frame2->Text13;
        for (QTextEdit* t : texts) {
            // The top of the first line as the viewport sees it; any scrolling moves it, whatever
            // the scroll bar says.
            const int firstLine = t->cursorRect(QTextCursor(t->document())).top();
            const QPoint middle = t->viewport()->rect().center();
            // 120 is one notch of a wheel: one notch down, ten down at once, and one up.
            for (const int delta : {-120, -1200, 120}) {
                QWheelEvent wheel(middle, t->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(t->viewport(), &wheel);
            }
            t->setFocus();
            // The keys that would jump to the end of the text or a page further if the text could
            // scroll.
            QTest::keyClick(t, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(t, Qt::Key_PageDown);
            QCOMPARE(t->verticalScrollBar()->value(), 0);
            QCOMPARE(t->cursorRect(QTextCursor(t->document())).top(), firstLine);
        }
    }

    void nothingIsCutOff() {
        Form1 w(test::German());
        QVERIFY(test::ShowExposed(w));
        // Every panel shown once, so that every text is laid out.
        test::Open<NetPricePanel>(w);
        w.Frame2->Command14->click();
        // Goes through the whole window each time, and so meets the controls of closed panels too,
        // if they exist by then.
        CheckNothingCutOff(w);
        test::Open<SalaryPanel>(w);
        w.Frame3->Command9->click();
        CheckNothingCutOff(w);
        w.Command12->click();
        CheckNothingCutOff(w);
        w.Frame5->Command16->click();
        // The overlay and the help are closed again first: the salary help disables the button
        // clicked next, and a click on a disabled button would open no dialog.
        w.Frame3->Command11->click();
        // The dialog of the statutory deductions, which fits a small screen.
        QVERIFY(test::InModalDialog<StatutoryDialog>(
            [&] { w.Frame3->CommandStatutory->click(); },
            [](StatutoryDialog* d) {
                CheckNothingCutOff(*d);
                QVERIFY(d->frameGeometry().width() <= 1024);
                QVERIFY(d->frameGeometry().height() <= 768);
                // Within its screen, and nothing to scroll sideways.
                const QSize room = d->screen()->availableGeometry().size();
                QVERIFY(d->width() <= room.width());
                QVERIFY(d->height() <= room.height());
                const auto* pane = d->findChild<QScrollArea*>(QStringLiteral("Settings"));
                QVERIFY(!pane->horizontalScrollBar()->isVisible());
                test::SaveScreenshot(
                    d, QStringLiteral("dialog-%1-scale-%2.png").arg(d->screen()->name()).arg(d->devicePixelRatio()));
                // Each control Tab reaches is in sight, in its pane; a list
                // taller than its pane at least in part.
                for (int k = 0; k < 60; ++k) {
                    QWidget* focused = QApplication::focusWidget();
                    // Holds the focus inside the dialog, and makes sure that the climb through the
                    // parents below ends at d.
                    QVERIFY(focused != nullptr && d->isAncestorOf(focused));
                    QWidget* within = d;
                    // Climbs from the control to the dialog. Each scroll area on the way replaces
                    // the one before, so the outermost one is what the control must be visible in;
                    // without any, it is the dialog itself.
                    for (QWidget* up = focused; up != d; up = up->parentWidget()) {
                        if (auto* area = qobject_cast<QScrollArea*>(up)) within = area->viewport();
                    }
                    const QRect seen(within->mapTo(d, QPoint(0, 0)), within->size());
                    const QRect placed(focused->mapTo(d, QPoint(0, 0)), focused->size());
                    // A control taller than the view cannot be shown whole, so for it some overlap
                    // is enough.
                    QVERIFY2(seen.contains(placed) || (placed.height() > seen.height() && placed.intersects(seen)),
                             qPrintable(QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char(' ') +
                                        focused->accessibleName() +
                                        QStringLiteral(" %1,%2 %3x%4 in %5,%6 %7x%8")
                                            .arg(placed.x())
                                            .arg(placed.y())
                                            .arg(placed.width())
                                            .arg(placed.height())
                                            .arg(seen.x())
                                            .arg(seen.y())
                                            .arg(seen.width())
                                            .arg(seen.height())));
                    QTest::keyClick(focused, Qt::Key_Tab);
                }
            }));
    }

    // The button of the statutory deductions covers no control of the
    // salary panel, and the help covers it.
    void statutoryButtonStandsInTheFreeBand() {
        Form1 w(test::German());
        SalaryPanel& p = test::Open<SalaryPanel>(w);
        // Direct children only: geometry() is relative to the parent, so only siblings can be
        // compared with the button.
        for (const QWidget* c : p.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Left out are the button itself, the help panel that is meant to cover it, and
            // windows of their own, whose geometry is in screen coordinates.
            if (c == p.CommandStatutory || c == p.Frame1 || c->isWindow()) continue;
            QVERIFY2(!c->geometry().intersects(p.CommandStatutory->geometry()), qPrintable(c->objectName()));
        }
        QVERIFY(p.rect().contains(p.CommandStatutory->geometry()));
        p.Command9->click();
        // Covered is not enough, as Tab could still reach the button under the help; disabled, it
        // takes neither focus nor clicks.
        QVERIFY(!p.CommandStatutory->isEnabled());
    }

    void longResultsShrinkToFit() {
        Form1 w(test::German());
        w.show();
        test::Open<SalaryPanel>(w);
        // A share of 12345,67 % and a remainder in the millions.
        w.Frame3->Text3->setText(QStringLiteral("10"));
        // 1234,567 of 10 is 12345,67 %. With the negative second deduction, 10 - 1234,567 +
        // 12345678,90 leaves 12344454,33.
        w.Frame3->Deductions[0]->setText(QStringLiteral("1234,567"));
        w.Frame3->Deductions[1]->setText(QStringLiteral("-12345678,9"));
        w.Frame3->Command6->click();
        QCOMPARE(w.Frame3->Shares[0]->Result(), QStringLiteral("12345,67"));
        QCOMPARE(w.Frame3->Label47->Result(), QStringLiteral("12344454,33"));
        for (ResultLabel* r : {w.Frame3->Shares[0], w.Frame3->Shares[1], w.Frame3->Label47, w.Frame3->Label49}) {
            // Clipping measures in the label's current font, so this passes only if the label has
            // shrunk far enough.
            QVERIFY2(Clipping(r).isEmpty(), qPrintable(r->objectName() + QStringLiteral(": ") + Clipping(r)));
            // The result can also be read in full from the tooltip.
            QCOMPARE(r->toolTip(), r->Result());
        }
        QVERIFY(w.Frame3->Shares[1]->font().pixelSize() < 13);
        // Short results keep the full size.
        w.Frame3->Command3->click();
        // The reset puts short results back, and the font has to grow again; a label that could
        // only shrink would stay small.
        QCOMPARE(w.Frame3->Shares[1]->font().pixelSize(), 13);
    }

    // The net price's results shrink as the salary's do. The largest price
    // the field shows whole, every digit of it in view, gives results that
    // show whole too.
    void longNetPricesShrinkToFit_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("net");
        // At the 19 % the field starts with: 12345678901 / 1,19 = 10374520084,87.
        QTest::newRow("eleven digits") << QStringLiteral("12345678901") << QStringLiteral("10374520084,87");
        QTest::newRow("negative, as wide as the field shows")
            << QStringLiteral("-9999999999,99") << QStringLiteral("-8403361344,53");
    }
    void longNetPricesShrinkToFit() {
        QFETCH(QString, price);
        QFETCH(QString, net);
        Form1 w(test::German());
        w.show();
        test::Open<NetPricePanel>(w);
        QLineEdit* field = w.Frame2->Text1;
        field->setText(price);
        // Checks the row and not the program: a price wider than the field is outside what this
        // test promises.
        QVERIFY2(field->fontMetrics().horizontalAdvance(price) <= field->width(), "the field shows it whole");
        w.Frame2->Command5->click();
        QCOMPARE(w.Frame2->Label4->Result(), net);
        for (ResultLabel* r : {w.Frame2->Label4, w.Frame2->Label5}) {
            // Compares the text on the label with the full result, since a shortened text would
            // fit its box and pass Clipping.
            QCOMPARE(r->text(), r->Result());  // nothing cut short
            QVERIFY2(Clipping(r).isEmpty(), qPrintable(r->objectName() + QStringLiteral(": ") + Clipping(r)));
        }
    }
};

// The class is declared in a source file, so its meta-object code is included below, after the
// class it refers to.
QUOTELLO_UI_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
