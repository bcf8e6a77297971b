// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of control the window is built from.
#pragma once

#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <string>

#include "inputtext.h"
#include "style.h"

namespace quotello::ui {

// Gives a control the name it is known by, as "Command5" or "Text1".
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A control and its place in the window's Tab order, which runs across the
// panels and the top row.
struct TabStop {
    int index;
    QWidget* control;
};

// A borderless coloured container that shows and hides with its contents.
// Its contents inherit the captions' font (bold) and black text; input
// fields in it are black on white whatever the desktop theme.
void SetUpPanel(QFrame* panel, const QRect& geometry, const QColor& background);

// A static caption, in its panel's font and colours.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment);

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

// A multi-line read-only text that never scrolls: its text fits, and stays
// shown from the first line. With the focus, the style's ring stands along
// its edge.
class ReadOnlyText : public QTextEdit {
    Q_OBJECT
public:
    explicit ReadOnlyText(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A multi-line read-only text without border, its lines centred. It takes
// the keyboard focus (Tab moves on) but its text cannot be changed.
QTextEdit* MakeReadOnlyText(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                            const QColor& background);

// A push button whose caption wraps onto a second line where one is too
// narrow for it. Never a default button, so Enter and Escape press nothing.
// Face, bevel and focus ring are the style's, as on every push button; the
// caption is its own, for the wrapping.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    CaptionButton(QWidget* parent, const QString& caption, const QRect& geometry, const QColor& background);

    // Flags for drawing the caption within the button.
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
    // How wide the focus ring is, from the edge in.
    static constexpr int kFocusWidth = Style::kButtonFocusWidth;
    // Where the caption is drawn.
    [[nodiscard]] QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A calculation's result: looks like a caption and cannot be edited, but can
// be selected and copied; with the focus it is drawn in reverse. Once
// clicked, Ctrl+C copies all of it unless part is selected; a double-click
// selects all of it and makes it the primary selection; its menu has "Kopieren" and "Rechnung kopieren". A text too
// long for the box is drawn smaller, down to a size that is still legible
// and on the row's baseline, and beyond that cut short with "…". The
// tooltip, the copy and what a screen reader gets (the result's name and
// value) always hold the full text.
class ResultLabel : public QLabel {
    Q_OBJECT
public:
    ResultLabel(QWidget* parent, const QString& text, const QRect& geometry, const QString& accessibleName);

    void SetResult(const QString& text);
    // The full result, however it is drawn.
    [[nodiscard]] const QString& Result() const { return result_; }
    // Smallest size, in pixels, that a long result is drawn in.
    static constexpr int kMinPixelSize = 10;

Q_SIGNALS:
    // "Rechnung kopieren" was chosen in its menu.
    void CalculationCopyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] bool IsCutShort() const { return text() != result_; }
    void CopyResult() const;

    QString result_;
};

}  // namespace quotello::ui
