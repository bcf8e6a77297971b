// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

namespace quotello {

std::string_view UnitWord(Unit unit) {
    return unit == Unit::Euro ? "Euro" : "%";
}

}  // namespace quotello
