// SPDX-License-Identifier: GPL-3.0-or-later
// The overlays of the window: the help overlays of the calculator panels and
// the instructions overlay, and what showing and hiding them does.
//
// What an overlay covers can be neither seen nor reached: the controls behind
// it are taken out of the Tab chain and cannot be pressed or typed into. When
// an overlay opens over the control that has the focus, the focus moves to
// the overlay's own button; when it closes, back to where it was.
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QWidget>

#include "announcer.h"
#include "controls.h"

namespace quotello::ui {

class Overlays {
public:
    // `announcer` tells a screen reader what an overlay shows as it opens.
    Overlays(QWidget* window, Announcer& announcer) : window_(window), announcer_(announcer) {}

    // Registers an overlay with the button that closes it.
    void Add(QWidget* overlay, QWidget* closeButton);

    // Shows the overlay in front of everything else in its container, and
    // tells a screen reader `said`, what the overlay shows.
    void Open(QWidget* overlay, const QString& said);
    void Close(QWidget* overlay);

    // Recomputes which controls are covered; to be called whenever a panel
    // that may hold an overlay is shown or hidden. Only controls that it
    // disabled itself are enabled again.
    void UpdateCoverage();

    // True if a shown overlay lies in front of the control.
    [[nodiscard]] bool IsCovered(const QWidget* control) const;

private:
    struct Entry {
        QWidget* overlay;
        QWidget* closeButton;
        QPointer<QWidget> focusBefore;
    };

    QWidget* window_;
    Announcer& announcer_;
    QList<Entry> entries_;
    QSet<QWidget*> disabled_;  // controls disabled because they are covered

    Entry* Find(const QWidget* overlay);
};

// An overlay: a coloured panel, hidden until opened, with read-only texts
// and a button that closes it.
class OverlayPanel : public QFrame {
    Q_OBJECT
public:
    OverlayPanel(QWidget* parent, Overlays& overlays, const QRect& geometry, const QColor& background);

    // A read-only text, named for screen readers.
    QTextEdit* AddText(const QString& text, const QRect& geometry, const QFont& font, const QColor& background,
                       const QString& accessibleName);
    // The button that closes the overlay. Its description tells it from the
    // window's other "Schließen" buttons.
    CaptionButton* AddCloseButton(const QRect& geometry, const QColor& background, const QString& description);

    // Opening it also tells a screen reader its texts, wherever the focus is.
    void Open();
    void Close() { overlays_.Close(this); }

private:
    Overlays& overlays_;
};

}  // namespace quotello::ui
