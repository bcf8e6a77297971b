// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the window's own controls: input fields,
// results with their values, panels and overlays as groups, and, where Qt
// has no announcement event, the announcer.
#pragma once

#include <QAccessible>

namespace quotello::ui {

// Registers the one factory of those interfaces. Call once, before the
// window is built.
void InstallAccessibility();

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
