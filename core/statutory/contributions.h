// SPDX-License-Identifier: GPL-3.0-or-later
// The employee's contributions to the statutory health, pension,
// unemployment and care insurance, as the Beitragsverfahrensverordnung has
// them computed:
//  - the pay is taken up to each insurance's ceiling;
//  - a share is its rate times the pay, rounded once to the cent, a third
//    decimal of 5 to 9 rounding up; nothing is rounded on the way;
//  - health: (14,6 % + the additional rate) / 2, one contribution;
//  - care: the employee's own rate, with the childless surcharge or the
//    discounts for the 2nd to 5th child, and Saxony's larger share;
//  - in the transition range (above the Minijob limit, up to 2.000 € a
//    month) the employee's share is taken of the reduced pay of § 20
//    Abs. 2a SGB IV: 2000 / (2000 - G) x (pay - G), G the Minijob limit;
//    the childless surcharge of the care insurance, which the employee
//    bears alone, of the total base F x G + (2000 / (2000 - G) - G /
//    (2000 - G) x F) x (pay - G) (Beitragsverfahrensverordnung § 2 Abs. 2),
//    each part rounded on its own:
//      2025, 1.200 € a month, childless, 23 or older: 1,8 % of 891,97 €
//      = 16,06 and 0,6 % of 1.097,83 € = 6,59: care 22,65;
//  - a year's pay is twelve equal months, and its contributions twelve
//    times a month's;
//  - by the kind of employment (Coverage): an insurance the job is not in
//    takes nothing; a trainee's pay is never in the transition range, and
//    up to the low-pay limit the employer bears each whole contribution.
//
//   2026, 5.000 € a month, additional rate 2,5 %, childless, 23 or older:
//     health 427,50 (8,55 %), pension 465,00, unemployment 65,00,
//     care 120,00 (2,4 %)
#pragma once

#include <cstdint>

#include "decimal.h"
#include "statutory/years.h"

namespace quotello {

struct CareInsurance {
    int children = 0;      // under 25
    bool parent = false;   // of a child of any age; children under 25 make one too
    bool under23 = false;  // no childless surcharge yet
    bool saxony = false;
};

// Whether the childless surcharge is due (the plan's PVZ): no child of any
// age, and 23 or older (SGB XI § 55 Abs. 3).
bool ChildlessSurcharge(const CareInsurance& care);

// The discounts for the 2nd to the 5th child under 25 (the plan's PVA):
//   0 or 1 child -> 0;  3 children -> 2;  7 children -> 4
int CareDiscounts(const CareInsurance& care);

// What a job is insured in, and the rules its kind of employment follows.
struct Coverage {
    bool health = true;  // the health and the care insurance, through the job
    bool pension = true;
    bool unemployment = true;
    bool transitionRange = true;  // the reduced bases of § 20 Abs. 2a SGB IV; never a trainee's
    bool traineeLowPay = false;   // up to the low-pay limit the employer bears all (§ 20 Abs. 3 SGB IV)
    bool minijob = true;          // up to the Minijob limit, a Minijob, not calculated
    bool employerLevies = true;   // the insolvency levy, U1 and U2: none for a civil servant
};

// What of a one-off payment paid with the month's pay counts in each
// insurance, in cents (SGB IV § 23a): as far as the year's pro-rata ceiling
// leaves room. The regular pay is taken up to the month's ceiling, what
// counts of the payment on top of it. In the transition range the month's
// pay with the whole payment decides, and lies there or not (§ 20 Abs. 2a
// SGB IV); above it the general rules apply to the month. The employer's
// U1 and U2 are not levied on a payment (AAG § 7 Abs. 2), the insolvency
// levy is, as far as it counts for the pension.
struct OneOffCounted {
    std::int64_t paid = 0;     // the payment
    std::int64_t health = 0;   // what counts for health
    std::int64_t pension = 0;  // for pension and unemployment
    std::int64_t care = 0;     // for care, up to its own ceiling

    bool operator==(const OneOffCounted&) const = default;
};

// A trainee's month up to the low-pay limit of 325 €: the trainee pays
// nothing; the employer the whole of each contribution, at the average
// additional rate and with the childless surcharge:
//   2026, 300 €, childless: health 17,5 % = 52,50, pension 18,6 % = 55,80,
//   unemployment 2,6 % = 7,80, care 4,2 % = 12,60
// Where a one-off payment lifts such a month above the limit, the employer
// bears the whole contributions of the limit, and the halves apply to the
// rest. `gross` is the regular pay.
bool TraineeLowPay(const StatutoryYear& year, PayPeriod period, std::int64_t gross, const Coverage& coverage);

struct Contributions {
    std::int64_t health = 0;  // in cents, for the period
    std::int64_t pension = 0;
    std::int64_t unemployment = 0;
    std::int64_t care = 0;

