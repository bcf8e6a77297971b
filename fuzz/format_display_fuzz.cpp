// SPDX-License-Identifier: GPL-3.0-or-later
// FormatDisplay on any text: a display text or nothing; on number texts it
// agrees with the value read.
#include <cmath>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quotello;
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<std::string> display = FormatDisplay(text, format);
    if (!display) return 0;
    if (!fuzz::IsDisplayText(*display, format)) fuzz::Fail("not a display text", *display);
    // Rounded to hundredths, the display lies within half a cent of the
    // value read, give or take the doubles' own rounding.
    const double value = ReadNumber(text, format).value;
    const ReadResult shown = ReadNumber(*display, format);
    if (!shown.ok()) fuzz::Fail("display text does not read back", *display);
    if (std::fabs(shown.value - value) > 0.005 + std::fabs(value) * 1e-15 + 1e-12) {
        fuzz::Fail("display too far from the value", text);
    }
    return 0;
}
