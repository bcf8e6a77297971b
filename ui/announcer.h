// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader what changed where the focus did not go: the results
// of "Berechnen", a reset, the text of an overlay that opened.
//
// Screen readers speak what the focus moves to, and an object in the role of
// a notification when it comes into view. The announcer is such an object:
// one pixel, drawing nothing, that is hidden and shown again with each new
// message, so that even the same message twice is spoken twice.
#pragma once

#include <QString>
#include <QWidget>

namespace quotello::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Say(const QString& message);
    [[nodiscard]] const QString& Message() const { return message_; }

    // Registers the accessibility interface that gives it the notification
    // role and the message as its name.
    static void InstallAccessibility();

private:
    QString message_;
};

// Says the message through the announcer of the control's window, if it has
// one.
void Announce(const QWidget* control, const QString& message);

}  // namespace quotello::ui
