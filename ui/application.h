// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide setup shared by the program and its tests.
#pragma once

#include <QApplication>

namespace quotello::ui {

// The style, Qt's own German texts and the accessibility of results. Call
// once, after the QApplication exists and before the window is built.
void SetUpApplication(QApplication& app);

}  // namespace quotello::ui
