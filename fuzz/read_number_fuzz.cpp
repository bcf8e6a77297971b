// ReadNumber on any text: no crash; what it reads is finite and writes back.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quotello;
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ReadResult r = ReadNumber(text, format);
    if (r.ok()) {
        if (!std::isfinite(r.value)) fuzz::Fail("ReadNumber gave a non-finite value", text);
        fuzz::CheckRoundTrip(r.value, format);
    }
    // FormatDisplay accepts exactly what ReadNumber accepts.
    const std::optional<std::string> display = FormatDisplay(text, format);
    if (display.has_value() != r.ok()) fuzz::Fail("FormatDisplay and ReadNumber disagree", text);
    return 0;
}
