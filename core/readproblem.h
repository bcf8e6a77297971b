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

// Display form of a text that NumberToText wrote, which always reads back.
inline std::string DisplayOf(const std::string& numberText, const NumberFormat& format) {
    return FormatDisplay(numberText, format).value();
}

}  // namespace quotello
