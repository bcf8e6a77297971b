// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/oneoff.h"

#include <algorithm>

namespace quotello {

namespace {

// What of the payment the rooms of `months` months take, in each insurance.
OneOffCounted Counted(const StatutoryYear& year, int months, std::int64_t regular, std::int64_t paid) {
    return {.paid = paid,
            .health = std::min(paid, OneOffRoom(year.healthCeiling, months, regular)),
            .pension = std::min(paid, OneOffRoom(year.pensionCeiling, months, regular)),
            .care = std::min(paid, OneOffRoom(year.careCeiling, months, regular))};
}

// Whether the health insurance's room decides: for a member by compulsion,
// up to the compulsory insurance's limit (a trainee always), or where it is
// the one insurance through the job.
bool HealthDecides(const StatutoryYear& year, std::int64_t regular, const StatutorySettings& settings) {
    const Coverage coverage = CoverageOf(settings);
    if (!coverage.health || settings.privateInsurance) return false;
    if (!coverage.pension && !coverage.unemployment) return true;
    if (settings.employment == Employment::Trainee) return true;
    const Decimal yearPay = Decimal::Whole(regular * 12);
    return !(year.compulsoryHealthLimit * Decimal::Whole(100) < yearPay);
}

// Whether anything of a payment could belong to the year before: a
// contribution to a statutory insurance or the insolvency levy. A civil
// servant bears neither, and the March clause has nothing to assign.
bool Assignable(const StatutorySettings& settings) {
    const Coverage coverage = CoverageOf(settings);
    return (coverage.health && !settings.privateInsurance) || coverage.pension || coverage.unemployment ||
           coverage.employerLevies;
}

}  // namespace

std::variant<OneOffAssignment, StatutoryError> AssignOneOff(const StatutoryYear& year, std::int64_t regular,
                                                            const StatutorySettings& settings) {
    OneOffAssignment a;
    if (settings.oneOff <= 0) return a;
    const int months = settings.paidMonth - settings.startMonth.value_or(1) + 1;
    a.month = Counted(year, months, regular, settings.oneOff);
    const bool march = settings.paidMonth <= 3 && !settings.startMonth && Assignable(settings);
    const std::int64_t taken = HealthDecides(year, regular, settings) ? a.month.health : a.month.pension;
    if (!march || taken >= settings.oneOff) return a;
    a.before = FindStatutoryYear(settings.year - 1);
    if (a.before == nullptr) return StatutoryError{StatutoryProblem::PreviousYearUnknown, "", settings.year};
    a.december = Counted(*a.before, 12, regular, settings.oneOff);
    a.month = {};
    return a;
}

}  // namespace quotello
