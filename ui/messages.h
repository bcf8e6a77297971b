// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells the user when a calculation cannot be done.
#pragma once

#include <QLineEdit>
#include <QString>

#include "calculator.h"
#include "inputtext.h"
#include "numbertext.h"
#include "problem.h"

namespace quotello::ui {

// A text quoted the German way:  "Kaufpreis" -> "„Kaufpreis“".
QString Quoted(const QString& text);

// A message in plain German naming the field, what is wrong with its text
// and what a valid entry looks like in the user's number format.
//   "Kaufpreis", Euro, text "12.50", NotANumber ->
//   "„12.50“ ist kein gültiger Betrag im Feld „Kaufpreis“. ..."
QString ErrorMessage(const QString& fieldName, Unit unit, const QString& text, Problem problem,
                     const NumberFormat& format);

// What an input field says when an edit would make its text longer than it
// holds, its counts grouped as the fields group numbers:
//   "Kaufpreis", 5242880, 1000, German ->
//   "Der Text für das Feld „Kaufpreis“ wäre 5.242.880 Zeichen lang: zu lang
//    für eine Zahl. Das Feld nimmt höchstens 1.000 Zeichen auf und behält,
//    was es hatte."
QString TooLongMessage(const QString& fieldName, qsizetype length, qsizetype maxLength, const NumberFormat& format);

// Shows the message in a modal warning box titled "Quotello", as plain text
// laid out left to right.
void ShowWarning(QWidget* parent, const QString& message);

// Shows the message for the control of `field` through ShowWarning, then
// puts the focus into the control with its text selected.
void ReportInputError(QLineEdit* control, const Field& field, Problem problem, const NumberFormat& format);

}  // namespace quotello::ui
