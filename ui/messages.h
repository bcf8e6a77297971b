// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells the user when a calculation cannot be done.
#pragma once

#include <QLineEdit>
#include <QString>

#include "numbertext.h"
#include "problem.h"

namespace quotello::ui {

// What an input field holds, for the wording of a message.
enum class Quantity { Amount, Percentage };

// A message in plain German naming the field, what is wrong with its text
// and what a valid entry looks like in the user's number format.
//   Amount "Kaufpreis", text "12.50", NotANumber ->
//   "„12.50“ ist kein gültiger Betrag im Feld „Kaufpreis“. ..."
QString ErrorMessage(const QString& fieldName, Quantity quantity, const QString& text, Problem problem,
                     const NumberFormat& format);

// Shows the message in a modal warning box titled "Quotello", then puts the
// focus into the field with its text selected.
void ReportInputError(QLineEdit* field, Quantity quantity, Problem problem, const NumberFormat& format);

}  // namespace quotello::ui
