// SPDX-License-Identifier: GPL-3.0-or-later
// The problem behind an input that does not read, for both calculations.
#pragma once

#include "numbertext.h"
#include "problem.h"

namespace quotello {

// The problem behind a failed read.
inline Problem ReadProblem(const ReadResult& r) {
    return r.status == ReadStatus::OutOfRange ? Problem::OutOfRange : Problem::NotANumber;
}

}  // namespace quotello
