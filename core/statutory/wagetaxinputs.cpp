// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/wagetaxinputs.h"

#include "statutory/wagetax.h"

namespace quotello {

namespace {

Decimal Flag(bool on) {
    return Decimal::Whole(on ? 1 : 0);
}

}  // namespace

Subsidy SubsidyOf(const StatutorySettings& settings, std::int64_t grossCents) {
    if (!settings.privateInsurance) return {};
    return PrivateSubsidy(*FindStatutoryYear(settings.year), settings.period, grossCents, *settings.privateInsurance,
                          CareOf(settings).saxony);
}

WageTaxInput PlanInput(const StatutorySettings& settings, std::int64_t grossCents, const Subsidy& subsidy) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    const CareInsurance care = CareOf(settings);
    WageTaxInput in;
    in.LZZ = Decimal::Whole(PlanPeriod(settings.period));
    in.RE4 = Decimal::Whole(grossCents);
    in.STKL = Decimal::Whole(settings.taxClass);
    in.KVZ = settings.additionalRate.value_or(year.averageAdditionalRate);
    in.PVZ = Flag(ChildlessSurcharge(care));
    in.PVA = Decimal::Whole(CareDiscounts(care));
    in.PVS = Flag(care.saxony);
    in.ZKF = settings.childAllowances;
    in.R = Flag(settings.church);
    // Outside the statutory pension insurance, and in 2026 outside the
    // unemployment insurance, the provision allowance leaves their parts out.
    const Coverage coverage = CoverageOf(settings);
    in.KRV = Flag(!coverage.pension);
    in.ALV = Flag(!coverage.unemployment);
    in.LZZFREIB = settings.allowance * Decimal::Whole(100);
    in.LZZHINZU = settings.addition * Decimal::Whole(100);
    if (settings.factor) {
        in.af = Flag(true);
        in.f = *settings.factor;
    }
    if (settings.oneOff > 0 || settings.severance > 0) {
        // A one-off payment and a severance, both other pay (sonstige
        // Bezüge, § 39b Abs. 3 EStG), the severance a compensation of § 24
        // Nr. 1 EStG (SONSTENT), which bears no contributions and so
        // leaves the provision allowance; the year's expected regular pay
        // from the month the job began, with what earlier employers paid
        // this year (R 39b.6 Abs. 2 LStR), and the tax office's amounts
        // for the year.
        const int months = 13 - settings.startMonth.value_or(1);
        in.SONSTB = Decimal::Whole(settings.oneOff + settings.severance);
        in.SONSTENT = Decimal::Whole(settings.severance);
        in.JRE4 = Decimal::Whole((grossCents * months) + settings.earlierPay);
        in.JFREIB = settings.allowance * Decimal::Whole(1200);
        in.JHINZU = settings.addition * Decimal::Whole(1200);
    }
    if (const auto& insurance = settings.privateInsurance) {
        // 2025's plan works the subsidy out itself (PKV 2), 2026's is told it.
        in.PKV = Decimal::Whole(insurance->subsidy ? 2 : 1);
        in.PKPV = Decimal::Whole(insurance->health + insurance->care);
        in.PKPVAGZ = Decimal::Whole(subsidy.health + subsidy.care);
    }
    return in;
}

WageTaxInput PlanInput(const StatutorySettings& settings, std::int64_t grossCents) {
    return PlanInput(settings, grossCents, SubsidyOf(settings, grossCents));
}

}  // namespace quotello
