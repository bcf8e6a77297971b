// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>

#include "inputtext.h"
#include "utf8.h"

namespace quotello::ui {

QString Quoted(const QString& text) {
    return QStringLiteral("„%1“").arg(text);
}

namespace {

// The text without what the input reader passes over around a number: white
// space of every kind and byte order marks.
QString Trimmed(const QString& text) {
    const std::string utf8 = Utf8Of(text);
    return TextOf(TrimWhitespace(utf8));
}

// Characters that would change how the rest of the message runs: explicit
// directional embeddings, overrides and isolates.
bool IsDirectionalControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// What the user typed, quoted as plain text: trimmed, at most 40 characters
// (cut between whole characters), line breaks and tabs shown as blanks, and
// directional controls as U+FFFD. The box lays its text out left to right
// whatever the quote holds, so right-to-left text reads right within it
// without turning the sentence around, and no invisible mark is needed that
// would end up in a copy of the message.
QString TypedExcerpt(const QString& text) {
    constexpr int kMaxCharacters = 40;
    const QString trimmed = Trimmed(text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    int characters = 0;
    qsizetype end = 0;
    while (characters < kMaxCharacters && graphemes.toNextBoundary() != -1) {
        end = graphemes.position();
        ++characters;
    }
    QString excerpt;
    for (const char32_t c : QStringView(trimmed).left(end).toUcs4()) {
        if (c == U'\n' || c == U'\r' || c == U'\t' || c == 0x2028 || c == 0x2029) {
            excerpt += QLatin1Char(' ');
        } else if (IsDirectionalControl(c) || QChar::category(c) == QChar::Other_Control) {
            excerpt += QChar(QChar::ReplacementCharacter);
        } else {
            excerpt += QString::fromUcs4(&c, 1);
        }
    }
    if (end < trimmed.size()) excerpt += QStringLiteral("…");
    return Quoted(excerpt);
}

// A separator named in words as well as shown, since a lone tick mark in
// quotes is hard to make out: "das Komma „,“", "ein Leerzeichen".
QString SeparatorName(const QString& separator) {
    if (separator == QStringLiteral(",")) return QStringLiteral("das Komma „,“");
    if (separator == QStringLiteral(".")) return QStringLiteral("der Punkt „.“");
    if (separator == QStringLiteral("'")) return QStringLiteral("der Apostroph „'“");
    if (separator == QStringLiteral(" ")) return QStringLiteral("ein Leerzeichen");
    return QStringLiteral("das Zeichen ") + Quoted(separator);
}

QString Capitalized(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

QString Example(Unit unit, const NumberFormat& format) {
    // Only what a keyboard types.
    const NumberFormat typed = TypedFormat(format);
    const QString dec = QString::fromStdString(typed.decimal);
    const QString grp = QString::fromStdString(typed.group);
    if (unit == Unit::Percent) {
        return QStringLiteral(
                   "Bitte geben Sie einen Prozentsatz ein, zum Beispiel %1, %2 oder %3. Ein negativer "
                   "Prozentsatz beginnt mit einem Minuszeichen, zum Beispiel %4.")
            .arg(Quoted(QStringLiteral("19")), Quoted(QStringLiteral("7")),
                 Quoted(QStringLiteral("7") + dec + QStringLiteral("5")), Quoted(QStringLiteral("-5")));
    }
    QString hint = QStringLiteral("Bitte geben Sie einen Betrag ein, zum Beispiel %1")
                       .arg(Quoted(QStringLiteral("1234") + dec + QStringLiteral("56")));
    const auto grouped = [&](const QString& group) {
        return Quoted(QStringLiteral("1") + group + QStringLiteral("234") + dec + QStringLiteral("56"));
    };
    if (PointGroups(format)) {
        // A point is read as a group too: both are named.
        const QString point = QStringLiteral(".");
        hint += QStringLiteral(
                    ", %1 oder %2. %3 trennt die Nachkommastellen ab, %4 oder %5 steht nur zwischen Dreiergruppen "
                    "von Ziffern vor ihm.")
                    .arg(grouped(grp), grouped(point), Capitalized(SeparatorName(dec)), SeparatorName(grp),
                         SeparatorName(point));
    } else if (!grp.isEmpty()) {
        hint += QStringLiteral(
                    " oder %1. %2 trennt die Nachkommastellen ab, %3 steht nur zwischen Dreiergruppen von "
                    "Ziffern vor ihm.")
                    .arg(grouped(grp), Capitalized(SeparatorName(dec)), SeparatorName(grp));
    } else {
        hint += QStringLiteral(". %1 trennt die Nachkommastellen ab.").arg(Capitalized(SeparatorName(dec)));
    }
    return hint + QStringLiteral(" Ein negativer Betrag beginnt mit einem Minuszeichen, zum Beispiel %1.")
                      .arg(Quoted(QStringLiteral("-12") + dec + QStringLiteral("50")));
}

}  // namespace

QString ErrorMessage(const QString& fieldName, Unit unit, const QString& text, Problem problem,
                     const NumberFormat& format) {
    const QString field = Quoted(fieldName);
    const QString example = Example(unit, format);
    switch (problem) {
        case Problem::NotANumber:
            if (Trimmed(text).isEmpty()) {
                return QStringLiteral("Das Feld %1 ist leer.\n\n%2").arg(field, example);
            }
            return QStringLiteral("%1 ist %2 im Feld %3.\n\n%4")
                .arg(TypedExcerpt(text),
                     unit == Unit::Euro ? QStringLiteral("kein gültiger Betrag")
                                        : QStringLiteral("kein gültiger Prozentsatz"),
                     field, example);
        case Problem::OutOfRange:
            return QStringLiteral(
                       "Die Zahl im Feld %1 ist zu groß, um damit zu rechnen.\n\n"
                       "Bitte prüfen Sie die Eingabe.")
                .arg(field);
        case Problem::ZeroDivisor:
            // Only the rate field and the gross salary divide.
            return (unit == Unit::Percent
                        ? QStringLiteral("Das Feld %1 darf nicht -100 % sein: Der Kaufpreis müsste durch null "
                                         "geteilt werden.")
                        : QStringLiteral("Das Feld %1 darf nicht null sein: Die Anteile müssten durch null "
                                         "geteilt werden."))
                .arg(field);
        case Problem::ResultTooLarge:
            return QStringLiteral(
                       "Mit dem Wert im Feld %1 wäre das Ergebnis zu groß, um es anzuzeigen.\n\n"
                       "Bitte prüfen Sie die Eingabe.")
                .arg(field);
    }
    return {};
}

QString TooLongMessage(const QString& fieldName, qsizetype length, qsizetype maxLength, const NumberFormat& format) {
    const auto count = [&](qsizetype n) {
        return QString::fromStdString(CountText(static_cast<unsigned long long>(n), format));
    };
    return QStringLiteral(
               "Der Text für das Feld %1 wäre %2 Zeichen lang: zu lang für eine Zahl. Das Feld nimmt "
               "höchstens %3 Zeichen auf und behält, was es hatte.")
        .arg(Quoted(fieldName), count(length), count(maxLength));
}

void ShowWarning(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quotello"), message, QMessageBox::Ok, parent->window());
    // The message may quote what was typed: never read as markup, and never
    // turned right to left by it. A label lays out each paragraph in the
    // direction of its first strong character unless its document says
    // otherwise; its text is selectable, so that it has a document.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QTextDocument* document : box.findChildren<QTextDocument*>()) {
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        document->setDefaultTextOption(option);
    }
    box.exec();
}

void ReportInputError(QLineEdit* control, const Field& field, Problem problem, const NumberFormat& format) {
    ShowWarning(control, ErrorMessage(TextOf(field.name), field.unit, control->text(), problem, format));
    control->setFocus(Qt::OtherFocusReason);
    control->selectAll();
}

}  // namespace quotello::ui
