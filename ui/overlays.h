// Showing and hiding the overlays of the window: the help overlays of the
// calculator panels and the instructions overlay.
//
// What an overlay covers can be neither seen nor reached: the controls behind
// it are taken out of the Tab chain and cannot be pressed or typed into. When
// an overlay opens over the control that has the focus, the focus moves to
// the overlay's own button; when it closes, back to where it was.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace quotello::ui {

class Overlays {
public:
    explicit Overlays(QWidget* window) : window_(window) {}

    // Registers an overlay with the button that closes it.
    void Add(QWidget* overlay, QWidget* closeButton);

    void Open(QWidget* overlay);
    void Close(QWidget* overlay);

    // Recomputes which controls are covered; to be called whenever a panel
    // that may hold an overlay is shown or hidden.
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
    QList<Entry> entries_;

    Entry* Find(const QWidget* overlay);
};

}  // namespace quotello::ui
