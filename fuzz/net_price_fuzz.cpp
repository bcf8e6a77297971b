// SPDX-License-Identifier: GPL-3.0-or-later
// The net price calculation on any price and rate: either both results are
// display texts and the inputs are untouched, or nothing changed at all. The
// results follow the calculation's steps, and add up to the price; a copy's
// values are the inputs as read.
#include "calculator.h"
#include "fuzz_support.h"
#include "inputtext.h"
#include "netprice.h"

namespace {

using namespace quotello;

// The calculation's steps written out: the net price with 15 digits, the VAT
// from the price less that text's value, each rounded for display on its
// own. Nothing where a step cannot be done.
std::optional<FieldTexts> Expected(const FieldTexts& in, const NumberFormat& format) {
    const ReadResult price = ReadInput(in[NetPriceInput::Price], format, Unit::Euro);
    const ReadResult rate = ReadInput(in[NetPriceInput::Rate], format, Unit::Percent);
    if (!price.ok() || !rate.ok() || 100 + rate.value == 0) return std::nullopt;
    const std::optional<std::string> net = NumberToText(price.value / (100 + rate.value) * 100, format);
    if (!net) return std::nullopt;
    const std::optional<std::string> vat = NumberToText(price.value - ReadNumber(*net, format).value, format);
    if (!vat) return std::nullopt;
    FieldTexts out = in;
    out[NetPriceResult::Net] = FormatDisplay(*net, format).value_or("");
    out[NetPriceResult::Vat] = FormatDisplay(*vat, format).value_or("");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::vector<std::string> in = fuzz::Fields(data + 1, size - 1, 4);
    const std::optional<FieldTexts> expected = Expected(in, format);
    const Calculation c = CalculateNetPrice(in, format);
    const std::string& price = c.texts[NetPriceInput::Price];
    if (c.error) {
        if (c.texts != in) fuzz::Fail("a field changed on error", price);
        if (expected) fuzz::Fail("refused a calculation that can be done", price);
        return 0;
    }
    if (!expected) fuzz::Fail("calculated what cannot be", price);
    const std::string& net = c.texts[NetPriceResult::Net];
    const std::string& vat = c.texts[NetPriceResult::Vat];
    if (!fuzz::IsDisplayText(net, format)) fuzz::Fail("net", net);
    if (!fuzz::IsDisplayText(vat, format)) fuzz::Fail("vat", vat);
    if (c.texts != *expected) fuzz::Fail("results differ from the calculation's steps", net + " " + vat);
    if (c.values != Uncalculated(kNetPriceTable, c.texts, format).values) fuzz::Fail("copied values", price);
    // Each result is rounded by at most half a cent: the two add up to the
    // price within a cent, give or take the 15 digits kept.
    const double priceValue = ReadInput(price, format, Unit::Euro).value;
    const double netValue = ReadNumber(net, format).value;
    if (std::fabs(netValue + ReadNumber(vat, format).value - priceValue) > 0.01 + fuzz::Slack(priceValue, netValue)) {
        fuzz::Fail("net + vat is not the price", price);
    }

    const FieldTexts reset = ResetNetPrice(c.texts, format);
    if (reset[NetPriceInput::Rate] != in[NetPriceInput::Rate] || reset[NetPriceInput::Price] != format.ZeroText()) {
        fuzz::Fail("reset", in[NetPriceInput::Rate]);
    }
    return 0;
}
