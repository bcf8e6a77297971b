#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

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

// A number text taken apart: sign, mantissa digits (integer part followed by
// fraction, leading zeros kept) and a decimal exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::size_t intDigits = 0;  // how many of `digits` stand before the separator
    std::int64_t exponent = 0;  // saturated far beyond any double's range
};

constexpr std::int64_t kExponentLimit = 1'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
    return !prefix.empty() && s.substr(at, prefix.size()) == prefix;
}

std::optional<Decimal> Parse(std::string_view text, const NumberFormat& format) {
    const std::string_view s = TrimBlanks(text);
    const std::string_view dec = format.decimal;
    const std::string_view grp = format.group == format.decimal ? std::string_view{} : format.group;
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }

    // Integer part: digit groups, if any, are a lead group of one to three
    // digits followed by groups of exactly three.
    bool grouped = false;
    std::size_t groupLen = 0;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            d.digits.push_back(s[i++]);
            ++groupLen;
        } else if (StartsWith(s, i, grp)) {
            const bool leadOk = !grouped && groupLen >= 1 && groupLen <= 3;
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
    d.intDigits = d.digits.size();

    if (StartsWith(s, i, dec)) {
        i += dec.size();
        while (i < s.size() && IsDigit(s[i])) d.digits.push_back(s[i++]);
    }
    if (d.digits.empty()) return std::nullopt;

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
        std::int64_t e = 0;
        while (i < s.size() && IsDigit(s[i])) {
            e = std::min(kExponentLimit, e * 10 + (s[i++] - '0'));
        }
        d.exponent = expNegative ? -e : e;
    }
    if (i != s.size()) return std::nullopt;
    return d;
}

ReadResult ToDouble(const Decimal& d) {
    const std::size_t firstNonZero = d.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return {ReadStatus::Ok, d.negative ? -0.0 : 0.0};
    }
    // Decimal exponent of the leading significant digit. Parsing digits from
    // the first significant one keeps the text given to from_chars short of
    // needless zeros.
    const std::int64_t leadExponent =
        static_cast<std::int64_t>(d.intDigits) - static_cast<std::int64_t>(firstNonZero) - 1 + d.exponent;
    if (leadExponent > 400) return {ReadStatus::OutOfRange, 0.0};
    const double zero = d.negative ? -0.0 : 0.0;
    if (leadExponent < -400) return {ReadStatus::Ok, zero};

    std::string ascii;
    ascii.reserve(d.digits.size() - firstNonZero + 24);
    ascii.push_back(d.digits[firstNonZero]);
    ascii.push_back('.');
    ascii.append(d.digits, firstNonZero + 1);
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
    const std::optional<Decimal> d = Parse(text, format);
    if (!d) return {ReadStatus::NotANumber, 0.0};
    return ToDouble(*d);
}

std::optional<std::string> NumberToText(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0.0) return "0";  // also for -0.0
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc{}) return std::nullopt;
    const std::string_view plain(buf, static_cast<std::size_t>(end - buf));

    // Rounding to 15 digits can carry the largest doubles past the range.
    if (std::fabs(value) > 1e308) {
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
    const std::optional<Decimal> d = Parse(text, format);
    if (!d || !ToDouble(*d).ok()) return std::nullopt;

    const std::size_t firstNonZero = d->digits.find_first_not_of('0');
    const std::string zero = format.ZeroText();
    if (firstNonZero == std::string::npos) return zero;

    // The value is 0.D x 10^point, with D the significant digits. Keep the
    // digits down to the hundredths and round on the first one dropped.
    const std::string_view sig = std::string_view(d->digits).substr(firstNonZero);
    const std::int64_t point =
        static_cast<std::int64_t>(d->intDigits) - static_cast<std::int64_t>(firstNonZero) + d->exponent;
    const std::int64_t keep = point + 2;  // ReadNumber bounds it above
    if (keep < 0) return zero;

    const auto keepLen = static_cast<std::size_t>(keep);
    std::string hundredths(sig.substr(0, keepLen));
    hundredths.resize(keepLen, '0');
    if (keepLen < sig.size() && sig[keepLen] >= '5') Increment(hundredths);

    const std::size_t lead = hundredths.find_first_not_of('0');
    if (lead == std::string::npos) return zero;
    hundredths.erase(0, lead);
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

    std::string out = d->negative ? "-" : "";
    out.append(hundredths, 0, hundredths.size() - 2);
    out += format.decimal;
    out.append(hundredths, hundredths.size() - 2, 2);
    return out;
}

}  // namespace quotello
