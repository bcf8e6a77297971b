// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

namespace quotello::ui {

// Builds the shared shortcuts and menu texts, and recognises a paste entry or a keypad key.
QKeySequence CopyCalculationKeys() {
    return {Qt::CTRL | Qt::SHIFT | Qt::Key_C};
}

QList<QKeySequence> CalculateKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)};
}

QKeySequence StatutoryKeys() {
    return {Qt::CTRL | Qt::SHIFT | Qt::Key_G};
}

QString MenuText(const QString& entry, const QKeySequence& keys) {
    return entry + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
}

// Finds the entry by its shortcut, since its wording changes with the language. Null if no entry
// ends with it, so callers must check.
QAction* PasteAction(const QMenu* menu) {
    // Qt writes each entry's shortcut after a tab, whatever the language.
    const QString shortcut = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(shortcut)) return action;
    }
    return nullptr;
}

bool IsKeypadDecimal(const QKeyEvent* event) {
    // Compared whole: Ctrl with the keypad key does not match, nor does the main keyboard's comma.
    return event->modifiers() == Qt::KeypadModifier &&
           (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
}

}  // namespace quotello::ui
