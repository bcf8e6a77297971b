// SPDX-License-Identifier: GPL-3.0-or-later
// The wage tax, the solidarity surcharge and the church tax's base, as the
// Federal Ministry of Finance's plan (Programmablaufplan) for the year
// computes them. Each year's plan is generated from the ministry's own XML
// (plan/Lohnsteuer<YEAR>.xml) when Quotello is built; its inputs and outputs
// carry the plan's names, and money is in cents:
//   2026, LZZ 2 (a month), RE4 500000 (5.000 €), STKL 1, KVZ 2.5, PVZ 1, R 1
//     -> LSTLZZ 78583, SOLZLZZ 0, BK 78583
#pragma once

#include <cstdint>

#include "statutory/years.h"
#include "wagetaxplans.h"

namespace quotello {

// The plan's LZZ for a period:  Month -> 2;  Year -> 1
constexpr int PlanPeriod(PayPeriod period) {
    return period == PayPeriod::Year ? 1 : 2;
}

// The year's plan:  2026 -> its plan;  2024 -> nullptr
plan::WageTaxPlan FindWageTaxPlan(int year);

struct WageTaxResult {
    std::int64_t lstlzz = 0;   // wage tax for the period, in cents
    std::int64_t solzlzz = 0;  // solidarity surcharge for the period, in cents
    std::int64_t bk = 0;       // the church tax's base for the period, in cents
    std::int64_t sts = 0;      // wage tax on a one-off payment (SONSTB), in cents
    std::int64_t solzs = 0;    // its solidarity surcharge
    std::int64_t bks = 0;      // its church tax's base

    bool operator==(const WageTaxResult&) const = default;
};

// The plan of a year that has one, run on the inputs.
WageTaxResult CalculateWageTax(int year, const plan::WageTaxPlanInput& input);

}  // namespace quotello
