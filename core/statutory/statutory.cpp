// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/statutory.h"

#include "statutory/oneoff.h"
#include "statutory/wagetax.h"
#include "statutory/wagetaxinputs.h"

namespace quotello {

std::int64_t StatutoryAnswer::Remaining() const {
    return gross - NotPaidOut() - deductions.Total();
}

std::int64_t StatutoryAnswer::EmployerTotal() const {
    const EmployerContributions& e = employer;
    return gross + e.health + e.pension + e.unemployment + e.care + e.insolvency + e.levy1 + e.levy2;
}

namespace {

// The employee's side of an answer, and the employer's where asked for.
struct Deducted {
    StatutoryDeductions deductions;
    std::int64_t oneOffTaken = 0;
    Subsidy subsidy;
    EmployerContributions employer;
    int yearBefore = 0;
    std::optional<Decimal> rateBefore;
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
BothContributions operator+(const BothContributions& a, const BothContributions& b) {
    return {a.employee + b.employee, a.employer + b.employer};
}
BothContributions operator-(const BothContributions& a, const BothContributions& b) {
    return {a.employee - b.employee, a.employer - b.employer};
}

std::int64_t Sum(const Contributions& c) {
    return c.health + c.pension + c.unemployment + c.care;
}

// The additional rate of December the year before, for a payment that
// belongs to it (SGB IV § 23a Abs. 4): the one given for that December, or
// else that year's average, the one rate Quotello knows of it; the rate of
// this year's insurer may have changed since.
Decimal RateBefore(const StatutoryYear& before, const StatutorySettings& settings) {
    return settings.previousRate.value_or(before.averageAdditionalRate);
}

// What of a month's pay the tax and the contributions are taken of, in
// cents for the period.
struct Pays {
    std::int64_t taxed;
    std::int64_t insured;
};

// The month's deductions; the employer's side too where `employer`.
Deducted Deduct(const StatutoryYear& year, const Pays& pays, const StatutorySettings& settings,
                const OneOffAssignment& oneOff, bool employer) {
    const std::int64_t grossCents = pays.insured;
    Deducted out{{}, 0, SubsidyOf(settings, grossCents), {}, 0, std::nullopt};
    const CareInsurance care = CareOf(settings);
    const Coverage coverage = CoverageOf(settings);
    const WageTaxInput in = PlanInput(settings, pays.taxed, out.subsidy);
    const Decimal additionalRate = in.KVZ.value_or(year.averageAdditionalRate);
    const WageTaxResult tax = CalculateWageTax(settings.year, in);
    const auto contributions = [&](const StatutoryYear& y, const Decimal& rate, const OneOffCounted& counted) {
        if (employer) {
            return CalculateBothContributions(y, settings.period, grossCents, rate, care, settings.levies, coverage,
                                              counted);
        }
        return BothContributions{CalculateContributions(y, settings.period, grossCents, rate, care, coverage, counted),
                                 {}};
    };
    const BothContributions month = contributions(year, additionalRate, oneOff.month);
    BothContributions insurance = month;
    Contributions regular = month.employee;
    if (settings.oneOff > 0) {
        // The month without the payment, unless it is so already.
        if (!(oneOff.month == OneOffCounted{})) {
            regular = CalculateContributions(year, settings.period, grossCents, additionalRate, care, coverage, {});
        }
        if (oneOff.before != nullptr) {
            // December of the year before, with the payment and without.
            const Decimal rate = RateBefore(*oneOff.before, settings);
            insurance = insurance + (contributions(*oneOff.before, rate, oneOff.december) -
                                     contributions(*oneOff.before, rate, {}));
            out.yearBefore = oneOff.before->year;
            if (coverage.health && !settings.privateInsurance) out.rateBefore = rate;
        }
    }
    StatutoryDeductions& d = out.deductions;
    const std::int64_t church = settings.church ? settings.land->churchTaxPercent : 0;
    d.wageTax = tax.lstlzz + tax.sts;
    d.solidarity = tax.solzlzz + tax.solzs;
    // Each church tax on its own base, to the cent below.
    d.churchTax = (tax.bk * church / 100) + (tax.bks * church / 100);
    Contributions& c = insurance.employee;
    d.health = c.health;
    d.pension = c.pension;
    d.unemployment = c.unemployment;
    d.care = c.care;
    out.employer = insurance.employer;
    if (const auto& premiums = settings.privateInsurance) {
        // What the employee pays of each premium: the premium less its
        // subsidy, which the employer pays instead of its shares.
        d.health = ForPeriod(premiums->health - out.subsidy.health, settings.period);
        d.care = ForPeriod(premiums->care - out.subsidy.care, settings.period);
        out.employer.health = ForPeriod(out.subsidy.health, settings.period);
        out.employer.care = ForPeriod(out.subsidy.care, settings.period);
        c.health = regular.health;
        c.care = regular.care;
    }
    out.oneOffTaken = tax.sts + tax.solzs + (tax.bks * church / 100) + Sum(c) - Sum(regular);
    return out;
}

// Where the settings' payment belongs, once the gross is known to be no
// Minijob's; or why there is no answer.
std::variant<OneOffAssignment, StatutoryError> Answerable(const StatutoryYear& year, std::int64_t grossCents,
                                                          const StatutorySettings& settings) {
    if (Minijob(year, grossCents, settings)) {
        return StatutoryError{.problem = StatutoryProblem::Minijob,
                              .given = "",
                              .year = settings.year,
                              .cents = grossCents,
                              .period = settings.period};
    }
    return AssignOneOff(year, grossCents, settings);
}

// The shares of the pension insurance's ceiling that a company pension
// takes free of tax (§ 3 Nr. 63 S. 1 EStG) and of contributions (§ 1 Abs. 1
// S. 1 Nr. 9 SvEV), and the subsidy the law gives converted pay (§ 1a
// Abs. 1a BetrAVG).
constexpr Decimal kTaxFreeShare(8, 2);
constexpr Decimal kInsuranceFreeShare(4, 2);
constexpr Decimal kLawsSubsidyPercent = Decimal::Whole(15);

// A limit, a share of the pension's ceiling, for the period in cents: a
// month's a twelfth of the year's, the same each month.
//   2026, 8 % -> 8.112 € a year, 676,00 a month;  4 % -> 338,00 a month
std::int64_t LimitOf(const StatutoryYear& year, const Decimal& share, PayPeriod period) {
    const auto yearly = static_cast<std::int64_t>(
        (year.pensionCeiling * share * Decimal::Whole(100)).Scaled(0, Rounding::Down).WholeValue());
    return period == PayPeriod::Year ? yearly : yearly / 12;
}

// Cents at a rate in percent, rounded half up:  20000 at 15 -> 3000
std::int64_t AtPercent(std::int64_t cents, const Decimal& percent) {
    return static_cast<std::int64_t>(
        (Decimal::Whole(cents) * percent).Divided(Decimal::Whole(100), 0, Rounding::HalfUp).WholeValue());
}

// What the employer saves of its shares of the four insurances, in cents,
// where `free` of the pay bears no contributions.
std::int64_t EmployerSaves(const StatutoryYear& year, const StatutorySettings& settings, std::int64_t pay,
                           std::int64_t free) {
    const Decimal rate = settings.additionalRate.value_or(year.averageAdditionalRate);
    const auto shares = [&](std::int64_t cents) {
        const EmployerContributions e = CalculateEmployerContributions(year, settings.period, cents, rate,
                                                                       CareOf(settings), {}, CoverageOf(settings));
        // Beside a private insurance the employer pays a subsidy, no share.
        return e.pension + e.unemployment + (settings.privateInsurance ? 0 : e.health + e.care);
    };
    return shares(pay) - shares(pay - free);
}

// Converted pay and the employer's subsidy on it, and what of the two the
// tax and the contributions leave free, in cents for the period.
struct Conversion {
    std::int64_t subsidy = 0;
    std::int64_t taxFree = 0;
    std::int64_t insuranceFree = 0;
};
Conversion ConversionOf(const StatutoryYear& year, const StatutorySettings& settings, std::int64_t pay) {
    Conversion c;
    if (settings.converted == 0) return c;
    const std::int64_t insuranceLimit = LimitOf(year, kInsuranceFreeShare, settings.period);
    // The contract's subsidy; else the law's 15 %, as far as the employer
    // saves contributions by the conversion: none above the ceilings.
    if (settings.pensionSubsidyRate) {
        c.subsidy = AtPercent(settings.converted, *settings.pensionSubsidyRate);
    } else {
        const std::int64_t saved = EmployerSaves(year, settings, pay, std::min(settings.converted, insuranceLimit));
        c.subsidy = std::min(AtPercent(settings.converted, kLawsSubsidyPercent), saved);
    }
    const std::int64_t paidIn = settings.converted + c.subsidy;
    c.taxFree = std::min(paidIn, LimitOf(year, kTaxFreeShare, settings.period));
    c.insuranceFree = std::min(paidIn, insuranceLimit);
    return c;
}

}  // namespace

std::int64_t CarBenefit(const StatutorySettings& settings) {
    if (settings.carPrice == 0) return 0;
    // The list price rounded down to full hundred euros (R 8.1 Abs. 9 Nr. 1
    // LStR), its share, 1 % a month and 0,03 % a kilometre of it.
    const Decimal price = Decimal::Whole(settings.carPrice / 10000 * 100) * settings.carShare;
    const Decimal rate = Decimal(1, 2) + (Decimal(3, 4) * Decimal::Whole(settings.carKilometres));
    const auto cents =
        static_cast<std::int64_t>((price * rate * Decimal::Whole(100)).Scaled(0, Rounding::HalfUp).WholeValue());
    return ForPeriod(std::max<std::int64_t>(0, cents - settings.carPayment), settings.period);
}

bool Minijob(const StatutoryYear& year, std::int64_t grossCents, const StatutorySettings& settings) {
    return CoverageOf(settings).minijob && grossCents <= MinijobLimitCents(year, settings.period);
}

namespace {

// A month's pays: the regular pay with a car's benefit and the subsidy to
// a company pension, and what of it the tax and the contributions take.
struct MonthPays {
    std::int64_t earned;  // the gross of the month's regular pay
    std::int64_t benefit;
    std::int64_t subsidy;
    Pays pays;
};
MonthPays PaysOf(const StatutoryYear& year, std::int64_t payCents, const StatutorySettings& settings) {
    // A company car's benefit is pay for the tax and the contributions;
    // converted pay and the subsidy on it are free of each up to its limit.
    const std::int64_t benefit = CarBenefit(settings);
    const Conversion conversion = ConversionOf(year, settings, payCents + benefit);
    const std::int64_t earned = payCents + benefit + conversion.subsidy;
    return {earned, benefit, conversion.subsidy, Pays{earned - conversion.taxFree, earned - conversion.insuranceFree}};
}

// The answer of a month's pays and deductions: its gross with the payment
// and the severance, and what of it is not paid out in money.
StatutoryAnswer AnswerOf(const MonthPays& month, const Deducted& d, const StatutorySettings& settings) {
    return {month.earned + settings.oneOff + settings.severance,
            d.deductions,
            d.employer,
            settings.oneOff,
            d.oneOffTaken,
            d.yearBefore,
            d.rateBefore,
            settings.severance,
            0,
            month.benefit,
            settings.converted,
            month.subsidy};
}

}  // namespace

namespace {

std::variant<StatutoryAnswer, StatutoryError> Calculated(std::int64_t payCents, const StatutorySettings& settings) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    if (settings.converted > payCents) return StatutoryError{StatutoryProblem::ConvertedTooLarge, ""};
    const MonthPays month = PaysOf(year, payCents, settings);
    const auto assigned = Answerable(year, month.pays.insured, settings);
    if (const auto* error = std::get_if<StatutoryError>(&assigned)) return *error;
    const auto& assignment = std::get<OneOffAssignment>(assigned);
    StatutoryAnswer answer = AnswerOf(month, Deduct(year, month.pays, settings, assignment, true), settings);
    if (settings.severance > 0) {
        // What the severance adds to the deductions: the answer's less the
        // same month's without it, a payment beside it taken first.
        StatutorySettings without = settings;
        without.severance = 0;
        const Deducted rest = Deduct(year, month.pays, without, assignment, false);
        answer.oneOffTaken = rest.oneOffTaken;
        answer.severanceTaken = answer.deductions.Total() - rest.deductions.Total();
    }
    return answer;
}

}  // namespace

std::variant<StatutoryAnswer, StatutoryError> CalculateStatutory(std::int64_t payCents,
                                                                 const StatutorySettings& settings) {
    // A year is read when it is first needed; one that does not read, or
    // whose plan faults as it runs, is refused with the reason.
    if (FindYearPlan(settings.year) == nullptr) {
        return StatutoryError{StatutoryProblem::YearUnreadable, YearProblem(settings.year).value_or(""), settings.year};
    }
    try {
        return Calculated(payCents, settings);
    } catch (const plan::PlanFault& fault) {
        return StatutoryError{StatutoryProblem::PlanFault, fault.what(), settings.year};
    }
}

std::optional<std::int64_t> StatutoryRemaining(std::int64_t payCents, const StatutorySettings& settings) {
    if (FindYearPlan(settings.year) == nullptr) return std::nullopt;
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    if (settings.converted > payCents) return std::nullopt;
    const MonthPays month = PaysOf(year, payCents, settings);
    const auto assigned = Answerable(year, month.pays.insured, settings);
    if (!std::holds_alternative<OneOffAssignment>(assigned)) return std::nullopt;
    try {
        return AnswerOf(month, Deduct(year, month.pays, settings, std::get<OneOffAssignment>(assigned), false),
                        settings)
            .Remaining();
    } catch (const plan::PlanFault&) {
        return std::nullopt;
    }
}

}  // namespace quotello
