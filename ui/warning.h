// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the user what cannot be done: the words are the core's
// (core/messages.h), the boxes that show them the window's.
#pragma once

#include <QLineEdit>
#include <QString>

#include "calculator.h"
#include "numbertext.h"
#include "problem.h"

namespace quotello::ui {

// Shows the message in a modal warning box titled "Quotello", as plain text
// laid out left to right.
void ShowWarning(QWidget* parent, const QString& message);

// Shows the message for the control of `field` through ShowWarning, then
// puts the focus into the control with its text selected.
void ReportInputError(QLineEdit* control, const Field& field, Problem problem, const NumberFormat& format);

}  // namespace quotello::ui
