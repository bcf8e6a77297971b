// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/statutory.h"

#include "statutory/wagetax.h"
#include "statutory/wagetaxinputs.h"

namespace quotello {

std::int64_t StatutoryAnswer::Remaining() const {
    std::int64_t left = gross;
    for (const std::int64_t d : deductions.InOrder()) left -= d;
    return left;
}

std::int64_t StatutoryAnswer::EmployerTotal() const {
    const EmployerContributions& e = employer;
    return gross + e.health + e.pension + e.unemployment + e.care + e.insolvency + e.levy1 + e.levy2;
}

std::variant<StatutoryAnswer, StatutoryError> CalculateStatutory(std::int64_t grossCents,
                                                                 const StatutorySettings& settings) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    if (grossCents <= MinijobLimitCents(year, settings.period)) {
        return StatutoryError{StatutoryProblem::Minijob, "", settings.year};
    }

    const CareInsurance care = CareOf(settings);
    const Subsidy subsidy = SubsidyOf(settings, grossCents);
    const plan::WageTaxPlanInput in = PlanInput(settings, grossCents, subsidy);
    const WageTaxResult tax = CalculateWageTax(settings.year, in);
    const Contributions insurance = CalculateContributions(year, settings.period, grossCents, in.KVZ.value(), care);

    StatutoryAnswer a;
    a.gross = grossCents;
    StatutoryDeductions& d = a.deductions;
    d.wageTax = tax.lstlzz;
    d.solidarity = tax.solzlzz;
    if (settings.church) d.churchTax = tax.bk * settings.land->churchTaxPercent / 100;
    d.health = insurance.health;
    d.pension = insurance.pension;
    d.unemployment = insurance.unemployment;
    d.care = insurance.care;
    a.employer =
        CalculateEmployerContributions(year, settings.period, grossCents, in.KVZ.value(), care, settings.levies);
    if (const auto& premiums = settings.privateInsurance) {
        // What the employee pays of each premium: the premium less its
        // subsidy, which is what the employer pays instead of its shares.
        d.health = ForPeriod(premiums->health - subsidy.health, settings.period);
        d.care = ForPeriod(premiums->care - subsidy.care, settings.period);
        a.employer.health = ForPeriod(subsidy.health, settings.period);
        a.employer.care = ForPeriod(subsidy.care, settings.period);
    }
    return a;
}

}  // namespace quotello
