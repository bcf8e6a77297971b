// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

// The one place where the way of announcing is chosen.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define QUOTELLO_ANNOUNCEMENT_EVENT 1
#else
#define QUOTELLO_ANNOUNCEMENT_EVENT 0
#endif

namespace quotello::ui {

#if QUOTELLO_ANNOUNCEMENT_EVENT

void Announcer::Say(const QString& message) {
    message_ = message;
    QAccessibleAnnouncementEvent event(window(), message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

void Announcer::InstallAccessibility() {}

#else

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        // The message is the name, and no name-change event is sent for it:
        // what counts is the moment it comes into view.
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("quotello::ui::Announcer") && object->isWidgetType()) {
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void Announcer::Say(const QString& message) {
    message_ = message;
    hide();
    show();
}

void Announcer::InstallAccessibility() {
    QAccessible::installFactory(AnnouncerFactory);
}

#endif

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

}  // namespace quotello::ui
