// SPDX-License-Identifier: GPL-3.0-or-later
// What the statutory deductions say: amounts in cents as a field writes
// them, and each refusal as one German sentence that says what is wrong and
// what to do, numbers written in the format.
#pragma once

#include <cstdint>
#include <string>

#include "numbertext.h"
#include "statutory/settings.h"

namespace quotello {

// Cents as a field's text in the format:  78583 -> "785,83";  0 -> "0,00"
std::string CentsText(std::int64_t cents, const NumberFormat& format);

//   {TaxClass, "7"} -> "Die Steuerklasse „7“ gibt es nicht: Steuerklassen sind 1 bis 6."
std::string StatutoryMessage(const StatutoryError& error, const NumberFormat& format);

}  // namespace quotello
