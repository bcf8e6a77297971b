// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the two calculations.
#pragma once

#include <string>

#include "numbertext.h"
#include "problem.h"

namespace quotello {

// The problem behind a failed read.
inline Problem ReadProblem(const ReadResult& r) {
    return r.status == ReadStatus::OutOfRange ? Problem::OutOfRange : Problem::NotANumber;
}

// Display form of a text that NumberToText wrote. Such a text always reads
// back and rounds within the range; were it ever not to, it is shown as it
// is rather than lost.
inline std::string DisplayOf(const std::string& numberText, const NumberFormat& format) {
    return FormatDisplay(numberText, format).value_or(numberText);
}

}  // namespace quotello
