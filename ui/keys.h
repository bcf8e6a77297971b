// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and menu entries that the window's controls share.
#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>

namespace quotello::ui {

// Ctrl+Shift+C: copies a calculator's whole calculation.
QKeySequence CopyCalculationKeys();

// Ctrl+Enter, with the main Enter key and with the keypad's: presses the
// open calculator's "Berechnen". The first is the one menus show.
QList<QKeySequence> CalculateKeys();

// Ctrl+Shift+G: the salary calculator's statutory deductions ("gesetzlich").
// No field and none of Qt's standard keys has it.
QKeySequence StatutoryKeys();

// A menu entry's text with its keys, as Qt's own menus show them:
//   "&Kopieren", Ctrl+C -> "&Kopieren\tStrg+C"
QString MenuText(const QString& entry, const QKeySequence& keys);

// The keypad's decimal key, a point or a comma as the layout says, without
// other modifiers: either way it is meant as the decimal separator.
bool IsKeypadDecimal(const QKeyEvent* event);

// The "Einfügen" entry of a line edit's standard menu.
QAction* PasteAction(const QMenu* menu);

}  // namespace quotello::ui
