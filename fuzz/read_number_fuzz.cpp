// SPDX-License-Identifier: GPL-3.0-or-later
// ReadNumber on any text: no crash; what it reads is finite and writes back,
// and ReadInput reads it alike.
#include "fuzz_support.h"
#include "inputtext.h"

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
    return 0;
}
