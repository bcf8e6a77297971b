// SPDX-License-Identifier: GPL-3.0-or-later
// Sources: the Sozialversicherungsrechengrößenverordnung 2025 and 2026; the
// average additional rate of the health insurance as announced for each
// year; SGB IV § 20 Abs. 2a for the factor F; SGB XI §§ 55, 58 for the care
// insurance; SGB III § 360 and the rate set for each year for the insolvency
// levy; SGB IV § 20 Abs. 3 S. 1 Nr. 1 for the trainees' low-pay limit; SGB V § 6
// Abs. 6 and the Rechengrößenverordnung for the compulsory insurance's limit.
#include "statutory/years.h"

#include <algorithm>
#include <array>

namespace quotello {

namespace {

constexpr Decimal D(Int128 unscaled, int scale) {
    return {unscaled, scale};
}
constexpr Decimal W(std::int64_t value) {
    return Decimal::Whole(value);
}

constexpr StatutoryYear k2025{
    .year = 2025,
    .healthCareCeiling = W(66150),
    .compulsoryHealthLimit = W(73800),
    .pensionCeiling = W(96600),
    .healthRate = D(73, 3),
    .averageAdditionalRate = D(25, 1),
    .pensionRate = D(93, 3),
    .unemploymentRate = D(13, 3),
    .careRate = D(18, 3),
    .careRateSaxony = D(23, 3),
    .careChildlessSurcharge = D(6, 3),
    .careDiscountPerChild = D(25, 4),
    .employerCareRate = D(18, 3),
    .employerCareRateSaxony = D(13, 3),
    .insolvencyRate = D(15, 4),
    .minijobLimit = W(556),
    .transitionTop = W(2000),
    .transitionFactor = D(6683, 4),
    .traineeLowPayLimit = W(325),
};

// A year is the one before it with what changed; the rates of the
// insurances stayed as they were.
constexpr StatutoryYear Year2026() {
    StatutoryYear y = k2025;
    y.year = 2026;
    y.healthCareCeiling = W(69750);
    y.compulsoryHealthLimit = W(77400);
    y.pensionCeiling = W(101400);
    y.averageAdditionalRate = D(29, 1);
    y.minijobLimit = W(603);
    y.transitionFactor = D(6619, 4);
    return y;
}

constexpr std::array<StatutoryYear, 2> kYears{k2025, Year2026()};

}  // namespace

std::span<const StatutoryYear> StatutoryYears() {
    return kYears;
}

const StatutoryYear* FindStatutoryYear(int year) {
    const auto* found = std::ranges::find(kYears, year, &StatutoryYear::year);
    return found == kYears.end() ? nullptr : &*found;
}

std::int64_t MinijobLimitCents(const StatutoryYear& year, PayPeriod period) {
    return ForPeriod((year.minijobLimit * Decimal::Whole(100)).WholeValue(), period);
}

}  // namespace quotello