    bool operator==(const Contributions&) const = default;
};

// The employee's care rate, without the childless surcharge:  2026, no
// child -> 0.018;  three children -> 0.013;  Saxony, one child -> 0.023
Decimal EmployeeCareRate(const StatutoryYear& year, const CareInsurance& care);

// `gross` in cents for the period; `additionalRate` the whole rate in
// percent. The gross is above the Minijob limit, where the coverage has one;
// an insurance the job is not in takes nothing.
Contributions CalculateContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                     const Decimal& additionalRate, const CareInsurance& care,
                                     const Coverage& coverage = {}, const OneOffCounted& oneOff = {});

// A private health insurance's monthly premiums for the basic cover, in
// cents, and whether the employer pays its subsidy.
struct PrivateInsurance {
    std::int64_t health = 0;
    std::int64_t care = 0;
    bool subsidy = true;
};

// The employer's monthly subsidy to each premium (SGB V § 257, SGB XI § 61):
// half of it, at most what it would pay for a statutory member on the same
// pay, up to the ceiling: health 7,3 % plus half the year's average
// additional rate, care its own share (Saxony's smaller one); each rounded
// to the cent; nothing without a subsidy. `gross` in cents for the period.
//   2026, 5.000 € a month, 400,00 and 50,00 -> 200,00 and 25,00
//   2026, 7.000 € a month, 1.200,00 and 160,00 -> 508,59 (8,75 % of
//     5.812,50) and 80,00; in Saxony care at most 1,3 %: 75,56
//   2026, 2.200 € a month, 800,00 and 120,00 -> 192,50 (8,75 % of 2.200)
//     and 39,60 (1,8 % of 2.200)
struct Subsidy {
    std::int64_t health = 0;
    std::int64_t care = 0;

    bool operator==(const Subsidy&) const = default;
};
Subsidy PrivateSubsidy(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                       const PrivateInsurance& insurance, bool saxony);

// The levies that differ by health insurer, in percent of the pay: U1
// (sick pay, for small employers) and U2 (maternity).
struct Levies {
    Decimal levy1;
    Decimal levy2;
};

// What the employer pays besides the gross, in cents for the period.
struct EmployerContributions {
    std::int64_t health = 0;
    std::int64_t pension = 0;
    std::int64_t unemployment = 0;
    std::int64_t care = 0;
    std::int64_t insolvency = 0;  // the insolvency levy (U3)
    std::int64_t levy1 = 0;
    std::int64_t levy2 = 0;

    bool operator==(const EmployerContributions&) const = default;
};

// The employer's shares: its own rate of the pay, up to each ceiling (care
// in Saxony: the smaller share); in the transition range, the whole
// contribution of the total base less the employee's share, each rounded
// to the cent; of care, the employee's plain share, without the discount
// for children, which is the employee's alone. The insolvency levy and U1
// and U2 are of the pay the pension's contributions are taken of, up to
// its ceiling: in the transition range the reduced total base (U1 and U2
// without a one-off payment).
//   2026, 5.000 € a month, additional rate 2,9 %, U1 1,6 %, U2 0,44 %:
//     health 437,50, pension 465,00, unemployment 65,00, care 90,00,
//     insolvency 7,50, U1 80,00, U2 22,00
//   2025, 1.200 € a month (transition range), 2,5 %, childless: health
//     187,73 - 76,26 = 111,47, pension 204,20 - 82,95 = 121,25,
//     unemployment 28,54 - 11,60 = 16,94, care 39,52 - 16,06 = 23,46,
//     insolvency 0,15 % of 1.097,83 = 1,65
// A trainee's month up to the low-pay limit: the whole of each contribution.
EmployerContributions CalculateEmployerContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                                     const Decimal& additionalRate, const CareInsurance& care,
                                                     const Levies& levies, const Coverage& coverage = {},
                                                     const OneOffCounted& oneOff = {});

// Both sides of a month at once, as the two calls give them, of the bases
// worked out once.
struct BothContributions {
    Contributions employee;
    EmployerContributions employer;
};
BothContributions CalculateBothContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                             const Decimal& additionalRate, const CareInsurance& care,
                                             const Levies& levies, const Coverage& coverage,
                                             const OneOffCounted& oneOff = {});

// The room a year's pro-rata ceiling leaves a one-off payment, in cents:
// the ceiling for the months of employment up to and including the month
// of payment, less the regular pay counted in them, each month's up to the
// month's ceiling.
//   2026, health, 4.000 € a month, December, all year: 12 x 5.812,50 -
//     12 x 4.000 = 21.750,00;  the same in February, from January: 3.625,00
std::int64_t OneOffRoom(const Decimal& yearCeiling, int months, std::int64_t regular);

}  // namespace quotello
