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

Decimal EmployeeCareRate(const StatutoryYear& year, const CareInsurance& care) {
    Decimal rate = care.saxony ? year.careRateSaxony : year.careRate;
    if (care.children == 0) {
        if (!care.under23) rate = rate + year.careChildlessSurcharge;
    } else {
        rate = rate - Decimal::Whole(std::clamp(care.children - 1, 0, 4)) * year.careDiscountPerChild;
    }
    return rate;
}

Contributions CalculateContributions(const StatutoryYear& year, PayPeriod period, std::int64_t gross,
                                     const Decimal& additionalRate, const CareInsurance& care) {
    const Pay month{gross, period == PayPeriod::Year ? 12 : 1};

    // The reduced pay of the transition range, where the month's pay lies in it.
    const Pay minijob = Cents(year.minijobLimit);
    const Pay top = Cents(year.transitionTop);
    Pay base = month;
    if (minijob < month && !(top < month)) {
        // 2000 / (2000 - G) x (pay - G), with G and 2000 whole euros.
        const Int128 g = minijob.numerator;
        const Int128 og = top.numerator;
        base = {og * (month.numerator - (g * month.denominator)), month.denominator * (og - g)};
    }
    const auto upTo = [&base](const Pay& ceiling) { return ceiling < base ? ceiling : base; };
    const Pay healthPay = upTo(MonthOfYear(year.healthCareCeiling));
    const Pay pensionPay = upTo(MonthOfYear(year.pensionCeiling));

    Contributions c;
    c.health = Share(healthPay, year.healthRate + additionalRate.DividedExactly(2).DividedExactly(100));
    c.pension = Share(pensionPay, year.pensionRate);
    c.unemployment = Share(pensionPay, year.unemploymentRate);
    c.care = Share(healthPay, EmployeeCareRate(year, care));
    if (period == PayPeriod::Year) {
        c.health *= 12;
        c.pension *= 12;
        c.unemployment *= 12;
        c.care *= 12;
    }
    return c;
}

}  // namespace quotello
