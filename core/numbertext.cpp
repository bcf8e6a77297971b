// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace quotello {

NumberFormat NumberFormat::German() {
    return NumberFormat{",", "."};
}

std::string NumberFormat::ZeroText() const {
    return "0" + decimal + "00";
}

std::string NumberFormat::GuardText() const {
    return "0" + decimal + "01";
}

namespace {

// Decimal exponents of the leading digit beyond which a text is out of
// range, or reads as zero. Doubles reach from about 4.9E-324 to 1.8E+308.
constexpr std::int64_t kTooLarge = 400;
constexpr std::int64_t kTooSmall = -400;
// Headroom of the exponent's saturation over the text's length.
constexpr std::int64_t kExponentMargin = 1000;
// Doubles above this may round, at 15 digits, to a text beyond the range.
constexpr double kMayRoundPastRange = 1e308;
// Rounded for display, texts with a leading place above this one can come
// out beyond the range; they are read back to make sure they do not.
constexpr std::int64_t kCheckDisplayAbove = 300;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
    return !prefix.empty() && s.substr(at, prefix.size()) == prefix;
}

// Takes a number text apart. Leading zeros are counted, not kept, so a text
// of a billion zeros costs no copy of them.
std::optional<NumberDigits> Parse(std::string_view text, const NumberFormat& format) {
    const std::string_view s = text;
    const std::string_view dec = format.decimal;
    const std::string_view grp = format.group == format.decimal ? std::string_view{} : format.group;
    NumberDigits d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }

    bool anyDigit = false;
    std::int64_t intDigits = 0;        // significant digits before the separator
    std::int64_t zerosAfterPoint = 0;  // zeros between the separator and D
    const auto take = [&](char c, bool fraction) {
        anyDigit = true;
        if (d.digits.empty() && c == '0') {
            if (fraction) ++zerosAfterPoint;
            return;
        }
        d.digits.push_back(c);
        if (!fraction) ++intDigits;
    };

    // Integer part: digit groups, if any, are a lead group of one to three
    // digits, not starting with a zero, followed by groups of exactly three.
    // "0.500" is no grouped 500: it is 0,5 written the other way round.
    bool grouped = false;
    std::size_t groupLen = 0;
    const bool leadZero = i < s.size() && s[i] == '0';
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            take(s[i++], false);
            ++groupLen;
        } else if (StartsWith(s, i, grp)) {
            const bool leadOk = !grouped && groupLen >= 1 && groupLen <= 3 && !leadZero;
            const bool innerOk = grouped && groupLen == 3;
            if (!leadOk && !innerOk) return std::nullopt;
            grouped = true;
            groupLen = 0;
            i += grp.size();
        } else {
            break;
        }
    }
    if (grouped && groupLen != 3) return std::nullopt;

    const bool hasDecimal = StartsWith(s, i, dec);
    if (hasDecimal) {
        i += dec.size();
        if (d.digits.empty()) {  // zeros before the first significant digit
            const std::size_t next = std::min(s.find_first_not_of('0', i), s.size());
            anyDigit = anyDigit || next > i;
            zerosAfterPoint = static_cast<std::int64_t>(next - i);
            i = next;
        }
        while (i < s.size() && IsDigit(s[i])) take(s[i++], true);
    }
    if (!anyDigit) return std::nullopt;

    // No exponent beyond this one can be offset by the digits of a text of
    // this length: saturating there changes no result.
    const std::int64_t exponentLimit =
        static_cast<std::int64_t>(std::min<std::size_t>(s.size(), std::size_t{1} << 60)) + kExponentMargin;
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // Nobody groups the digits of a number with an exponent: "1.500E3"
        // is 1,500E3 written the other way round. With both separators the
        // text says which is which.
        if (grouped && !hasDecimal) return std::nullopt;
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
        while (i < s.size() && IsDigit(s[i])) {
            exponent = std::min(exponentLimit, (exponent * 10) + (s[i++] - '0'));
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    d.point = intDigits - zerosAfterPoint + exponent;
    return d;
}

