// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader what changed where the focus did not go: the results
// of "Berechnen", a reset, the text of an overlay that opened.
//
// How that is told depends on what the toolkit offers, and is chosen when the
// program is built:
//  - Qt 6.8 and later send an announcement event, which the screen reader
//    speaks politely, after what the user's own keys made it say.
//  - Older Qt has no such event. There the announcer is an object in the role
//    of a notification: one pixel, drawing nothing, named with the message,
//    that is hidden and shown again with each message, so that even the same
//    message twice is spoken twice. Screen readers that cache names (Orca 44
//    and later) would repeat an old message this way; they come with Qt 6.8.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// The one place where the way of announcing is chosen.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define QUOTELLO_ANNOUNCEMENT_EVENT 1
#else
#define QUOTELLO_ANNOUNCEMENT_EVENT 0
#endif

namespace quotello::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Say(const QString& message);
    // Forgets the last message: a window that opens again starts with none.
    void Forget();
    [[nodiscard]] const QString& Message() const { return message_; }

Q_SIGNALS:
    // A message was told, as it was told.
    void Said(const QString& message);

private:
    QString message_;
};

}  // namespace quotello::ui
