// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a red percent sign on yellow, framed in cyan, drawn at
// whatever size is asked for. The same shapes stand in the installed SVG.
#pragma once

#include <QIcon>

namespace quotello::ui {

QIcon ProgramIcon();

}  // namespace quotello::ui
