// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the window's own controls: input fields,
// results with their values, panels and overlays as groups, and, where Qt
// has no announcement event, the announcer.
#pragma once

namespace quotello::ui {

// Registers the one factory of those interfaces. Call once, before the
// window is built.
void InstallAccessibility();

}  // namespace quotello::ui
