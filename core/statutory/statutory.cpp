// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/statutory.h"

#include "statutory/oneoff.h"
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

namespace {

// The employee's side of an answer, and what the employer's is taken of.
struct Deducted {
    StatutoryDeductions deductions;
    std::int64_t oneOffTaken = 0;
    Subsidy subsidy;
    Decimal additionalRate;
    CareInsurance care;
    Coverage coverage;
};

Contributions operator+(const Contributions& a, const Contributions& b) {
    return {a.health + b.health, a.pension + b.pension, a.unemployment + b.unemployment, a.care + b.care};
}
Contributions operator-(const Contributions& a, const Contributions& b) {
    return {a.health - b.health, a.pension - b.pension, a.unemployment - b.unemployment, a.care - b.care};
}
EmployerContributions operator+(const EmployerContributions& a, const EmployerContributions& b) {
    return {a.health + b.health, a.pension + b.pension,       a.unemployment + b.unemployment,
            a.care + b.care,     a.insolvency + b.insolvency, a.levy1 + b.levy1,
            a.levy2 + b.levy2};
}
EmployerContributions operator-(const EmployerContributions& a, const EmployerContributions& b) {
    return {a.health - b.health, a.pension - b.pension,       a.unemployment - b.unemployment,
            a.care - b.care,     a.insolvency - b.insolvency, a.levy1 - b.levy1,
            a.levy2 - b.levy2};
}

std::int64_t Sum(const Contributions& c) {
    return c.health + c.pension + c.unemployment + c.care;
}

// The additional rate of the year before, for a payment that belongs to
// it: the one given, or that year's average.
Decimal RateBefore(const StatutoryYear& before, const StatutorySettings& settings) {
    return settings.additionalRate.value_or(before.averageAdditionalRate);
}

Deducted Deduct(const StatutoryYear& year, std::int64_t grossCents, const StatutorySettings& settings,
                const OneOffAssignment& oneOff) {
    Deducted out{{}, 0, SubsidyOf(settings, grossCents), {}, CareOf(settings), CoverageOf(settings)};
    const plan::WageTaxPlanInput in = PlanInput(settings, grossCents, out.subsidy);
    out.additionalRate = in.KVZ.value();
    const WageTaxResult tax = CalculateWageTax(settings.year, in);
    const auto contributions = [&](const StatutoryYear& y, const Decimal& rate, const OneOffCounted& counted) {
        return CalculateContributions(y, settings.period, grossCents, rate, out.care, out.coverage, counted);
    };
    const Contributions regular = contributions(year, out.additionalRate, {});
    Contributions insurance = regular;
    if (settings.oneOff > 0) {
        insurance = contributions(year, out.additionalRate, oneOff.month);
        if (oneOff.before != nullptr) {
            // December of the year before, with the payment and without.
            const Decimal rate = RateBefore(*oneOff.before, settings);
            insurance = insurance + (contributions(*oneOff.before, rate, oneOff.december) -
                                     contributions(*oneOff.before, rate, {}));
        }
    }
    StatutoryDeductions& d = out.deductions;
    const std::int64_t church = settings.church ? settings.land->churchTaxPercent : 0;
    d.wageTax = tax.lstlzz + tax.sts;
    d.solidarity = tax.solzlzz + tax.solzs;
    // Each church tax on its own base, to the cent below.
    d.churchTax = (tax.bk * church / 100) + (tax.bks * church / 100);
    d.health = insurance.health;
    d.pension = insurance.pension;
    d.unemployment = insurance.unemployment;
    d.care = insurance.care;
    if (const auto& premiums = settings.privateInsurance) {
        // What the employee pays of each premium: the premium less its subsidy.
        d.health = ForPeriod(premiums->health - out.subsidy.health, settings.period);
        d.care = ForPeriod(premiums->care - out.subsidy.care, settings.period);
        insurance.health = regular.health;
        insurance.care = regular.care;
    }
    out.oneOffTaken = tax.sts + tax.solzs + (tax.bks * church / 100) + Sum(insurance) - Sum(regular);
    return out;
}

}  // namespace

bool Minijob(const StatutoryYear& year, std::int64_t grossCents, const StatutorySettings& settings) {
    return CoverageOf(settings).minijob && grossCents <= MinijobLimitCents(year, settings.period);
}

std::variant<StatutoryAnswer, StatutoryError> CalculateStatutory(std::int64_t grossCents,
                                                                 const StatutorySettings& settings) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    if (Minijob(year, grossCents, settings)) return StatutoryError{StatutoryProblem::Minijob, "", settings.year};
    const auto assigned = AssignOneOff(year, grossCents, settings);
    if (const auto* error = std::get_if<StatutoryError>(&assigned)) return *error;
    const OneOffAssignment& oneOff = std::get<OneOffAssignment>(assigned);
    const Deducted employee = Deduct(year, grossCents, settings, oneOff);
    StatutoryAnswer a{grossCents + settings.oneOff, employee.deductions, {}, settings.oneOff, employee.oneOffTaken};
    const auto employer = [&](const StatutoryYear& y, const Decimal& rate, const OneOffCounted& counted) {
        return CalculateEmployerContributions(y, settings.period, grossCents, rate, employee.care, settings.levies,
                                              employee.coverage, counted);
    };
    a.employer = employer(year, employee.additionalRate, oneOff.month);
    if (oneOff.before != nullptr) {
        const Decimal rate = RateBefore(*oneOff.before, settings);
        a.employer =
            a.employer + (employer(*oneOff.before, rate, oneOff.december) - employer(*oneOff.before, rate, {}));
    }
    if (settings.privateInsurance) {
        // The employer pays the subsidy instead of its shares.
        a.employer.health = ForPeriod(employee.subsidy.health, settings.period);
        a.employer.care = ForPeriod(employee.subsidy.care, settings.period);
    }
    return a;
}

std::optional<std::int64_t> StatutoryRemaining(std::int64_t grossCents, const StatutorySettings& settings) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    if (Minijob(year, grossCents, settings)) return std::nullopt;
    const auto assigned = AssignOneOff(year, grossCents, settings);
    if (!std::holds_alternative<OneOffAssignment>(assigned)) return std::nullopt;
    const Deducted d = Deduct(year, grossCents, settings, std::get<OneOffAssignment>(assigned));
    return StatutoryAnswer{grossCents + settings.oneOff, d.deductions, {}}.Remaining();
}

}  // namespace quotello
