// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/contributions.h"

#include <algorithm>

namespace quotello {

namespace {

// A month's pay in cents, exactly: a twelfth of a year's need not be whole.
struct Pay {
    Int128 numerator;
    Int128 denominator;

    bool operator<(const Pay& other) const { return numerator * other.denominator < other.numerator * denominator; }
};

// An amount in euro as a pay in cents, exactly:  603 -> 60300 / 1
Pay PayOf(const Decimal& euro) {
    const Decimal cents = euro * Decimal::Whole(100);
    Int128 denominator = 1;
    for (int i = 0; i < cents.scale(); ++i) denominator *= 10;
    return {cents.unscaled(), denominator};
}

Pay MonthOfYear(const Decimal& yearEuro) {
    Pay pay = PayOf(yearEuro);
    pay.denominator *= 12;
    return pay;
}

// The share of the pay at the rate, rounded once to the cent.
std::int64_t Share(const Pay& pay, const Decimal& rate) {
    Int128 scale = 1;
    for (int i = 0; i < rate.scale(); ++i) scale *= 10;
    return static_cast<std::int64_t>(
        DivideRounded(pay.numerator * rate.unscaled(), pay.denominator * scale, Rounding::HalfUp));
}

}  // namespace

bool ChildlessSurcharge(const CareInsurance& care) {
    return care.children == 0 && !care.parent && !care.under23;
}

int CareDiscounts(const CareInsurance& care) {
    return std::clamp(care.children - 1, 0, 4);
}

Decimal EmployeeCareRate(const StatutoryYear& year, const CareInsurance& care) {
    const Decimal rate = care.saxony ? year.careRateSaxony : year.careRate;
    return rate - Decimal::Whole(CareDiscounts(care)) * year.careDiscountPerChild;
}

namespace {

// The pays a month's contributions are taken of, each up to its ceiling.
struct Bases {
    bool transition;  // in the transition range
    Pay health;       // the employee's base, for health
    Pay pension;      // the employee's base, for pension and unemployment
    Pay healthTotal;  // the total base, for the whole contribution
    Pay pensionTotal;
    Pay care;  // the employee's base for care, up to its own ceiling (§ 55 Abs. 2 SGB XI)
    Pay careTotal;
    Pay insolvency;  // the pension's pay, or total base, for the insolvency levy
    Pay levies;      // the same of the regular pay alone, for U1 and U2
};

Pay Plus(const Pay& pay, std::int64_t cents) {
    return {pay.numerator + (Int128(cents) * pay.denominator), pay.denominator};
}

// The reduced pays of the transition range (§ 20 Abs. 2a S. 1 SGB IV), with
// G the Minijob limit and 2000 the range's top, whole euros both:
//   the employee's base  2000 / (2000 - G) x (pay - G)
//   the total base       F x G + (2000 - G x F) / (2000 - G) x (pay - G)
// with F = f / 10^k:
//   (f G (2000 - G) d + (2000 10^k - G f) (n - G d)) / (10^k (2000 - G) d)
struct Reduced {
    Pay employee;
    Pay total;
};
Reduced ReducedPays(const StatutoryYear& year, const Pay& month) {
    const Int128 g = PayOf(year.minijobLimit).numerator;
    const Int128 og = PayOf(year.transitionTop).numerator;
    const Int128 above = month.numerator - (g * month.denominator);
    const Int128 f = year.transitionFactor.unscaled();
    Int128 k = 1;
    for (int i = 0; i < year.transitionFactor.scale(); ++i) k *= 10;
    return {
        {og * above, month.denominator * (og - g)},
        {(f * g * (og - g) * month.denominator) + (((og * k) - (g * f)) * above), k * (og - g) * month.denominator}};
}

Bases BasesOf(const StatutoryYear& year, PayPeriod period, std::int64_t gross, bool transitionRange,
              const OneOffCounted& oneOff) {
    const Pay regular{gross, period == PayPeriod::Year ? 12 : 1};
    // The month's pay with the payment decides the transition range.
    const Pay month = Plus(regular, oneOff.paid);

    const Pay minijob = PayOf(year.minijobLimit);
    const Pay top = PayOf(year.transitionTop);
    const auto upTo = [](const Pay& pay, const Pay& ceiling) { return ceiling < pay ? ceiling : pay; };
    const Pay healthCeiling = MonthOfYear(year.healthCeiling);
    const Pay pensionCeiling = MonthOfYear(year.pensionCeiling);
    const Pay careCeiling = MonthOfYear(year.careCeiling);
    if (transitionRange && minijob < month && !(top < month)) {
        const Reduced reduced = ReducedPays(year, month);
        // The levies are taken of the pay the pension's contributions are
        // (§ 358 Abs. 2 SGB III, § 7 Abs. 2 AAG), here the reduced total
        // base: the insolvency levy of the month's with the payment, U1 and
        // U2 of the regular pay's alone, a one-off payment bearing none of
        // them (the social insurers' joint circular on the transition
        // range of 20 December 2022, sections 4.3.8 and 4.3.9):
        //   2026, 1.200 €: total base 1.083,25; insolvency 0,15 % = 1,62,
        //   U1 1,6 % = 17,33, U2 0,44 % = 4,77
        const Pay levies = oneOff.paid == 0 ? reduced.total : ReducedPays(year, regular).total;
        return {.transition = true,
                .health = reduced.employee,
                .pension = reduced.employee,
                .healthTotal = reduced.total,
                .pensionTotal = reduced.total,
                .care = reduced.employee,
                .careTotal = reduced.total,
                .insolvency = reduced.total,
                .levies = levies};
    }
    // The regular pay up to the month's ceiling, and what counts of a
    // payment; U1 and U2 of the regular pay alone, also where the payment
    // lifts the month above the transition range (circular, 4.3.8 (3)).
    const Pay health = Plus(upTo(regular, healthCeiling), oneOff.health);
    const Pay pension = Plus(upTo(regular, pensionCeiling), oneOff.pension);
    const Pay care = Plus(upTo(regular, careCeiling), oneOff.care);
    return {.transition = false,
            .health = health,
            .pension = pension,
            .healthTotal = health,
            .pensionTotal = pension,
            .care = care,
            .careTotal = care,
            .insolvency = pension,
            .levies = upTo(regular, pensionCeiling)};
}

// The bases up to a limit, and above it:  bases of 500, limit 325 -> 325 and 175
Bases UpTo(Bases b, const Pay& limit) {
    for (Pay* pay : {&b.health, &b.pension, &b.healthTotal, &b.pensionTotal, &b.care, &b.careTotal}) {
        if (limit < *pay) *pay = limit;
    }
    return b;
}
Bases Above(Bases b, const Pay& limit) {
    for (Pay* pay : {&b.health, &b.pension, &b.healthTotal, &b.pensionTotal, &b.care, &b.careTotal}) {
        *pay = limit < *pay ? Pay{(pay->numerator * limit.denominator) - (limit.numerator * pay->denominator),
                                  pay->denominator * limit.denominator}
                            : Pay{0, 1};
    }
    return b;
}

// A rate in percent as a fraction, exactly, by its scale alone:  1.6 -> 0.016
Decimal Fraction(const Decimal& percent) {
    return {percent.unscaled(), percent.scale() + 2};
}

// The employee's health rate: half the general rate, and half the
// additional rate in percent (x 5 / 1000):  2.9 -> 0.073 + 0.0145
Decimal HealthRate(const StatutoryYear& year, const Decimal& additionalRate) {
    return year.healthRate + Decimal(additionalRate.unscaled() * 5, additionalRate.scale() + 3);
}

// The whole contribution of each insurance, employee's and employer's
// together, each rounded once.
EmployerContributions WholeContributions(const StatutoryYear& year, const Bases& b, const CareInsurance& care,
                                         const Coverage& coverage) {
    const Decimal two = Decimal::Whole(2);
    Decimal careRate =
        EmployeeCareRate(year, care) + (care.saxony ? year.employerCareRateSaxony : year.employerCareRate);
    if (ChildlessSurcharge(care)) careRate = careRate + year.careChildlessSurcharge;
    EmployerContributions whole;
    if (coverage.health) {
        whole.health = Share(b.health, two * HealthRate(year, year.averageAdditionalRate));
        whole.care = Share(b.care, careRate);
    }
    if (coverage.pension) whole.pension = Share(b.pension, two * year.pensionRate);
    if (coverage.unemployment) whole.unemployment = Share(b.pension, two * year.unemploymentRate);
    return whole;
}

}  // namespace

bool TraineeLowPay(const StatutoryYear& year, PayPeriod period, std::int64_t gross, const Coverage& coverage) {
    if (!coverage.traineeLowPay) return false;
    const Pay month{gross, period == PayPeriod::Year ? 12 : 1};
    return !(PayOf(year.traineeLowPayLimit) < month);
}

namespace {

// The employee's shares of the bases, for the period.
Contributions EmployeeShares(const StatutoryYear& year, PayPeriod period, const Bases& b, const Decimal& additionalRate,
                             const CareInsurance& care, const Coverage& coverage) {
    Contributions c;
    if (coverage.health) c.health = Share(b.health, HealthRate(year, additionalRate));
    if (coverage.pension) c.pension = Share(b.pension, year.pensionRate);
    if (coverage.unemployment) c.unemployment = Share(b.pension, year.unemploymentRate);
    const Decimal careRate = EmployeeCareRate(year, care);
    if (coverage.health && !ChildlessSurcharge(care)) {
        c.care = Share(b.care, careRate);
    } else if (coverage.health && b.transition) {
        // Two bases, two parts, each rounded.
        c.care = Share(b.care, careRate) + Share(b.careTotal, year.careChildlessSurcharge);
    } else if (coverage.health) {
        c.care = Share(b.care, careRate + year.careChildlessSurcharge);
    }
    c.health = ForPeriod(c.health, period);
    c.pension = ForPeriod(c.pension, period);
    c.unemployment = ForPeriod(c.unemployment, period);
    c.care = ForPeriod(c.care, period);
    return c;
}

Contributions EmployeeOf(const StatutoryYear& year, PayPeriod period, std::int64_t gross, const Bases& b,
                         const Decimal& additionalRate, const CareInsurance& care, const Coverage& coverage) {
    if (TraineeLowPay(year, period, gross, coverage)) {
        // The trainee's halves of what lies above the limit alone.
        return EmployeeShares(year, period, Above(b, PayOf(year.traineeLowPayLimit)), additionalRate, care, coverage);
    }
    return EmployeeShares(year, period, b, additionalRate, care, coverage);
}

}  // namespace

Contributions CalculateContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                     const Decimal& additionalRate, const CareInsurance& care, const Coverage& coverage,
                                     const OneOffCounted& oneOff) {
    const Bases b = BasesOf(year, period, gross, coverage.transitionRange, oneOff);
    return EmployeeOf(year, period, gross, b, additionalRate, care, coverage);
}

