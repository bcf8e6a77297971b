// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and menu entries that the window's controls share.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

namespace quotello::ui {

// Ctrl+Shift+C: copies a calculator's whole calculation.
QKeySequence CopyCalculationKeys();

// A menu entry's text with its keys, as Qt's own menus show them:
//   "&Kopieren", Ctrl+C -> "&Kopieren\tStrg+C"
QString MenuText(const QString& entry, const QKeySequence& keys);

// The "Einfügen" entry of a line edit's standard menu.
QAction* PasteAction(const QMenu* menu);

}  // namespace quotello::ui
