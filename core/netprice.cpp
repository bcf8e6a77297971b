// SPDX-License-Identifier: GPL-3.0-or-later
#include "netprice.h"

#include "inputtext.h"
#include "readproblem.h"

namespace quotello {

NetPriceFields NetPriceFields::Initial(const NumberFormat& format) {
    const std::string zero = format.ZeroText();
    return {zero, "19", zero, zero};
}

std::optional<NetPriceError> CalculateNetPrice(NetPriceFields& fields, const NumberFormat& format) {
    const auto readPrice = [&] { return ReadInput(fields.price, format, Unit::Euro); };
    const ReadResult price = readPrice();
    if (!price.ok()) return NetPriceError{NetPriceInput::Price, ReadProblem(price)};
    const ReadResult rate = ReadInput(fields.rate, format, Unit::Percent);
    if (!rate.ok()) return NetPriceError{NetPriceInput::Rate, ReadProblem(rate)};

    const double divisor = 100 + rate.value;
    if (divisor == 0) return NetPriceError{NetPriceInput::Rate, Problem::ZeroDivisor};
    // A rate between -200 and 0 makes the net price larger than the price.
    // When that makes a result too large, the rate is to blame, unless the
    // price could not be written even on its own.
    const std::size_t tooLarge = NumberToText(price.value, format) ? NetPriceInput::Rate : NetPriceInput::Price;
    const std::optional<std::string> net = NumberToText(price.value / divisor * 100, format);
    if (!net) return NetPriceError{tooLarge, Problem::ResultTooLarge};

    // The VAT is the price less the unrounded net price as written, not
    // rate x net.
    const std::optional<std::string> vat = NumberToText(readPrice().value - ReadNumber(*net, format).value, format);
    if (!vat) return NetPriceError{tooLarge, Problem::ResultTooLarge};

    fields.net = DisplayOf(*net, format);
    fields.vat = DisplayOf(*vat, format);
    return std::nullopt;
}

void ResetNetPrice(NetPriceFields& fields, const NumberFormat& format) {
    fields.price = format.ZeroText();
    fields.net = format.ZeroText();
    fields.vat = format.ZeroText();
}

const Calculator kNetPrice = CalculatorOver<NetPriceFields, CalculateNetPrice, ResetNetPrice>(kNetPriceTable);

}  // namespace quotello
