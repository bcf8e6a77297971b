// SPDX-License-Identifier: GPL-3.0-or-later
// A short note that a calculation was copied, for the eyes: it shows for
// about two seconds in the cyan strip between the top row and the panels,
// centred over the calculator, and goes by itself. It takes no focus and no
// clicks and moves nothing; a screen reader hears the copy from the panel.
#pragma once

#include <QLabel>
#include <QTimer>

namespace quotello::ui {

class CopyNote : public QLabel {
    Q_OBJECT
public:
    explicit CopyNote(QWidget* window);

    static constexpr int kShownMs = 2000;

    // Shows the note, centred over `panel`, for kShownMs from now.
    void ShowOver(const QWidget* panel);

private:
    QTimer timer_;
};

}  // namespace quotello::ui
