// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>
#include <utility>

#include "keys.h"
#include "look.h"

namespace quotello::ui {

void SetUpPanel(QFrame* panel, const QRect& geometry, const QColor& background) {
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(geometry);
    // Set once here and inherited by the contents: much cheaper at start
    // than a font and palette of each control's own.
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    panel->setPalette(pal);
    panel->setFont(SansFont(kCaptionPoints, FontStyle::Bold));
    panel->setAutoFillBackground(true);
}

QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

void BringIntoSight(QScrollArea* area, const QWidget* control, int margin) {
    const QRect placed(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    // From the centre, which QRect rounds up and left, to the far edge.
    area->ensureVisible(placed.center().x(), placed.center().y(), (placed.width() / 2) + 1 + margin,
                        (placed.height() / 2) + 1 + margin);
}

// Makes the text the primary selection, as a drag does, where the system
// has one.
void OfferAsSelection(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

ReadOnlyText::ReadOnlyText(QWidget* parent) : QTextEdit(parent) {
    // The text fits its box and always shows from its first line: whatever
    // tries to scroll (the wheel, the keyboard, a selection dragged past the
    // edge) leaves it where it is.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, bar, [bar](int value) {
            if (value != bar->minimum()) bar->setValue(bar->minimum());
        });
    }
}

void ReadOnlyText::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// The text edit repaints only around its caret as the focus comes and goes;
// the ring runs along the whole edge.
void ReadOnlyText::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    viewport()->update();
}

void ReadOnlyText::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

void ReadOnlyText::wheelEvent(QWheelEvent* event) {
    // Nothing to scroll: the wheel is the window's.
    event->ignore();
}

QTextEdit* MakeReadOnlyText(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                            const QColor& background) {
    auto* area = new ReadOnlyText(parent);
    area->setGeometry(geometry);
    area->setFrameShape(QFrame::NoFrame);
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setTabChangesFocus(true);
    area->setAcceptRichText(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFont(font);
    area->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QPalette pal = area->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, Qt::black);
    area->setPalette(pal);
    // Lines end in CR LF; the document keeps one paragraph per line.
    area->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return area;
}

CaptionButton::CaptionButton(QWidget* parent, const QString& caption, const QRect& geometry, const QColor& background)
    : QPushButton(caption, parent) {
    setGeometry(geometry);
    setAutoDefault(false);
    setDefault(false);
    // Button captions use the window's default font, whatever their panel's.
    setFont(SansFont(kDefaultPoints));
    QPalette pal = palette();
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
}

QRect CaptionButton::CaptionRect() const {
    // Inside the focus frame, which the caption never touches.
    return rect().adjusted(kFocusWidth, kFocusWidth, -kFocusWidth, -kFocusWidth);
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    const bool down = isDown() || isChecked();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.drawText(CaptionRect().translated(down ? 1 : 0, down ? 1 : 0), kCaptionFlags, text());
}

ResultLabel::ResultLabel(QWidget* parent, const QString& text, const QRect& geometry, const QString& accessibleName)
    : QLabel(parent) {
    setGeometry(geometry);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable with the keyboard once clicked, but not a Tab stop.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(accessibleName);
    SetResult(text);
}

void ResultLabel::SetResult(const QString& text) {
    result_ = text;
    // Shrunk, if need be, from the font of the panel it stands in.
    const QFont full = parentWidget()->font();
    QFont font = full;
    const int room = width();
    // Measured as it is drawn: a text whose rounded width just fits may
    // still be cut short by its fractional one.
    const auto cutShort = [&] { return QFontMetrics(font).elidedText(text, Qt::ElideRight, room) != text; };
    while (font.pixelSize() > kMinPixelSize && cutShort()) font.setPixelSize(font.pixelSize() - 1);
    if (font.pixelSize() != this->font().pixelSize()) setFont(font);
    // A smaller face stands lower in the box, on the same baseline.
    setContentsMargins(0, QFontMetrics(full).ascent() - QFontMetrics(font).ascent(), 0, 0);
    setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    setToolTip(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
    }
}

bool ResultLabel::event(QEvent* event) {
    // Drawn in reverse while it has the focus.
    if (event->type() == QEvent::FocusIn) {
        setPalette(FocusedResultPalette(parentWidget()->palette()));
        setAutoFillBackground(true);
    } else if (event->type() == QEvent::FocusOut) {
        setAutoFillBackground(false);
        setPalette(QPalette());
    }
    return QLabel::event(event);
}

void ResultLabel::CopyResult() const {
    QGuiApplication::clipboard()->setText(result_);
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
    // A part that the user selected is copied as it is; otherwise, or if the
    // text drawn is cut short, the whole result.
    if (event->matches(QKeySequence::Copy) && (IsCutShort() || !hasSelectedText())) {
        CopyResult();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    setSelection(0, static_cast<int>(text().size()));
    OfferAsSelection(result_);
    event->accept();
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const QAction* copy = menu.addAction(MenuText(QStringLiteral("&Kopieren"), QKeySequence::Copy));
    menu.addActions(actions());
    if (menu.exec(event->globalPos()) == copy) CopyResult();
}

}  // namespace quotello::ui
