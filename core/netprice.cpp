#include "netprice.h"

#include "readproblem.h"

namespace quotello {

NetPriceFields NetPriceFields::Initial(const NumberFormat& format) {
    const std::string zero = format.ZeroText();
    return {zero, "19", zero, zero};
}

std::optional<NetPriceError> CalculateNetPrice(NetPriceFields& fields, const NumberFormat& format) {
    const ReadResult price = ReadNumber(fields.price, format);
    if (!price.ok()) return NetPriceError{NetPriceInput::Price, ReadProblem(price)};
    const ReadResult rate = ReadNumber(fields.rate, format);
    if (!rate.ok()) return NetPriceError{NetPriceInput::Rate, ReadProblem(rate)};

    const double divisor = 100 + rate.value;
    if (divisor == 0) return NetPriceError{NetPriceInput::Rate, Problem::ZeroDivisor};
    const std::optional<std::string> net = NumberToText(price.value / divisor * 100, format);
    if (!net) return NetPriceError{NetPriceInput::Price, Problem::ResultTooLarge};

    // The VAT is the price less the unrounded net price as written, not
    // rate x net.
    const std::optional<std::string> vat =
        NumberToText(ReadNumber(fields.price, format).value - ReadNumber(*net, format).value, format);
    if (!vat) return NetPriceError{NetPriceInput::Price, Problem::ResultTooLarge};

    fields.net = DisplayOf(*net, format);
    fields.vat = DisplayOf(*vat, format);
    return std::nullopt;
}

void ResetNetPrice(NetPriceFields& fields, const NumberFormat& format) {
    fields.price = format.ZeroText();
    fields.net = format.ZeroText();
    fields.vat = format.ZeroText();
}

}  // namespace quotello
