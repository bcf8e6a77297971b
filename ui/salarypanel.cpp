// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypanel.h"

#include <utility>

namespace quotello::ui {

SalaryPanel::SalaryPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                         const PanelCommands& commands)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), kSalary, kSalaryLayout, commands) {
    for (std::size_t k = 0; k < Deductions.size(); ++k) {
        Deductions[k] = InputAt(DeductionField(k));
        Shares[k] = ResultAt(ShareField(k));
    }
}

}  // namespace quotello::ui
