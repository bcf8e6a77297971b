// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the window's own controls: input fields,
// results with their values, panels and overlays as groups, and, where Qt
// has no announcement event, the announcer.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace quotello::ui {

// The property of a share's result that holds its amount's control, which
// a screen reader is told the share follows from.
inline constexpr const char* kShareOfProperty = "quotelloShareOf";

// Registers the one factory of those interfaces. Call once, before the
// window is built.
void InstallAccessibility();

// Tells a screen reader again where the focus is, a moment after `window`
// first becomes active each time it is shown: for a message box, whose
// button a screen reader may have heard of before the box was active.
void RetellFocusOnActivation(QWidget* window);

// Each time `window` is shown, `first` takes the focus a moment after the
// window is active, as news to a screen reader: one that starts afresh with
// each active window (Orca 48) presents the window first, and its echo of the
// keys that opened it, or a busy machine, can cut that short; a focus it was
// told of before, it does not say again. Until then the window itself holds
// the focus, and a key pressed goes to `first` at once. Where no activation
// comes, `first` takes the focus a second after the window shows.
void FocusFirstOnceActive(QWidget* window, QWidget* first);

// While one lives, what controls tell a screen reader goes nowhere. For
// building a hidden panel while the window is open: each control it makes
// would report its name and text being set, dozens of events at once, and
// Orca 43 answers such a flood by dropping events, the focus moving into the
// panel among them. A hidden control has nothing to say; once shown, the
// panel is told of as on every later opening.
class Unannounced {
public:
    Unannounced();
    ~Unannounced();
    Unannounced(const Unannounced&) = delete;
    Unannounced& operator=(const Unannounced&) = delete;

private:
    QAccessible::UpdateHandler before_;
};

}  // namespace quotello::ui
