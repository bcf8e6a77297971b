// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the number conversions checked on many generated inputs, each
// against an independent oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "numbertext.h"
#include "testformats.h"

namespace quotello {
namespace {

using formats::kGerman;

// printf's "%.15G" with the decimal point swapped for a comma.
std::string PrintfText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s(buf);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

TEST(NumberToTextProperty, MatchesPrintfOnAMillionRandomDoubles) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    std::mt19937_64 rng(20261212);
    std::uniform_real_distribution<double> money(-1e7, 1e7);
    int mismatches = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        // Half of them any bit pattern (every exponent), half amounts of money.
        const double v = (i % 2 == 0) ? std::bit_cast<double>(rng()) : money(rng);
        if (!std::isfinite(v) || v == 0.0) continue;
        const std::optional<std::string> text = NumberToText(v, kGerman);
        if (!text) {
            // Only refused where printf's 15 digits lie beyond the range.
            if (std::fabs(v) < 1.797693134862315e308) ++mismatches;
            continue;
        }
        if (*text != PrintfText(v)) {
            ADD_FAILURE() << *text << " != " << PrintfText(v);
            if (++mismatches > 10) break;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A random number text of one to fifteen significant digits in the form that
// NumberToText writes: plain for decimal exponents -5 to 14, else d,dddE+XX.
std::string RandomCanonicalText(std::mt19937_64& rng) {
    const int digitCount = std::uniform_int_distribution<int>(1, 15)(rng);
    std::string digits;
    digits.push_back(static_cast<char>('1' + rng() % 9));
    for (int i = 1; i < digitCount; ++i) digits.push_back(static_cast<char>('0' + rng() % 10));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Normal doubles only: subnormals hold fewer than 15 digits.
    const int exp10 = std::uniform_int_distribution<int>(-300, 300)(rng);
    std::string out = (rng() % 2) ? "-" : "";
    if (exp10 < -4 || exp10 >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out.append(",").append(digits, 1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += e;
    } else if (exp10 < 0) {
        out += "0,";
        out.append(static_cast<std::size_t>(-exp10 - 1), '0');
        out += digits;
    } else {
        const auto intLen = static_cast<std::size_t>(exp10 + 1);
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen).append(",").append(digits, intLen);
        }
    }
    return out;
}

TEST(NumberToTextProperty, WritesBackWhatItReadsForFifteenDigitTexts) {
    std::mt19937_64 rng(42);
    int mismatches = 0;
    for (int i = 0; i < 200'000; ++i) {
        const std::string s = RandomCanonicalText(rng);
        const ReadResult r = ReadNumber(s, kGerman);
        ASSERT_TRUE(r.ok()) << s;
        const std::optional<std::string> back = NumberToText(r.value, kGerman);
        if (back != s) {
            ADD_FAILURE() << s << " -> " << back.value_or("(none)");
            if (++mismatches > 10) break;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FormatDisplayProperty, MatchesIntegerRoundingFromMinusToPlusNineNineNineNine) {
    int mismatches = 0;
    for (int n = -9999; n <= 9999; ++n) {
        // n thousandths, written as "-9,999" ... "9,999".
        const int a = std::abs(n);
        char text[16];
        std::snprintf(text, sizeof text, "%s%d,%03d", n < 0 ? "-" : "", a / 1000, a % 1000);
        // Hundredths rounded half away from zero; no sign on zero.
        const int q = (a + 5) / 10;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%s%d,%02d", (n < 0 && q != 0) ? "-" : "", q / 100, q % 100);
        if (FormatDisplay(text, kGerman) != expected) {
            ADD_FAILURE() << text << " -> " << FormatDisplay(text, kGerman).value_or("(none)") << ", expected "
                          << expected;
            if (++mismatches > 10) break;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace quotello
