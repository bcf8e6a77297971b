// SPDX-License-Identifier: GPL-3.0-or-later
// The net price calculation on any price and rate: either both results are
// display texts and the inputs are untouched, or nothing changed at all. The
// results follow the calculation's steps, and add up to the price.
#include "fuzz_support.h"
#include "inputtext.h"
#include "netprice.h"

namespace {

using namespace quotello;

// The calculation's steps written out: the net price with 15 digits, the VAT
// from the price less that text's value, each rounded for display on its
// own. Nothing where a step cannot be done.
std::optional<NetPriceFields> Expected(const NetPriceFields& in, const NumberFormat& format) {
    const ReadResult price = ReadInput(in.price, format, Unit::Euro);
    const ReadResult rate = ReadInput(in.rate, format, Unit::Percent);
    if (!price.ok() || !rate.ok() || 100 + rate.value == 0) return std::nullopt;
    const std::optional<std::string> net = NumberToText(price.value / (100 + rate.value) * 100, format);
    if (!net) return std::nullopt;
    const std::optional<std::string> vat = NumberToText(price.value - ReadNumber(*net, format).value, format);
    if (!vat) return std::nullopt;
    NetPriceFields out = in;
    out.net = FormatDisplay(*net, format).value_or("");
    out.vat = FormatDisplay(*vat, format).value_or("");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::vector<std::string> in = fuzz::Fields(data + 1, size - 1, 4);
    const NetPriceFields before{in[0], in[1], in[2], in[3]};
    const std::optional<NetPriceFields> expected = Expected(before, format);
    NetPriceFields f = before;
    if (CalculateNetPrice(f, format)) {
        if (!(f == before)) fuzz::Fail("a field changed on error", f.price);
        if (expected) fuzz::Fail("refused a calculation that can be done", f.price);
        return 0;
    }
    if (!expected) fuzz::Fail("calculated what cannot be", f.price);
    if (!fuzz::IsDisplayText(f.net, format)) fuzz::Fail("net", f.net);
    if (!fuzz::IsDisplayText(f.vat, format)) fuzz::Fail("vat", f.vat);
    if (!(f == *expected)) fuzz::Fail("results differ from the calculation's steps", f.net + " " + f.vat);
    // Each result is rounded by at most half a cent: the two add up to the
    // price within a cent, give or take the 15 digits kept.
    const double price = ReadInput(f.price, format, Unit::Euro).value;
    const double net = ReadNumber(f.net, format).value;
    if (std::fabs(net + ReadNumber(f.vat, format).value - price) > 0.01 + fuzz::Slack(price, net)) {
        fuzz::Fail("net + vat is not the price", f.price);
    }

    ResetNetPrice(f, format);
    if (f.rate != before.rate || f.price != format.ZeroText()) fuzz::Fail("reset", f.rate);
    return 0;
}
