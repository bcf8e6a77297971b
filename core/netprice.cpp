// SPDX-License-Identifier: GPL-3.0-or-later
#include "netprice.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "inputtext.h"
#include "readproblem.h"

namespace quotello {

FieldTexts InitialNetPrice(const NumberFormat& format) {
    const std::string zero = format.ZeroText();
    return {zero, "19", zero, zero};
}

Calculation CalculateNetPrice(const FieldTexts& texts, const NumberFormat& format) {
    const auto failed = [&](std::size_t field, Problem problem) {
        return Calculation{texts, {}, FieldError{field, problem}};
    };
    const ReadResult price = ReadInput(texts[NetPriceInput::Price], format, Unit::Euro);
    if (!price.ok()) return failed(NetPriceInput::Price, ReadProblem(price));
    const ReadResult rate = ReadInput(texts[NetPriceInput::Rate], format, Unit::Percent);
    if (!rate.ok()) return failed(NetPriceInput::Rate, ReadProblem(rate));
    const double divisor = 100 + rate.value;
    if (divisor == 0) return failed(NetPriceInput::Rate, Problem::ZeroDivisor);
    // A rate between -200 and 0 makes the net price larger than the price.
    // When that makes a result too large, the rate is to blame, unless the
    // price could not be written even on its own.
    const std::size_t tooLarge = NumberToText(price.value, format) ? NetPriceInput::Rate : NetPriceInput::Price;
    const std::optional<std::string> net = NumberToText(price.value / divisor * 100, format);
    if (!net) return failed(tooLarge, Problem::ResultTooLarge);
    // The VAT is the price less the unrounded net price as written, not
    // rate x net.
    const std::optional<std::string> vat = NumberToText(price.value - ReadNumber(*net, format).value, format);
    if (!vat) return failed(tooLarge, Problem::ResultTooLarge);

    Calculation done{texts, texts, std::nullopt};
    done.texts[NetPriceResult::Net] = done.values[NetPriceResult::Net] = DisplayOf(*net, format);
    done.texts[NetPriceResult::Vat] = done.values[NetPriceResult::Vat] = DisplayOf(*vat, format);
    done.values[NetPriceInput::Price] = InputValue(texts[NetPriceInput::Price], price, format, Unit::Euro);
    done.values[NetPriceInput::Rate] = InputValue(texts[NetPriceInput::Rate], rate, format, Unit::Percent);
    return done;
}

FieldTexts ResetNetPrice(FieldTexts texts, const NumberFormat& format) {
    const std::array<std::size_t, 3> zeroed{NetPriceInput::Price, NetPriceResult::Net, NetPriceResult::Vat};
    for (const std::size_t field : zeroed) texts[field] = format.ZeroText();
    return texts;
}

const Calculator kNetPrice{kNetPriceTable, InitialNetPrice, CalculateNetPrice, ResetNetPrice};

}  // namespace quotello
