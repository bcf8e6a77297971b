// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the window's own controls: input fields,
// results with their values, panels and overlays as groups, and, where Qt
// has no announcement event, the announcer.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace quotello::ui {

// Registers the one factory of those interfaces. Call once, before the
// window is built.
void InstallAccessibility();

// Tells a screen reader again where the focus is, a moment after `window`
// first becomes active each time it is shown. The focus comes to a control
// before the window is active; a screen reader that starts afresh with each
// active window (Orca 48) may drop what it heard before, and on a busy
// machine the activation comes late. Orca 43 says nothing more for it.
void RetellFocusOnActivation(QWidget* window);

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
