// The net price calculation on any price and rate: either both results are
// display texts and the inputs are untouched, or nothing changed at all.
#include "fuzz_support.h"
#include "netprice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quotello;
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::vector<std::string> in = fuzz::Fields(data + 1, size - 1, 4);
    const NetPriceFields before{in[0], in[1], in[2], in[3]};
    NetPriceFields f = before;
    if (CalculateNetPrice(f, format)) {
        if (!(f == before)) fuzz::Fail("a field changed on error", f.price);
        return 0;
    }
    if (f.price != before.price || f.rate != before.rate) fuzz::Fail("an input changed", f.price);
    if (!fuzz::IsDisplayText(f.net, format)) fuzz::Fail("net", f.net);
    if (!fuzz::IsDisplayText(f.vat, format)) fuzz::Fail("vat", f.vat);
    ResetNetPrice(f, format);
    if (f.rate != before.rate || f.price != format.ZeroText()) fuzz::Fail("reset", f.rate);
    return 0;
}