ReadResult ToDouble(const NumberDigits& d) {
    const double zero = d.negative ? -0.0 : 0.0;
    if (d.digits.empty()) return {ReadStatus::Ok, zero};
    // Decimal exponent of the leading significant digit.
    const std::int64_t leadExponent = d.point - 1;
    if (leadExponent > kTooLarge) return {ReadStatus::OutOfRange, 0.0};
    if (leadExponent < kTooSmall) return {ReadStatus::Ok, zero};

    std::string ascii;
    ascii.reserve(d.digits.size() + 24);
    ascii.push_back(d.digits[0]);
    ascii.push_back('.');
    ascii.append(d.digits, 1);
    ascii.push_back('e');
    ascii.append(std::to_string(leadExponent));

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return leadExponent >= 0 ? ReadResult{ReadStatus::OutOfRange, 0.0} : ReadResult{ReadStatus::Ok, zero};
    }
    if (ec != std::errc{} || ptr != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return {ReadStatus::OutOfRange, 0.0};
    }
    return {ReadStatus::Ok, d.negative ? -value : value};
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

ReadResult ReadNumber(std::string_view text, const NumberFormat& format) {
    std::optional<NumberDigits> d = Parse(text, format);
    if (!d) return {ReadStatus::NotANumber, 0.0};
    ReadResult read = ToDouble(*d);
    if (read.ok()) read.digits = std::move(*d);
    return read;
}

std::optional<std::string> NumberToText(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0.0) return "0";  // also for -0.0
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc{}) return std::nullopt;
    const std::string_view plain(buf, static_cast<std::size_t>(end - buf));

    // Rounding to 15 digits can carry the largest doubles past the range.
    if (std::fabs(value) > kMayRoundPastRange) {
        double back = 0.0;
        if (std::from_chars(plain.data(), plain.data() + plain.size(), back).ec != std::errc{}) {
            return std::nullopt;
        }
    }

    std::string out;
    out.reserve(plain.size() + format.decimal.size());
    for (const char c : plain) {
        if (c == '.') {
            out += format.decimal;
        } else if (c == 'e') {
            out += 'E';
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> FormatDisplay(std::string_view text, const NumberFormat& format) {
    const std::optional<NumberDigits> d = Parse(text, format);
    if (!d || !ToDouble(*d).ok()) return std::nullopt;

    if (d->digits.empty()) return format.ZeroText();

    // The value is 0.D x 10^point. Keep the digits down to the hundredths
    // and round on the first one dropped.
    const std::string_view sig = d->digits;
    const std::int64_t keep = d->point + 2;  // ReadNumber bounds it above
    if (keep < 0) return format.ZeroText();

    const auto keepLen = static_cast<std::size_t>(keep);
    std::string hundredths(sig.substr(0, keepLen));
    hundredths.resize(keepLen, '0');
    if (keepLen < sig.size() && sig[keepLen] >= '5') Increment(hundredths);

    const std::size_t lead = hundredths.find_first_not_of('0');
    if (lead == std::string::npos) return format.ZeroText();
    hundredths.erase(0, lead);
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

    std::string out = d->negative ? "-" : "";
    out.append(hundredths, 0, hundredths.size() - 2);
    out += format.decimal;
    out.append(hundredths, hundredths.size() - 2, 2);
    // Just below the top of the range, rounding up can carry a text past it.
    // What is shown must read back.
    if (d->point > kCheckDisplayAbove && !ReadNumber(out, format).ok()) return std::nullopt;
    return out;
}

std::string CountText(unsigned long long count, const NumberFormat& format) {
    const std::string digits = std::to_string(count);
    const std::string& group = format.group == format.decimal ? std::string() : format.group;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
        out += digits[i];
    }
    return out;
}

}  // namespace quotello
