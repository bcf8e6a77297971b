// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of control the window is built from.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

#include "style.h"

namespace quotello::ui {

// Gives a control the name it is known by, as "Command5" or "Text1".
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A borderless coloured container that shows and hides with its contents.
// Its contents inherit the captions' font (bold) and black text; input
// fields in it are black on white whatever the desktop theme.
void SetUpPanel(QFrame* panel, const QRect& geometry, const QColor& background);

// A static caption, in its panel's font and colours.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment);

// Makes the text the primary selection, as a drag does, where the system
// has one.
void OfferAsSelection(const QString& text);

// Scrolls the area until the whole of `control`, which lies in it, is in
// sight with `margin` pixels round it; not only its text cursor, as
// QScrollArea::ensureWidgetVisible does for a field.
void BringIntoSight(QScrollArea* area, const QWidget* control, int margin);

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
// selects all of it and makes it the primary selection; its menu has
// "Kopieren", and after it the actions added to the label. A text too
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] bool IsCutShort() const { return text() != result_; }
    void CopyResult() const;

    QString result_;
};

}  // namespace quotello::ui
