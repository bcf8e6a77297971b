// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: reading and writing the numbers that live in the window's
// fields.
//
// Every value the program handles is the text of a field. The three
// conversions here turn such texts into doubles and back, following the
// separators of a NumberFormat that the caller passes in; nothing is read from
// global state (no C locale, no environment), so the results depend on the
// arguments alone.
//
// Examples below use German conventions (decimal comma, period for groups).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quotello {

// The separators of the user's locale, as UTF-8 strings (real locales use
// multi-byte ones, such as U+202F for digit groups). `group` may be empty for
// a locale without digit grouping.
struct NumberFormat {
    std::string decimal = ",";
    std::string group = ".";

    // Decimal comma, period for digit groups.
    static NumberFormat German();

    // "0,00": initial and reset text of amount fields and results.
    [[nodiscard]] std::string ZeroText() const;
    // "0,01": what replaces a gross salary of exactly ZeroText().
    [[nodiscard]] std::string GuardText() const;
};

// A number's digits as its text writes them: the value is 0.D x 10^point,
// D being `digits`, with the sign apart.
//   "-2.345,670" -> {negative, "234567", 4}    "0,05" -> {"5", -1}
//   "0", "-0,00" -> {"", ...}                   no digits: zero
// Leading zeros are counted in `point`, not kept; trailing ones are kept.
struct NumberDigits {
    bool negative = false;
    std::string digits;
    std::int64_t point = 0;

    [[nodiscard]] bool zero() const { return digits.empty(); }
};

enum class ReadStatus {
    Ok,
    NotANumber,  // empty, letters, lone sign, misplaced separators ...
    OutOfRange,  // a number, but beyond the range of a double
};

struct ReadResult {
    ReadResult() = default;
    ReadResult(ReadStatus status, double value) : status(status), value(value) {}

    ReadStatus status = ReadStatus::NotANumber;
    double value = 0.0;   // meaningful only when status == Ok
    NumberDigits digits;  // the exact number the text writes, when status == Ok

    [[nodiscard]] bool ok() const { return status == ReadStatus::Ok; }
};

// Reads a decimal number written in the given format, strictly: nothing
// but the number (blanks, units and other ways of typing are ReadInput's).
//
//   "19"                 -> 19
//   "0,01"               -> 0.01
//   "-2.345,67"          -> -2345.67        digit groups
//   "+1.000.000"         -> 1000000
//   "1,5E+16", "1e-05"   -> 1.5e16, 1e-05   exponent, as NumberToText writes
//   ",5", "5,"           -> 0.5, 5
//   "1E-400"             -> 0               too small for a double: zero
//   "1E+400"             -> OutOfRange
//   "0,<a billion zeros>1E+1000000015" -> 1E+4  however long the text, its
//                                                digits and exponent add up
//   "", " ", " 19", "-", ",", "abc", "inf", "nan", "0x1A", "1,2,3",
//   "12.50", "1.23", "12.345.67"  -> NotANumber  (groups must be whole
//                                                  threes left of the comma)
//   "0.500", "012.345"   -> NotANumber      a grouped number never starts
//                                           with a zero
//   "1.500E3"            -> NotANumber      nor has an exponent, unless
//   "1.500,5E3"          -> 1500500         both separators say which is which
ReadResult ReadNumber(std::string_view text, const NumberFormat& format);

// Writes a number correctly rounded to 15 significant digits, in the form of
// printf("%.15G") with the format's decimal separator, without grouping.
//
//   100                  -> "100"
//   2500.0 / 119 * 100   -> "2100,84033613445"
//   0.5                  -> "0,5"
//   1e16                 -> "1E+16"
//   0.00001              -> "1E-05"
//   -0.0                 -> "0"
//   inf, nan, and values whose 15-digit rounding lies beyond the range of a
//   double (above 1,79769313486231E+308)  -> nullopt
//
// Whatever it writes, ReadNumber reads back to the same 15-digit value.
std::optional<std::string> NumberToText(double value, const NumberFormat& format);

// Rounds a number text to two decimals for display: half away from zero,
// worked out on the decimal digits of the text itself (not on a double), so
// that no digit is lost whatever its length.
//
//   "2100,84033613445"   -> "2100,84"
//   "100"                -> "100,00"
//   "1234567,891"        -> "1234567,89"    no grouping in the output
//   "0,825"              -> "0,83"          binary rounding would give 0,82
//   "-0,825"             -> "-0,83"
//   "-0,004"             -> "0,00"          never "-0,00"
//   "1,5E+3"             -> "1500,00"
//   texts ReadNumber rejects -> nullopt
//   texts just below the top of the range that would round up past it
//                        -> nullopt         what it writes always reads back
std::optional<std::string> FormatDisplay(std::string_view text, const NumberFormat& format);

// The display form of a text that NumberToText wrote. Such a text always
// reads back and rounds within the range; were it ever not to, it is shown
// as it is rather than lost.
inline std::string DisplayOf(const std::string& numberText, const NumberFormat& format) {
    return FormatDisplay(numberText, format).value_or(numberText);
}

// Writes a count, as of characters, with the format's digit groups, as a
// person reads it in a sentence:
//   5000000 -> "5.000.000";  1000 -> "1.000";  999 -> "999"
//   de_CH: 1000 -> "1\u2019000";  no grouping: 5000000 -> "5000000"
std::string CountText(unsigned long long count, const NumberFormat& format);

}  // namespace quotello
