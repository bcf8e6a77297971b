// SPDX-License-Identifier: GPL-3.0-or-later
#include "socialinsurance.h"

#include <algorithm>

namespace quotello {

namespace {

// A month's pay in cents, exactly: a twelfth of a year's need not be whole.
struct Pay {
    Int128 numerator;
    Int128 denominator;

    bool operator<(const Pay& other) const { return numerator * other.denominator < other.numerator * denominator; }
};

Pay Cents(const Decimal& euro) {
    const Decimal cents = euro * Decimal::Whole(100);
    Int128 denominator = 1;
    for (int i = 0; i < cents.scale(); ++i) denominator *= 10;
    return {cents.unscaled(), denominator};
}

Pay MonthOfYear(const Decimal& yearEuro) {
    Pay pay = Cents(yearEuro);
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

Contributions CalculateContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                     const Decimal& additionalRate, const CareInsurance& care) {
    const Pay month{gross, period == PayPeriod::Year ? 12 : 1};

    // The reduced pays of the transition range, where the month's pay lies in it.
    const Pay minijob = Cents(year.minijobLimit);
    const Pay top = Cents(year.transitionTop);
    Pay base = month;
    Pay totalBase = month;
    const bool transition = minijob < month && !(top < month);
    if (transition) {
        // 2000 / (2000 - G) x (pay - G), with G and 2000 whole euros.
        const Int128 g = minijob.numerator;
        const Int128 og = top.numerator;
        const Int128 above = month.numerator - (g * month.denominator);
        base = {og * above, month.denominator * (og - g)};
        // F x G + (2000 - G x F) / (2000 - G) x (pay - G), with F = f / 10^k:
        //   (f G (2000 - G) d + (2000 10^k - G f) (n - G d)) / (10^k (2000 - G) d)
        const Int128 f = year.transitionFactor.unscaled();
        Int128 k = 1;
        for (int i = 0; i < year.transitionFactor.scale(); ++i) k *= 10;
        totalBase = {(f * g * (og - g) * month.denominator) + (((og * k) - (g * f)) * above),
                     k * (og - g) * month.denominator};
    }
    const auto upTo = [](const Pay& pay, const Pay& ceiling) { return ceiling < pay ? ceiling : pay; };
    const Pay healthCeiling = MonthOfYear(year.healthCareCeiling);
    const Pay healthPay = upTo(base, healthCeiling);
    const Pay pensionPay = upTo(base, MonthOfYear(year.pensionCeiling));

    Contributions c;
    c.health = Share(healthPay, year.healthRate + additionalRate.DividedExactly(2).DividedExactly(100));
    c.pension = Share(pensionPay, year.pensionRate);
    c.unemployment = Share(pensionPay, year.unemploymentRate);
    const Decimal careRate = EmployeeCareRate(year, care);
    if (!ChildlessSurcharge(care)) {
        c.care = Share(healthPay, careRate);
    } else if (transition) {
        // Two bases, two parts, each rounded.
        c.care = Share(healthPay, careRate) + Share(upTo(totalBase, healthCeiling), year.careChildlessSurcharge);
    } else {
        c.care = Share(healthPay, careRate + year.careChildlessSurcharge);
    }
    if (period == PayPeriod::Year) {
        c.health *= 12;
        c.pension *= 12;
        c.unemployment *= 12;
        c.care *= 12;
    }
    return c;
}

}  // namespace quotello
