// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators' input fields.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <string>

#include "inputtext.h"

namespace quotello::ui {

// A single-line input field. With the focus, the style's ring stands inside
// its border, besides its caret. A double-click selects the whole number,
// not a part of it between separators, and makes it the primary selection as
// a drag does. The keypad's decimal key types the format's decimal
// separator, whatever the keyboard layout puts on it.
//
// It holds at most kMaxLength characters: far more than any number needs,
// written out in full with its digit groups, blanks and unit, and few enough
// to lay out at once. An edit or paste that would make the text longer is
// refused whole, as it happens: the field keeps what it had, and a message
// says how long the text would have been. Nothing is cut short unsaid.
// A paste is measured before it reaches the line edit, which would keep a
// step of undo history for each character of it.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    InputField(const QString& text, Unit unit, NumberFormat format, QWidget* parent);

    static constexpr qsizetype kMaxLength = 1000;
    // Sets a text that comes from outside the keyboard and the clipboard, as
    // assistive tools and automation set it: refused whole, with the
    // message, beyond kMaxLength; otherwise an edit like typing
    // (textEdited is sent). Returns whether the text was taken.
    bool EditFromOutside(const QString& text);
    // Where the character at `offset` stands in the field, as drawn: within
    // its margins and scrolled as the caret has it. Null past the text.
    [[nodiscard]] QRect CharacterRect(int offset) const;

    // Whether it holds a text the program wrote (the text it was made with,
    // one written by a calculation or "Neu") rather than one the user
    // edited. A click into such a field selects its whole text, as Tab
    // does, so that typing replaces it; once the user has edited it, a click
    // places the caret.
    [[nodiscard]] bool HoldsProgramText() const { return programText_; }
    void SetProgramText(bool programText) { programText_ = programText; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pastes the clipboard's or the selection's text, or refuses it whole.
    void PasteFrom(QClipboard::Mode mode);
    void Refused(qsizetype length);
    // The message that a text of `length` characters is too long for it.
    void SayTooLong(qsizetype length);

    Unit unit_;
    NumberFormat format_;
    bool programText_ = true;
    // The focus came with a press of the mouse into a program's text: the
    // release selects all of it, unless the press began a selection.
    bool selectOnRelease_ = false;
};

// A single-line input field: right-aligned, named for screen readers.
QLineEdit* MakeInput(QWidget* parent, const QString& text, const QRect& geometry, const QString& accessibleName,
                     Unit unit, const NumberFormat& format);

// Writes a calculation's text into an input field. An unchanged field is
// left alone: setText would lose its cursor and undo history. A changed one
// then holds the program's text.
void WriteField(QLineEdit* field, const std::string& text);

}  // namespace quotello::ui
