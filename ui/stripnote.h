// SPDX-License-Identifier: GPL-3.0-or-later
// A short note for the eyes in the cyan strip between the top row and the
// panels, centred over a calculator: that a calculation was copied, for
// about two seconds; or, while it holds, that the deductions belong to
// another gross salary. It takes no focus and no clicks and moves nothing;
// what it says, a screen reader hears from the panel.
#pragma once

#include <QLabel>
#include <QTimer>

namespace quotello::ui {

class StripNote : public QLabel {
    Q_OBJECT
public:
    // `name`: the object's name, by which tests find it.
    StripNote(QWidget* window, const QString& name);

    // How long the copy's note shows.
    static constexpr int kCopyShownMs = 2000;

    // Shows `note`, centred over `panel`: for `shownMs` from now, or, with
    // 0, until it is hidden.
    void ShowOver(const QWidget* panel, const QString& note, int shownMs = 0);

private:
    QTimer timer_;
};

}  // namespace quotello::ui