std::int64_t OneOffRoom(const Decimal& yearCeiling, int months, std::int64_t regular) {
    const Pay ceiling = MonthOfYear(yearCeiling);
    // months x (ceiling - regular), where the regular pay is below it.
    const Int128 left = ceiling.numerator - (Int128(regular) * ceiling.denominator);
    if (left <= 0) return 0;
    return static_cast<std::int64_t>(DivideRounded(left * months, ceiling.denominator, Rounding::Down));
}

Subsidy PrivateSubsidy(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                       const PrivateInsurance& insurance, bool saxony) {
    if (!insurance.subsidy) return {};
    const Pay month{gross, period == PayPeriod::Year ? 12 : 1};
    const auto upTo = [&month](const Decimal& yearCeiling) {
        const Pay ceiling = MonthOfYear(yearCeiling);
        return ceiling < month ? ceiling : month;
    };
    const Pay pay = upTo(year.healthCeiling);
    const Decimal employerCare = saxony ? year.employerCareRateSaxony : year.employerCareRate;
    const auto half = [](std::int64_t premium) {
        return static_cast<std::int64_t>(DivideRounded(premium, 2, Rounding::HalfUp));
    };
    return {std::min(half(insurance.health), Share(pay, HealthRate(year, year.averageAdditionalRate))),
            std::min(half(insurance.care), Share(upTo(year.careCeiling), employerCare))};
}

