// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <array>
#include <utility>

#include "announcer.h"
#include "controls.h"
#include "inputfield.h"

namespace quotello::ui {

namespace {

// An input field. It mends one thing that Qt gets wrong: Qt's own interface
// for line edits (QAccessibleLineEdit) reports every attribute run as empty,
// from an offset to the same offset, and Orca builds the text it speaks from
// those runs, so it drops the last character: a field holding "0,00" is read
// as "0,0 selected". Here the whole text is one run without attributes.
//
// Qt offers no way to change that one function of its interface, which is
// not public, so this one is written whole; everything else in it answers as
// Qt's does, from the line edit's own geometry. Qt 6.4 (Debian 12) and
// Qt 6.8 (Debian 13) both still report the empty runs: the window test
// qtStillReportsEmptyAttributeRuns says so, and fails on the first Qt that
// reports a run, which is when this class can go.
class InputFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit InputFieldAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    [[nodiscard]] InputField* Field() const { return static_cast<InputField*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Field()->text();
        return QAccessibleWidget::text(t);
    }
    // A value set from outside is an edit like any other: the field's limit
    // holds, and it counts as the user's change.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            Field()->EditFromOutside(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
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
        if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
    }
    [[nodiscard]] int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(Field()->text().size()); }

    [[nodiscard]] QRect characterRect(int offset) const override {
        const QRect local = Field()->CharacterRect(offset);
        return local.isNull() ? QRect() : QRect(Field()->mapToGlobal(local.topLeft()), local.size());
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The line edit scrolls to show its cursor: first the end, then the
        // start of the substring.
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }
    // The whole text is one run, without attributes.
    [[nodiscard]] QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString t = Field()->text();
        t.replace(startOffset, endOffset - startOffset, text);
        Field()->EditFromOutside(t);
    }
};

// Name: what the result is ("Nettopreis"); value and description: the text
// it shows ("2100,84").
class ResultAccessible : public QAccessibleWidget {
public:
    explicit ResultAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description) {
            return static_cast<const ResultLabel*>(widget())->Result();
        }
        return QAccessibleWidget::text(t);
    }
    // A share follows from its amount: so related, it is no caption of its
    // own that a screen reader reads, all nine, as the focus enters the
    // panel. Not as the amount's label, which would rename the field.
    [[nodiscard]] QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        auto* amount = qobject_cast<QWidget*>(widget()->property(kShareOfProperty).value<QObject*>());
        if (amount != nullptr && (match & QAccessible::Controlled) != 0) {
            related.append({QAccessible::queryAccessibleInterface(amount), QAccessible::Controlled});
        }
        return related;
    }
};

// The home screen: rows of red percent signs around the title, decoration
// and nothing to read. One picture, named by its title, without the labels
// it is drawn with: a screen reader's review would read "Prozent" for each.
class HomeScreenAccessible : public QAccessibleWidget {
public:
    explicit HomeScreenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Quotello");
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

#if !QUOTELLO_ANNOUNCEMENT_EVENT
// The announcer as a notification whose name is its message. No
// name-change event is sent for it: what counts is the moment it comes into
// view.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};
#endif

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == QLatin1String("quotello::ui::InputField")) return new InputFieldAccessible(widget);
    if (key == QLatin1String("quotello::ui::ResultLabel")) return new ResultAccessible(widget);
    if (key == QLatin1String("QWidget") && widget->objectName() == QLatin1String("HomeScreen")) {
        return new HomeScreenAccessible(widget);
    }
    // Panels and overlays are groups of controls within the window. As plain
    // frames, screen readers would take each for a window of its own, one
    // that is never active, and follow no focus into it.
    if (key == QLatin1String("quotello::ui::CalculatorPanel") || key == QLatin1String("quotello::ui::OverlayPanel")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
#if !QUOTELLO_ANNOUNCEMENT_EVENT
    if (key == QLatin1String("quotello::ui::Announcer")) return new AnnouncerAccessible(widget);
#endif
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
}

Unannounced::Unannounced() : before_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}

Unannounced::~Unannounced() {
    QAccessible::installUpdateHandler(before_);
}

namespace {

// After the screen reader has taken the window's activation: soon, and
// again later for a machine so busy that the screen reader was still taking
// it. A screen reader says a focus it already has only once.
constexpr std::array<int, 3> kRetellFocusMs{200, 1000, 3000};

class FocusRetold : public QObject {
public:
    explicit FocusRetold(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) opening_ = true;
        if (watched == window_ && event->type() == QEvent::WindowActivate && std::exchange(opening_, false)) {
            QWidget* focused = window_->focusWidget();
            for (const int ms : kRetellFocusMs) {
                QTimer::singleShot(ms, this, [this, focused = QPointer<QWidget>(focused)] {
                    // Only while the focus has not moved on and the window is in front.
                    if (focused != nullptr && focused == window_->focusWidget() && window_->isActiveWindow()) {
                        QAccessibleEvent focus(focused.data(), QAccessible::Focus);
                        QAccessible::updateAccessibility(&focus);
                    }
                });
            }
        }
        return false;
    }

private:
    QWidget* window_;
    bool opening_ = false;  // shown, and not yet active
};

}  // namespace

void RetellFocusOnActivation(QWidget* window) {
    new FocusRetold(window);
}

namespace {

// The first control's focus, after the window is active; or, where no
// activation comes, after the window is shown.
constexpr int kFocusFirstMs = 250;
constexpr int kFocusFirstUnlessActiveMs = 1000;

class FirstFocus : public QObject {
public:
    FirstFocus(QWidget* window, QWidget* first) : QObject(window), window_(window), first_(first) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Unless the user has moved it already.
            if (window_->focusWidget() == nullptr || window_->focusWidget() == window_) Give();
        });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::Show:
                window_->setFocus(Qt::OtherFocusReason);
                timer_.start(kFocusFirstUnlessActiveMs);
                break;
            case QEvent::WindowActivate:
                if (timer_.isActive()) timer_.start(kFocusFirstMs);
                break;
            case QEvent::KeyPress:
                // A key pressed before then is meant for the first control.
                if (timer_.isActive() && window_->focusWidget() == window_) {
                    timer_.stop();
                    Give();
                    QCoreApplication::sendEvent(first_, event);
                    return true;
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Give() {
        first_->setFocus(Qt::OtherFocusReason);
        // Told again a little later, as a message box's focus is: a screen
        // reader still taking the window's activation on a busy machine may
        // miss the first telling, and says a focus it has only once.
        for (const int ms : kRetellFocusMs) {
            QTimer::singleShot(ms, this, [this] {
                if (window_->focusWidget() == first_ && window_->isActiveWindow()) {
                    QAccessibleEvent focus(first_, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                }
            });
        }
    }

    QWidget* window_;
    QWidget* first_;
    QTimer timer_;
};

}  // namespace

void FocusFirstOnceActive(QWidget* window, QWidget* first) {
    new FirstFocus(window, first);
}

}  // namespace quotello::ui
