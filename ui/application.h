// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide setup shared by the program and its tests.
#pragma once

#include <QApplication>
#include <QWidget>

namespace quotello::ui {

// The style, Qt's own German texts, the accessibility of the controls and
// the default font. Call once, after the QApplication exists and before the
// window is built. `stageDone`, if given, is told the end of each step by
// name.
void SetUpApplication(QApplication& app, void (*stageDone)(const char* stage) = nullptr);

}  // namespace quotello::ui
