// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPen>

#include "look.h"

namespace quotello::ui {

namespace {

// Paints on demand, so that no pixmap is made before one is needed.
class IconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 64.0, rect.height() / 64.0);  // drawn on a 64 x 64 grid
        painter->setPen(QPen(kCyan, 6));
        painter->setBrush(kYellow);
        painter->drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(kRed, 7, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(QPointF(45, 15), QPointF(19, 49));
        painter->setPen(QPen(kRed, 5));
        painter->drawEllipse(QPointF(21, 21), 7, 7);
        painter->drawEllipse(QPointF(43, 43), 7, 7);
        painter->restore();
    }

    // Qt's own pixmap() leaves what the drawing does not cover as it finds
    // it in memory: the corners outside the rounded frame must be clear.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new IconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new IconEngine);
}

}  // namespace quotello::ui
