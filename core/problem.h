// SPDX-License-Identifier: GPL-3.0-or-later
// What can be wrong with a calculator's input.
#pragma once

namespace quotello {

enum class Problem {
    NotANumber,      // the field's text does not read as a number
    OutOfRange,      // it reads as a number beyond the range of a double
    ZeroDivisor,     // the field makes the calculation divide by zero
    ResultTooLarge,  // a result would be too large to be written
};

}  // namespace quotello
