// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the input fields.
//
// Qt's own interface for line edits reports every attribute run as empty
// (from an offset to the same offset). Orca 43 builds the text it speaks
// from those runs and so drops the last character: a field holding "0,00"
// is read as "0,0 selected". This interface says the same as Qt's, except
// that the whole text is one run without attributes.
#include <QAccessibleWidget>
#include <QLineEdit>

#include "controls.h"

namespace quotello::ui {

namespace {

// Answers assistive tools from the live line edit: nothing is cached, so each query reads the
// field's current text, selection and cursor. Qt reaches the two text interfaces through
// interface_cast, and everything else falls back to QAccessibleWidget. Offsets count QString
// characters and an end offset lies just past its range, while the line edit takes a start and a
// length, so the methods convert between the two. The factory at the end makes an object of this
// class only for an InputField, which is what lets Field() cast without a check.
class InputFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit InputFieldAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    [[nodiscard]] QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts to the exact base matter: each base sits at its own address in the object, and
        // the void pointer returned here loses its type.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        // The base class has no value for a plain widget, so the field's content is given here;
        // the name and the rest still come from it.
        if (t == QAccessible::Value) return Field()->text();
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Field()->isReadOnly();
        s.readOnly = Field()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // Both offsets are already 0 by now, so a wrong index or no selection gives an empty
        // range. With all of "0,00" selected the result is 0 and 4.
        if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
    }
    // A line edit has at most one selection, so index 0 is the only one the methods here act on.
    [[nodiscard]] int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // Offsets 1 and 3 become start 1 and length 2.
        if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(Field()->text().size()); }

    [[nodiscard]] QRect characterRect(int offset) const override {
        const QString t = Field()->text();
        // The offset just past the last character has no rectangle either: for "0,00" only 0 to 3
        // are measured.
        if (offset < 0 || offset >= t.size()) return {};
        const QFontMetrics fm = Field()->fontMetrics();
        const QRect room = Field()->contentsRect();
        const int left = Field()->alignment() & Qt::AlignRight ? room.right() - fm.horizontalAdvance(t) : room.left();
        const QRect local(left + fm.horizontalAdvance(t.left(offset)), room.top(), fm.horizontalAdvance(t.at(offset)),
                          room.height());
        // Accessibility rectangles are in screen coordinates, not the widget's own.
        return {Field()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        // Takes a screen point, as characterRect gives screen rectangles; the first character hit
        // wins, and a point beside the text gives -1.
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point)) return i;
        }
        return -1;
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    // The whole text is one run, without attributes.
    [[nodiscard]] QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    // An insertion replaces the empty range at `offset`, just as a deletion puts an empty text in
    // place of its range.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString t = Field()->text();
        t.replace(startOffset, endOffset - startOffset, text);
        Field()->setText(t);
    }
};

}  // namespace

// Qt passes the class name as the key, so this string must follow any change of the class's name
// or namespace; otherwise Qt's own interface is used again. Null leaves the object to other
// factories.
QAccessibleInterface* InputFieldAccessibility(const QString& key, QObject* object) {
    if (key == QLatin1String("quotello::ui::InputField") && object->isWidgetType()) {
        return new InputFieldAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace quotello::ui
