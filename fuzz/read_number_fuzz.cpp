// SPDX-License-Identifier: GPL-3.0-or-later
// ReadNumber on any text: no crash; what it reads is finite and writes back,
// and ReadInput reads it alike. A text read in both conventions, the
// format's and the one with its separators swapped, with values a power of
// ten apart, is a person's 1.500 that means 1,5 to some and 1500 to others:
// never a number that starts with a zero, has an exponent, or more than one
// separator.
#include <algorithm>

#include "fuzz_support.h"
#include "inputtext.h"

namespace {

using quotello::NumberFormat;

bool PowerOfTenApart(double a, double b) {
    if (a == 0 || b == 0 || a == b || std::signbit(a) != std::signbit(b)) return false;
    const double ratio = std::fabs(a / b);
    const double k = std::round(std::log10(ratio));
    return k != 0 && std::fabs(ratio / std::pow(10.0, k) - 1) < 1e-9;
}

// Optional sign, a lead group of one to three digits starting with 1 to 9,
// one separator, three digits.
bool IsAmbiguousGrouping(std::string_view text, std::string_view separator) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || at < 1 || at > 3 || text.front() == '0') return false;
    const std::string_view rest = text.substr(at + separator.size());
    const auto digits = [](std::string_view s) {
        return std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(text.substr(0, at)) && rest.size() == 3 && digits(rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quotello;
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ReadResult r = ReadNumber(text, format);
    if (r.ok()) {
        if (!std::isfinite(r.value)) fuzz::Fail("ReadNumber gave a non-finite value", text);
        fuzz::CheckRoundTrip(r.value, format);
        // Input fields read at least what ReadNumber reads, to the same value.
        for (const Unit unit : {Unit::Euro, Unit::Percent}) {
            const ReadResult lenient = ReadInput(text, format, unit);
            if (!lenient.ok() || !(lenient.value == r.value)) fuzz::Fail("ReadInput differs from ReadNumber", text);
        }
    }
    // FormatDisplay accepts what ReadNumber accepts, except texts that it
    // would round up past the largest double; what it writes reads back.
    const std::optional<std::string> display = FormatDisplay(text, format);
    if (display && !r.ok()) fuzz::Fail("FormatDisplay accepts what ReadNumber refuses", text);
    if (!display && r.ok() && std::fabs(r.value) < 1.7976931348623157e308) {
        fuzz::Fail("FormatDisplay refuses a number well within the range", text);
    }
    if (display && !ReadNumber(*display, format).ok()) fuzz::Fail("FormatDisplay does not read back", *display);

    if (r.ok() && !format.group.empty()) {
        const ReadResult other = ReadNumber(text, NumberFormat{format.group, format.decimal});
        if (other.ok() && PowerOfTenApart(r.value, other.value) && !IsAmbiguousGrouping(text, format.decimal) &&
            !IsAmbiguousGrouping(text, format.group)) {
            fuzz::Fail("read a power of ten apart in the two conventions", text);
        }
    }
    return 0;
}
