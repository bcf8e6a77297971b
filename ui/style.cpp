// SPDX-License-Identifier: GPL-3.0-or-later
#include "style.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>

namespace quotello::ui {

namespace {

// Runs `draw` with the painter's units set to the device's pixels, and the
// area, in the widget's pixels, rounded to whole device pixels. The scale
// tells how many device pixels a widget pixel is.
template <typename Draw>
void InDevicePixels(QPainter* painter, const QRect& area, Draw draw) {
    const QTransform toDevice = painter->deviceTransform();
    const QPointF from = toDevice.map(QPointF(area.topLeft()));
    const QPointF to = toDevice.map(QPointF(area.x() + area.width(), area.y() + area.height()));
    const QRect device(QPoint(qRound(from.x()), qRound(from.y())), QPoint(qRound(to.x()) - 1, qRound(to.y()) - 1));
    painter->save();
    painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    painter->setRenderHint(QPainter::Antialiasing, false);
    draw(device, toDevice.m11());
    painter->restore();
}

// A line `width` device pixels wide along each edge of `r`, inside it.
void FillRing(QPainter* painter, const QRect& r, int width, const QColor& colour) {
    painter->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter->fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

int DevicePixels(int pixels, qreal scale) {
    return std::max(1, qRound(pixels * scale));
}

// Flat in the button's colour, a grey border and inside it a bevel: light
// above and to the left, dark below and to the right; the other way round
// while it is pressed.
void DrawButtonPanel(QPainter* painter, const QStyleOption& option) {
    const QColor face = option.palette.color(QPalette::Button);
    const bool down = (option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
    const QColor light = down ? face.darker(Style::kBevelShade) : QColor(Qt::white);
    const QColor dark = down ? face : face.darker(Style::kBevelShade);
    InDevicePixels(painter, option.rect, [&](const QRect& r, qreal scale) {
        const int line = DevicePixels(1, scale);
        painter->fillRect(r, face);
        FillRing(painter, r, line, Style::kBorder);
        const QRect bevel = r.adjusted(line, line, -line, -line);
        painter->fillRect(QRect(bevel.left(), bevel.top(), bevel.width(), line), light);
        painter->fillRect(QRect(bevel.left(), bevel.top(), line, bevel.height()), light);
        painter->fillRect(QRect(bevel.left(), bevel.bottom() - line + 1, bevel.width(), line), dark);
        painter->fillRect(QRect(bevel.right() - line + 1, bevel.top(), line, bevel.height()), dark);
    });
}

void DrawFocusRing(QPainter* painter, const QRect& area, int width) {
    InDevicePixels(painter, area,
                   [&](const QRect& r, qreal scale) { FillRing(painter, r, DevicePixels(width, scale), Qt::black); });
}

}  // namespace

Style::Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    switch (element) {
        case PE_PanelButtonCommand:
            DrawButtonPanel(painter, *option);
            return;
        case PE_FrameFocusRect:
            // Along the edge of a button, whatever inner rectangle the
            // button asks for; along the given one elsewhere.
            if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
                DrawFocusRing(painter, widget->rect(), kButtonFocusWidth);
            } else {
                DrawFocusRing(painter, option->rect, kFocusWidth);
            }
            return;
        case PE_FrameLineEdit: {
            // Fusion's frame, without its own focus colour; the ring instead.
            QStyleOption plain(*option);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            if ((option->state & State_HasFocus) != 0) DrawFocusRing(painter, option->rect, kFocusWidth);
            return;
        }
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion shows a push button's focus in its own way, inside the bevel;
    // the ring goes along the edge, as on every other control.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        DrawFocusRing(painter, option->rect, kButtonFocusWidth);
    }
}

QPalette FocusedResultPalette(const QPalette& panel) {
    QPalette pal = panel;
    pal.setColor(QPalette::WindowText, panel.color(QPalette::Window));
    pal.setColor(QPalette::Window, Qt::black);
    return pal;
}

}  // namespace quotello::ui
