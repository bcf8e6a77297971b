// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays.h"

#include <algorithm>

namespace quotello::ui {

namespace {

// Shows and hides overlays, disables the controls behind them and moves the keyboard focus to
// match. An OverlayPanel registers itself through AddCloseButton; its Open collects the panel's
// texts and passes them to Overlays::Open, which shows the panel, recomputes coverage and only
// then settles the focus. Coverage is judged against entries_ alone, so an overlay disables
// nothing until it is registered. Positions are compared in window coordinates, because a control
// and an overlay can have different parents.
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

void Overlays::Open(QWidget* overlay, const QString& said) {
    if (!overlay->isHidden()) return;
    Entry* e = Find(overlay);
    // Read before the coverage update, since disabling the focused control makes Qt take the focus
    // away from it.
    QWidget* focused = window_->focusWidget();
    overlay->raise();
    overlay->show();
    UpdateCoverage();
    if (e != nullptr) {
        e->focusBefore = focused;
        if (focused == nullptr || IsCovered(focused) || !focused->isVisibleTo(window_)) e->closeButton->setFocus();
    }
    announcer_.Say(said);
}

void Overlays::Close(QWidget* overlay) {
    if (overlay->isHidden()) return;
    Entry* e = Find(overlay);
    const QWidget* focused = window_->focusWidget();
    // Must be known before hide(), which moves the focus out of the overlay. Focus that was
    // elsewhere is left alone.
    const bool focusInside = focused != nullptr && overlay->isAncestorOf(focused);
    overlay->hide();
    UpdateCoverage();
    if (e == nullptr) return;
    QWidget* back = e->focusBefore;
    e->focusBefore = nullptr;
    // Works only after UpdateCoverage has enabled the control again; a disabled widget cannot take
    // the focus.
    if (focusInside && back != nullptr && back->isEnabled() && back->isVisibleTo(window_)) back->setFocus();
}

bool Overlays::IsCovered(const QWidget* control) const {
    const QPoint centre = RectInWindow(control, window_).center();
    // The centre decides: a control overlapped only at its edge stays usable.
    return std::ranges::any_of(entries_, [&](const Entry& e) {
        const QWidget* o = e.overlay;
        // Opened, an overlay is raised to the front of its container, so it
        // hides whatever else that container holds beneath it.
        return o->isVisibleTo(window_) && o != control && !o->isAncestorOf(control) &&
               o->parentWidget()->isAncestorOf(control) && RectInWindow(o, window_).contains(centre);
    });
}

void Overlays::UpdateCoverage() {
    const QList<QWidget*> all = window_->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Skips plain containers too; disabling one would also disable its children.
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() != nullptr) continue;
        const bool covered = IsCovered(w);
        // A control already disabled for another reason is not recorded, so uncovering it later
        // does not enable it.
        if (covered && w->isEnabled()) {
            w->setEnabled(false);
            disabled_.insert(w);
        } else if (!covered && disabled_.remove(w)) {
            w->setEnabled(true);
        }
    }
}

OverlayPanel::OverlayPanel(QWidget* parent, Overlays& overlays, const QRect& geometry, const QColor& background)
    : QFrame(parent), overlays_(overlays) {
    SetUpPanel(this, geometry, background);
    hide();
}

void OverlayPanel::Open() {
    if (!isHidden()) return;
    QString said;
    for (const QTextEdit* text : findChildren<QTextEdit*>()) {
        const QString part = text->toPlainText().simplified();
        if (part.isEmpty()) continue;
        // Separates the texts as sentences: "A" and "B" become "A. B", "A." and "B" become "A. B".
        if (!said.isEmpty()) said += said.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
        said += part;
    }
    overlays_.Open(this, said);
}

QTextEdit* OverlayPanel::AddText(const QString& text, const QRect& geometry, const QFont& font,
                                 const QColor& background, const QString& accessibleName) {
    QTextEdit* area = MakeReadOnlyText(this, text, geometry, font, background);
    area->setAccessibleName(accessibleName);
    return area;
}

CaptionButton* OverlayPanel::AddCloseButton(const QRect& geometry, const QColor& background,
                                            const QString& description) {
    auto* button = new CaptionButton(this, QStringLiteral("Schließen"), geometry, background);
    button->setAccessibleDescription(description);
    // Call once per panel: Find returns the first entry for an overlay.
    overlays_.Add(this, button);
    return button;
}

}  // namespace quotello::ui
