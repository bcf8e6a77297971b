// SPDX-License-Identifier: GPL-3.0-or-later
// What the law fixes for one year besides the wage tax plan: the social
// insurance's rates and ceilings, the employer's shares and levy, the
// Minijob limit and the transition range. A year is a folder named by it
// (yearcatalog.h): the ministry's plan and one file of these figures
// (yearfigures.h), each read when a calculation first needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "decimal.h"

namespace quotello {

struct StatutoryYear {
    int year;

    // The social insurance, each rate the employee's share, as a fraction.
    Decimal healthCeiling;           // a year's, in euro (BBGKV)
    Decimal careCeiling;             // a year's, in euro (BBGPV)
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

// The figures of every year whose folder Quotello finds and whose figures
// read, oldest first.
std::vector<StatutoryYear> StatutoryYears();

// The year's figures:  2026 -> its figures;  2024 (no folder), or a folder
// whose figures do not read -> nullptr
const StatutoryYear* FindStatutoryYear(int year);

struct YearPlan;
// The year's plan, read the first time it is asked for:  2026 -> its plan;
// a year without a folder, or whose plan does not read -> nullptr
const YearPlan* FindYearPlan(int year);

// Why a year's folder does not serve:  a plan that does not read
//   -> "…/2027/Lohnsteuer2027.xml, Zeile 12: …";  a year that serves, or
//   has no folder -> nullopt
std::optional<std::string> YearProblem(int year);

// Whether a gross is a month's or a year's; a year is twelve equal months.
enum class PayPeriod { Month, Year };

// A month's amount in cents as the period's: a year's is twelve months'.
//   (1000, Month) -> 1000;  (1000, Year) -> 12000
constexpr std::int64_t ForPeriod(std::int64_t month, PayPeriod period) {
    return period == PayPeriod::Year ? month * 12 : month;
}

// The wage tax plan's LZZ for a period:  Month -> 2;  Year -> 1
constexpr int PlanPeriod(PayPeriod period) {
    return period == PayPeriod::Year ? 1 : 2;
}

// The Minijob limit for a period, in cents: a gross at or below it is a
// Minijob.   2026: Month -> 60300;  Year -> 723600
std::int64_t MinijobLimitCents(const StatutoryYear& year, PayPeriod period);

}  // namespace quotello
