// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: turning fuzz input into field texts, and the
// invariants every target checks.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "numbertext.h"
#include "testformats.h"

namespace quotello::fuzz {

// Stops the run with a message; libFuzzer saves the input that did it.
[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "invariant broken: %s: \"%.*s\"\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// The first byte picks the format, among the tests' own: German, English,
// French and Swiss with their multi-byte group separators, Egyptian with
// multi-byte separators for both, Austrian, a made-up one, one without
// digit groups.
inline NumberFormat FormatFrom(std::uint8_t selector) {
    return *formats::kAll[selector % formats::kAll.size()];
}

// Splits the rest into `count` texts at NUL bytes (missing ones are empty).
inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> fields(count);
    std::size_t k = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            if (++k == count) break;
        } else {
            fields[k].push_back(static_cast<char>(data[i]));
        }
    }
    return fields;
}

// A display text: an optional "-", digits without needless leading zeros,
// the decimal separator, exactly two digits; never "-0,00".
inline bool IsDisplayText(const std::string& s, const NumberFormat& f) {
    std::size_t i = s.starts_with('-') ? 1 : 0;
    const std::size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    const std::size_t intLen = i - intStart;
    if (intLen == 0 || (intLen > 1 && s[intStart] == '0')) return false;
    if (s.compare(i, f.decimal.size(), f.decimal) != 0) return false;
    i += f.decimal.size();
    if (s.size() != i + 2 || s[i] < '0' || s[i] > '9' || s[i + 1] < '0' || s[i + 1] > '9') return false;
    return !(intStart == 1 && std::string_view(s).substr(1) == f.ZeroText());
}

// What the 15 significant digits of two values of these sizes may lose,
// with room for the doubles' own rounding.
inline double Slack(double a, double b) {
    return (std::fabs(a) + std::fabs(b)) * 1e-14 + 1e-12;
}

// Whatever NumberToText writes reads back to a value that it writes again
// to the same text.
inline void CheckRoundTrip(double v, const NumberFormat& f) {
    const std::optional<std::string> text = NumberToText(v, f);
    if (!text) return;
    const ReadResult back = ReadNumber(*text, f);
    if (!back.ok()) Fail("NumberToText does not read back", *text);
    if (NumberToText(back.value, f) != text) Fail("NumberToText is not stable", *text);
    const std::optional<std::string> display = FormatDisplay(*text, f);
    if (!display || !IsDisplayText(*display, f)) Fail("FormatDisplay of a number text", *text);
}

}  // namespace quotello::fuzz
