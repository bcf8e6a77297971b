// SPDX-License-Identifier: GPL-3.0-or-later
// The net price calculator: the net price and the VAT contained in a gross
// price.
#pragma once

#include <optional>
#include <string>

#include "numbertext.h"
#include "problem.h"

namespace quotello {

// The four texts of the net price panel.
struct NetPriceFields {
    std::string price;  // input: purchase price in euro, VAT included
    std::string rate;   // input: VAT rate in percent
    std::string net;    // result: net price in euro
    std::string vat;    // result: VAT amount in euro

    // The texts the panel opens with: "0,00", "19", "0,00", "0,00".
    static NetPriceFields Initial(const NumberFormat& format);

    bool operator==(const NetPriceFields&) const = default;
};

enum class NetPriceInput { Price, Rate };

struct NetPriceError {
    NetPriceInput field;
    Problem problem;

    bool operator==(const NetPriceError&) const = default;
};

// net <- price / (100 + rate) x 100, written with 15 digits; vat <- price
// minus the value of that 15-digit text; then both are rounded for display.
//
//   price "2500", rate "19"    -> net "2100,84", vat "399,16"
//   price "119,00", rate "19"  -> net "100,00",  vat "19,00"
//   price "-119", rate "19"    -> net "-100,00", vat "-19,00"
//   price "abc"                -> {Price, NotANumber}
//   rate "-100"                -> {Rate, ZeroDivisor}
//
// On error the fields are left exactly as they were. The rate is never
// written.
std::optional<NetPriceError> CalculateNetPrice(NetPriceFields& fields, const NumberFormat& format);

// price, net and vat <- "0,00"; the rate keeps what the user typed.
void ResetNetPrice(NetPriceFields& fields, const NumberFormat& format);

}  // namespace quotello
