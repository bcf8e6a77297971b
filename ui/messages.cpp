#include "messages.h"

#include <QMessageBox>

namespace quotello::ui {

namespace {

QString Quoted(const QString& s) {
    return QStringLiteral("„%1“").arg(s);
}

// A field may hold a pasted megabyte: quote only its beginning.
QString Excerpt(const QString& text) {
    constexpr int kMax = 40;
    return text.size() <= kMax ? text : text.left(kMax) + QStringLiteral("…");
}

QString Example(Quantity quantity, const NumberFormat& format) {
    if (quantity == Quantity::Percentage) {
        const QString seven = QStringLiteral("7") + QString::fromStdString(format.decimal) + QStringLiteral("5");
        return QStringLiteral("Bitte geben Sie einen Prozentsatz ein, zum Beispiel %1, %2 oder %3.")
            .arg(Quoted(QStringLiteral("19")), Quoted(QStringLiteral("7")), Quoted(seven));
    }
    const QString dec = QString::fromStdString(format.decimal);
    const QString grp = QString::fromStdString(format.group);
    QString hint = QStringLiteral("Bitte geben Sie einen Betrag ein, zum Beispiel %1")
                       .arg(Quoted(QStringLiteral("1234") + dec + QStringLiteral("56")));
    if (!grp.isEmpty()) {
        hint += QStringLiteral(
                    " oder %1. Das Zeichen %2 trennt die Nachkommastellen ab, %3 steht nur zwischen "
                    "Dreiergruppen von Ziffern vor ihm.")
                    .arg(Quoted(QStringLiteral("1") + grp + QStringLiteral("234") + dec + QStringLiteral("56")),
                         Quoted(dec), Quoted(grp));
    } else {
        hint += QStringLiteral(". Das Zeichen %1 trennt die Nachkommastellen ab.").arg(Quoted(dec));
    }
    return hint;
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
                .arg(Quoted(Excerpt(text)),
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
                       "Mit dem Wert im Feld %1 würde das Ergebnis zu groß, um es anzuzeigen.\n\n"
                       "Bitte prüfen Sie die Eingabe.")
                .arg(field);
    }
    return {};
}

void ReportInputError(QLineEdit* field, Quantity quantity, Problem problem, const NumberFormat& format) {
    const QString message = ErrorMessage(field->accessibleName(), quantity, field->text(), problem, format);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quotello"), message, QMessageBox::Ok, field->window());
    box.exec();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace quotello::ui