namespace {

// The employer's shares of the bases: its own rate of the pay, or in the
// transition range the whole contribution of the total base less the
// employee's share of the reduced pay, each rounded. The childless
// surcharge is the employee's alone.
EmployerContributions EmployerShares(const StatutoryYear& year, const Bases& b, const Decimal& additionalRate,
                                     const CareInsurance& care, const Coverage& coverage) {
    const Decimal health = HealthRate(year, additionalRate);
    // The discount for children lowers the member's share alone (§ 55
    // Abs. 3 SGB XI): the employer's is the whole rate of the total base
    // less the member's plain share of the reduced pay, however many
    // children:  2026, 700 €, one child or five: 3,6 % of 510,28 = 18,37
    // less 1,8 % of 138,87 = 2,50 -> 15,87
    const Decimal employeeCare = EmployeeCareRate(year, CareInsurance{.saxony = care.saxony});
    const Decimal employerCare = care.saxony ? year.employerCareRateSaxony : year.employerCareRate;
    const auto share = [&b](const Pay& base, const Pay& total, const Decimal& employee, const Decimal& employer) {
        if (!b.transition) return Share(base, employer);
        return Share(total, employee + employer) - Share(base, employee);
    };
    EmployerContributions e;
    if (coverage.health) {
        e.health = share(b.health, b.healthTotal, health, health);
        e.care = share(b.care, b.careTotal, employeeCare, employerCare);
    }
    if (coverage.pension) e.pension = share(b.pension, b.pensionTotal, year.pensionRate, year.pensionRate);
    if (coverage.unemployment) {
        e.unemployment = share(b.pension, b.pensionTotal, year.unemploymentRate, year.unemploymentRate);
    }
    return e;
}

EmployerContributions EmployerOf(const StatutoryYear& year, PayPeriod period, std::int64_t gross, const Bases& b,
                                 const Decimal& additionalRate, const CareInsurance& care, const Levies& levies,
                                 const Coverage& coverage) {
    EmployerContributions e;
    if (TraineeLowPay(year, period, gross, coverage)) {
        // The whole of each contribution up to the limit, the employer's
        // half above it.
        const Pay limit = PayOf(year.traineeLowPayLimit);
        const EmployerContributions whole = WholeContributions(year, UpTo(b, limit), care, coverage);
        const EmployerContributions half = EmployerShares(year, Above(b, limit), additionalRate, care, coverage);
        e.health = whole.health + half.health;
        e.pension = whole.pension + half.pension;
        e.unemployment = whole.unemployment + half.unemployment;
        e.care = whole.care + half.care;
    } else {
        e = EmployerShares(year, b, additionalRate, care, coverage);
    }
    if (coverage.employerLevies) {
        // The insolvency levy of the pension's base, U1 and U2 of the regular pay.
        e.insolvency = Share(b.insolvency, year.insolvencyRate);
        e.levy1 = Share(b.levies, Fraction(levies.levy1));
        e.levy2 = Share(b.levies, Fraction(levies.levy2));
    }
    for (std::int64_t* amount : {&e.health, &e.pension, &e.unemployment, &e.care, &e.insolvency, &e.levy1, &e.levy2}) {
        *amount = ForPeriod(*amount, period);
    }
    return e;
}

}  // namespace

EmployerContributions CalculateEmployerContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                                     const Decimal& additionalRate, const CareInsurance& care,
                                                     const Levies& levies, const Coverage& coverage,
                                                     const OneOffCounted& oneOff) {
    const Bases b = BasesOf(year, period, gross, coverage.transitionRange, oneOff);
    return EmployerOf(year, period, gross, b, additionalRate, care, levies, coverage);
}

BothContributions CalculateBothContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                             const Decimal& additionalRate, const CareInsurance& care,
                                             const Levies& levies, const Coverage& coverage,
                                             const OneOffCounted& oneOff) {
    const Bases b = BasesOf(year, period, gross, coverage.transitionRange, oneOff);
    return {EmployeeOf(year, period, gross, b, additionalRate, care, coverage),
            EmployerOf(year, period, gross, b, additionalRate, care, levies, coverage)};
}

}  // namespace quotello
