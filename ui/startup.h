// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the display. Qt ends a program that cannot open one with an abort
// and advice to reinstall it; Quotello says what is wrong and ends with
// status 1 instead.
#pragma once

#include <QWidget>
#include <optional>

namespace quotello::ui {

// To be called with the program's arguments before the QApplication is
// made; a platform chosen with -platform or QT_QPA_PLATFORM is left as it
// is. Without any display to use
// it says so and returns 1. Otherwise it chooses the platform (X where there
// is an X display, so that the window can be placed; Wayland where there is
// only a Wayland one) and watches Qt's start for failure: if Qt cannot open
// the display, the program prints why and ends with status 1.
std::optional<int> PrepareDisplay(int argc, char* argv[]);

// To be called once the QApplication is made: from here on Qt's messages
// take their usual course.
void StartupSucceeded();

// Gives the window's native X window its background colour, so that from
// its map to its first paint the window shows its own colour, not black. Qt
// leaves X windows without a background, to avoid flicker on resizes, which
// a fixed-size window does not have. Does nothing off X.
void GiveNativeBackground(QWidget& window);

}  // namespace quotello::ui
