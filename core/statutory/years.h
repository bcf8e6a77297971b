// SPDX-License-Identifier: GPL-3.0-or-later
// What the law fixes for one year besides the wage tax plan, which the
// ministry's own XML holds (plan/): the social insurance's rates and
// ceilings, the employer's shares and levy, the Minijob limit and the
// transition range. Each year Quotello knows is one entry of kYears
// (years.cpp) and one plan.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "decimal.h"

namespace quotello {

struct StatutoryYear {
    int year;

    // The social insurance, each rate the employee's share, as a fraction.
    Decimal healthCareCeiling;       // a year's, in euro (BBGKVPV)
    Decimal compulsoryHealthLimit;   // a year's pay up to which the health insurance is compulsory (JAEG)
    Decimal pensionCeiling;          // a year's, in euro (BBGRV, BBGRVALV)
    Decimal healthRate;              // half the general rate: 0.073
    Decimal averageAdditionalRate;   // the whole rate, in percent: 2.9
    Decimal pensionRate;             // 0.093
    Decimal unemploymentRate;        // 0.013
    Decimal careRate;                // 0.018
    Decimal careRateSaxony;          // 0.023
    Decimal careChildlessSurcharge;  // 0.006
    Decimal careDiscountPerChild;    // 0.0025, from the 2nd to the 5th child
    Decimal employerCareRate;        // the employer's care share: 0.018
    Decimal employerCareRateSaxony;  // 0.013
    Decimal insolvencyRate;          // the employer's insolvency levy, on the pension's base: 0.0015
    Decimal minijobLimit;            // a month's, in euro
    Decimal transitionTop;           // a month's, in euro: 2000
    Decimal transitionFactor;        // the factor F of the transition range: 0.6619
    Decimal traineeLowPayLimit;      // a month's, in euro: up to it the employer bears a trainee's all
};

// The years Quotello has plans for, oldest first.
std::span<const StatutoryYear> StatutoryYears();

// The year's entry:  2026 -> its entry;  2024 -> nullptr
const StatutoryYear* FindStatutoryYear(int year);

// Whether a gross is a month's or a year's; a year is twelve equal months.
enum class PayPeriod { Month, Year };

// A month's amount in cents as the period's: a year's is twelve months'.
//   (1000, Month) -> 1000;  (1000, Year) -> 12000
constexpr std::int64_t ForPeriod(std::int64_t month, PayPeriod period) {
    return period == PayPeriod::Year ? month * 12 : month;
}

// The Minijob limit for a period, in cents: a gross at or below it is a
// Minijob.   2026: Month -> 60300;  Year -> 723600
std::int64_t MinijobLimitCents(const StatutoryYear& year, PayPeriod period);

}  // namespace quotello
