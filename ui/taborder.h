// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Tab order, by the controls' names. It runs across the top
// row, both panels and their helps, and the instructions, as the window has
// always had it; Shift+Tab runs it backwards. What is hidden or covered is
// passed over as Tab goes, and what is not built yet is left out.
#pragma once

#include <array>

namespace quotello::ui {

// clang-format off
inline constexpr std::array kTabOrder{
    "Command1", "Command2", "Command4",                  // the top row's first three
    "Command5", "Text1", "Text2",                        // the net price panel
    "Text3", "Text4", "Text5", "Text6", "Text7",         // the salary panel
    "Text8", "Text9", "Text10", "Text11",
    "Command6", "Command7", "Command8", "Command3", "Command9",
    "Command11", "Text12",                               // the salary panel's help
    "CommandStatutory",                                  // its last
    "Command13", "Command14",
    "Command15", "Text13",                               // the net price panel's help
    "Command10", "Command12",                            // the top row's last two
    "Command16", "Text14", "Text15", "Text16",           // the instructions
};
// clang-format on

}  // namespace quotello::ui
