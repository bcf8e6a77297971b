#include "overlays.h"

#include <algorithm>

namespace quotello::ui {

namespace {

QRect RectInWindow(const QWidget* w, const QWidget* window) {
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

}  // namespace

void Overlays::Add(QWidget* overlay, QWidget* closeButton) {
    entries_.append({overlay, closeButton, nullptr});
}

Overlays::Entry* Overlays::Find(const QWidget* overlay) {
    for (Entry& e : entries_) {
        if (e.overlay == overlay) return &e;
    }
    return nullptr;
}

void Overlays::Open(QWidget* overlay) {
    if (!overlay->isHidden()) return;
    Entry* e = Find(overlay);
    QWidget* focused = window_->focusWidget();
    overlay->show();
    UpdateCoverage();
    if (e == nullptr) return;
    e->focusBefore = focused;
    if (focused == nullptr || IsCovered(focused) || !focused->isVisibleTo(window_)) e->closeButton->setFocus();
}

void Overlays::Close(QWidget* overlay) {
    if (overlay->isHidden()) return;
    Entry* e = Find(overlay);
    const QWidget* focused = window_->focusWidget();
    const bool focusInside = focused != nullptr && overlay->isAncestorOf(focused);
    overlay->hide();
    UpdateCoverage();
    if (e == nullptr) return;
    QWidget* back = e->focusBefore;
    e->focusBefore = nullptr;
    if (focusInside && back != nullptr && back->isEnabled() && back->isVisibleTo(window_)) back->setFocus();
}

bool Overlays::IsCovered(const QWidget* control) const {
    const QPoint centre = RectInWindow(control, window_).center();
    return std::ranges::any_of(entries_, [&](const Entry& e) {
        const QWidget* o = e.overlay;
        // An overlay is the front-most child of its container, so it hides
        // whatever else that container holds beneath it.
        return o->isVisibleTo(window_) && o != control && !o->isAncestorOf(control) &&
               o->parentWidget()->isAncestorOf(control) && RectInWindow(o, window_).contains(centre);
    });
}

void Overlays::UpdateCoverage() {
    const QList<QWidget*> all = window_->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() != nullptr) continue;
        w->setEnabled(!IsCovered(w));
    }
}

}  // namespace quotello::ui
