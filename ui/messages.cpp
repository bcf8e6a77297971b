// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <QMessageBox>
#include <QTextBoundaryFinder>

#include "inputtext.h"

namespace quotello::ui {

namespace {

QString Quoted(const QString& s) {
    return QStringLiteral("„%1“").arg(s);
}

// Characters that would change how the rest of the message runs: explicit
// directional embeddings, overrides and isolates.
bool IsDirectionalControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// What the user typed, quoted as plain text: trimmed, at most 40 characters
// (a field may hold a pasted megabyte) cut between whole characters, line
// breaks and tabs shown as blanks, directional controls as U+FFFD, and set
// apart as an isolate (U+2068 ... U+2069), so that right-to-left text reads
// right without turning the sentence around it.
QString TypedExcerpt(const QString& text) {
    constexpr int kMaxCharacters = 40;
    const QString trimmed = text.trimmed();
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
    return Quoted(QChar(0x2068) + excerpt + QChar(0x2069));
}

// How a separator is named in a sentence: a blank cannot be seen in quotes.
QString SeparatorName(const QString& separator) {
    return separator == QStringLiteral(" ") ? QStringLiteral("ein Leerzeichen") : Quoted(separator);
}

QString Example(Quantity quantity, const NumberFormat& format) {
    // Only what a keyboard types.
    const NumberFormat typed = TypedFormat(format);
    const QString dec = QString::fromStdString(typed.decimal);
    const QString grp = QString::fromStdString(typed.group);
    if (quantity == Quantity::Percentage) {
        return QStringLiteral(
                   "Bitte geben Sie einen Prozentsatz ein, zum Beispiel %1, %2 oder %3. Ein negativer "
                   "Prozentsatz beginnt mit einem Minuszeichen, zum Beispiel %4.")
            .arg(Quoted(QStringLiteral("19")), Quoted(QStringLiteral("7")),
                 Quoted(QStringLiteral("7") + dec + QStringLiteral("5")), Quoted(QStringLiteral("-5")));
    }
    QString hint = QStringLiteral("Bitte geben Sie einen Betrag ein, zum Beispiel %1")
                       .arg(Quoted(QStringLiteral("1234") + dec + QStringLiteral("56")));
    if (!grp.isEmpty()) {
        hint += QStringLiteral(
                    " oder %1. Das Zeichen %2 trennt die Nachkommastellen ab, %3 steht nur zwischen "
                    "Dreiergruppen von Ziffern vor ihm.")
                    .arg(Quoted(QStringLiteral("1") + grp + QStringLiteral("234") + dec + QStringLiteral("56")),
                         Quoted(dec), SeparatorName(grp));
    } else {
        hint += QStringLiteral(". Das Zeichen %1 trennt die Nachkommastellen ab.").arg(Quoted(dec));
    }
    return hint + QStringLiteral(" Ein negativer Betrag beginnt mit einem Minuszeichen, zum Beispiel %1.")
                      .arg(Quoted(QStringLiteral("-12") + dec + QStringLiteral("50")));
}

}  // namespace

QString ErrorMessage(const QString& fieldName, Quantity quantity, const QString& text, Problem problem,
                     const NumberFormat& format) {
    const QString field = Quoted(fieldName);
    const QString example = Example(quantity, format);
    switch (problem) {
        case Problem::NotANumber:
            if (text.trimmed().isEmpty()) {
                return QStringLiteral("Das Feld %1 ist leer.\n\n%2").arg(field, example);
            }
            return QStringLiteral("%1 ist %2 im Feld %3.\n\n%4")
                .arg(TypedExcerpt(text),
                     quantity == Quantity::Amount ? QStringLiteral("kein gültiger Betrag")
                                                  : QStringLiteral("kein gültiger Prozentsatz"),
                     field, example);
        case Problem::OutOfRange:
            return QStringLiteral("Die Zahl im Feld %1 ist zu groß, um damit zu rechnen.\n\n%2").arg(field, example);
        case Problem::ZeroDivisor:
            if (quantity == Quantity::Percentage) {
                return QStringLiteral(
                           "Ein Mehrwertsteuersatz von -100 % ist nicht möglich: Der Kaufpreis "
                           "müsste durch null geteilt werden.\n\n%1")
                    .arg(example);
            }
            return QStringLiteral(
                       "Das Feld %1 darf nicht null sein: Die Anteile müssten durch null geteilt "
                       "werden.\n\n%2")
                .arg(field, example);
        case Problem::ResultTooLarge:
            return QStringLiteral(
                       "Mit dem Wert im Feld %1 wäre das Ergebnis zu groß, um es anzuzeigen.\n\n"
                       "Bitte prüfen Sie die Eingabe.")
                .arg(field);
    }
    return {};
}

void ReportInputError(QLineEdit* field, Quantity quantity, Problem problem, const NumberFormat& format) {
    const QString message = ErrorMessage(field->accessibleName(), quantity, field->text(), problem, format);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quotello"), message, QMessageBox::Ok, field->window());
    // The message quotes what was typed: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace quotello::ui
