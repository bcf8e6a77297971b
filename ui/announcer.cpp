// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessible>

namespace quotello::ui {

#if QUOTELLO_ANNOUNCEMENT_EVENT

// The event is raised for the window, and message_ is kept so that Message() returns the latest
// text here too.
void Announcer::Say(const QString& message) {
    message_ = message;
    QAccessibleAnnouncementEvent event(window(), message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
    Q_EMIT Said(message);
}

#else

void Announcer::Say(const QString& message) {
    message_ = message;
    // show() does nothing on a widget already visible, so the last message's showing must end
    // first. message_ is set before, because AnnouncerAccessible reads it as the name.
    hide();
    show();
    Q_EMIT Said(message);
}

#endif

void Announcer::Forget() {
    message_.clear();
    hide();
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

}  // namespace quotello::ui
