// SPDX-License-Identifier: GPL-3.0-or-later
// The net price calculator: the net price and the VAT contained in a gross
// price.
#pragma once

#include <array>

#include "calculator.h"
#include "numbertext.h"
#include "problem.h"

namespace quotello {

// The panel's fields, inputs first.
inline constexpr std::array<Field, 4> kNetPriceTable{{
    {"Kaufpreis:", "Kaufpreis", "Kaufpreis:", Unit::Euro, FieldRole::Input},
    {"Mehrwertsteuer:", "Mehrwertsteuersatz", "Mehrwertsteuersatz:", Unit::Percent, FieldRole::Input},
    {"Nettopreis:", "Nettopreis", "Nettopreis:", Unit::Euro, FieldRole::Result},
    {"Mehrwertsteuer:", "Mehrwertsteuer", "Mehrwertsteuer:", Unit::Euro, FieldRole::Result},
}};

// The fields' places in the table; an error names an input's.
struct NetPriceInput {
    enum : std::size_t { Price = 0, Rate = 1 };
};
struct NetPriceResult {
    enum : std::size_t { Net = 2, Vat = 3 };
};

// The texts the panel opens with: "0,00", "19", "0,00", "0,00".
FieldTexts InitialNetPrice(const NumberFormat& format);

// From the texts in the table's order: net <- price / (100 + rate) x 100,
// written with 15 digits; vat <- price minus the value of that 15-digit
// text; then both are rounded for display.
//
//   price "2500", rate "19"    -> net "2100,84", vat "399,16"
//   price "119,00", rate "19"  -> net "100,00",  vat "19,00"
//   price "-119", rate "19"    -> net "-100,00", vat "-19,00"
//   price "abc"                -> {Price, NotANumber}
//   rate "-100"                -> {Rate, ZeroDivisor}
//
// The inputs are never written.
Calculation CalculateNetPrice(const FieldTexts& texts, const NumberFormat& format);

// price, net and vat <- "0,00"; the rate keeps what the user typed.
FieldTexts ResetNetPrice(FieldTexts texts, const NumberFormat& format);

// The table with those three.
extern const Calculator kNetPrice;

}  // namespace quotello
