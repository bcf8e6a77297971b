// SPDX-License-Identifier: GPL-3.0-or-later
// The wage tax, the solidarity surcharge and the church tax's base, as the
// Federal Ministry of Finance's plan (Programmablaufplan) computes them for
// an employee in the statutory health, care, pension and unemployment
// insurance, without pensions, allowances or special payments, under 64.
//
// The inputs and outputs carry the plan's names; money is in cents:
//   2026, a month, RE4 500000 (5.000 €), class I, KVZ 2.5, PVZ 1
//     -> LSTLZZ 78583, SOLZLZZ 0, BK 78583 where R = 1
#pragma once

#include <cstdint>

#include "decimal.h"
#include "statutoryyears.h"

namespace quotello {

enum class PayPeriod { Month, Year };

struct WageTaxInput {
    PayPeriod period = PayPeriod::Month;  // LZZ 2 or 1
    std::int64_t re4 = 0;                 // the gross for the period, in cents
    int taxClass = 1;                     // STKL, 1 to 6
    Decimal kvz;                          // the whole additional rate, in percent
    bool pvz = false;                     // the care insurance's childless surcharge
    int pva = 0;                          // its discounts, 0 to 4
    bool pvs = false;                     // Saxony
    Decimal zkf;                          // child allowances, in halves
    bool church = false;                  // R > 0
};

struct WageTaxResult {
    std::int64_t lstlzz = 0;   // wage tax for the period, in cents
    std::int64_t solzlzz = 0;  // solidarity surcharge for the period, in cents
    std::int64_t bk = 0;       // the church tax's base for the period, in cents

    bool operator==(const WageTaxResult&) const = default;
};

WageTaxResult CalculateWageTax(const StatutoryYear& year, const WageTaxInput& input);

}  // namespace quotello
