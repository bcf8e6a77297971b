// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

namespace quotello {

std::size_t ShareOf(std::span<const Field> table, std::size_t field) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].shareOf == field) return i;
    }
    return kNoField;
}

std::string_view UnitWord(Unit unit) {
    return unit == Unit::Euro ? "Euro" : "%";
}

}  // namespace quotello
