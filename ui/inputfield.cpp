// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputfield.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <functional>
#include <limits>
#include <utility>

#include "controls.h"
#include "keys.h"
#include "messages.h"
#include "utf8.h"
#include "warning.h"

namespace quotello::ui {

namespace {

// Accepts texts up to the field's length and tells of any longer one, which
// the field then refuses.
class LengthGuard : public QValidator {
public:
    LengthGuard(QObject* parent, std::function<void(qsizetype)> refused)
        : QValidator(parent), refused_(std::move(refused)) {}

    State validate(QString& input, int& /*pos*/) const override {
        if (input.size() <= InputField::kMaxLength) return Acceptable;
        refused_(input.size());
        return Invalid;
    }

private:
    std::function<void(qsizetype)> refused_;
};

}  // namespace

InputField::InputField(const QString& text, Unit unit, NumberFormat format, QWidget* parent)
    : QLineEdit(text, parent), unit_(unit), format_(std::move(format)) {
    // The guard, not the line edit's own limit, bounds the text: that limit
    // would cut a paste short without a word.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthGuard(this, [this](qsizetype length) { Refused(length); }));
    connect(this, &QLineEdit::textEdited, this, [this] { programText_ = false; });
}

void InputField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason && programText_;
}

void InputField::focusOutEvent(QFocusEvent* event) {
    selectOnRelease_ = false;
    QLineEdit::focusOutEvent(event);
}

void InputField::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (IsKeypadDecimal(event) && !isReadOnly()) {
        insert(QString::fromStdString(format_.decimal));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool InputField::EditFromOutside(const QString& text) {
    if (text.size() > kMaxLength) {
        Refused(text.size());
        return false;
    }
    if (text == this->text()) return true;
    setText(text);
    Q_EMIT textEdited(text);
    return true;
}

void InputField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection, where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_ && event->button() == Qt::LeftButton) {
        selectOnRelease_ = false;
        if (!hasSelectedText()) selectAll();
    }
}

QRect InputField::CharacterRect(int offset) const {
    const QString t = text();
    if (offset < 0 || offset >= t.size()) return {};
    // The line edit's cursor rectangle stands centred on the caret, where it
    // drew it; the character is measured from there.
    const QFontMetricsF fm(font());
    const qreal caret = QRectF(cursorRect()).center().x();
    const qreal left = caret + fm.horizontalAdvance(t.left(offset)) - fm.horizontalAdvance(t.left(cursorPosition()));
    const QRect room = cursorRect();
    return QRectF(left, room.top(), fm.horizontalAdvance(t.mid(offset, 1)), room.height()).toAlignedRect();
}

void InputField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // The number without the blanks and the unit around it.
    const QString t = text();
    const QByteArray utf8 = t.toUtf8();
    const std::string_view whole(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::string_view number = NumberPart(whole, unit_);
    const auto start = QString::fromUtf8(utf8.constData(), number.data() - whole.data()).size();
    const auto length = QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())).size();
    setSelection(static_cast<int>(start), static_cast<int>(length));
    if (hasSelectedText()) OfferAsSelection(selectedText());
    event->accept();
}

void InputField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = PasteAction(menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        // Once the menu has closed and let go of its action: the menu is
        // deleted on closing, and a message box may run an event loop.
        connect(paste, &QAction::triggered, this, [this] {
            const auto pasteNow = [this] { PasteFrom(QClipboard::Clipboard); };
            QMetaObject::invokeMethod(this, pasteNow, Qt::QueuedConnection);
        });
    }
    // The commands the panel gives the field, after its own.
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}

void InputField::PasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const qsizetype length = text().size() - selectedText().size() + pasted.size();
    if (length > kMaxLength) {
        SayTooLong(length);
        return;
    }
    insert(pasted);
}

void InputField::SayTooLong(qsizetype length) {
    ShowWarning(this, TextOf(TooLongMessage(Utf8Of(accessibleName()), static_cast<std::size_t>(length),
                                            static_cast<std::size_t>(kMaxLength), format_)));
}

void InputField::Refused(qsizetype length) {
    // The guard is asked in the middle of the edit, and a text from outside
    // while its sender waits: the message waits until the edit is undone or
    // the sender is done. A text set by the program is never refused, only
    // an edit, so a field that still holds the long text says nothing.
    QMetaObject::invokeMethod(
        this,
        [this, length] {
            if (text().size() <= kMaxLength) SayTooLong(length);
        },
        Qt::QueuedConnection);
}

QLineEdit* MakeInput(QWidget* parent, const QString& text, const QRect& geometry, const QString& accessibleName,
                     Unit unit, const NumberFormat& format) {
    auto* field = new InputField(text, unit, format, parent);
    field->setGeometry(geometry);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setAccessibleName(accessibleName);
    return field;
}

void WriteField(QLineEdit* field, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (field->text() == t) return;
    field->setText(t);
    if (auto* input = qobject_cast<InputField*>(field)) input->SetProgramText(true);
}

}  // namespace quotello::ui
