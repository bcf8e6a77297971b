// SPDX-License-Identifier: GPL-3.0-or-later
// Sources: the Federal Ministry of Finance's Programmablaufpläne for the wage
// tax 2025 and 2026; the Sozialversicherungsrechengrößenverordnung 2025 and
// 2026; the average additional rate of the health insurance as announced
// for each year; SGB XI § 55 for the care insurance.
#include "statutoryyears.h"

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
    // Basic allowance, the ends of the zones, the zones' factors and constants.
    .tariff = {W(12096), W(17444), D(93230, 2), W(68481), D(17664, 2), D(101513, 2), D(1091192, 2), D(1924667, 2)},
    .w1Class5 = W(13785),
    .w2Class5 = W(34240),
    .w3Class5 = W(222260),
    .class5Scale = 2,
    .solidarityExemption = W(19950),
    .childAllowance = W(9600),
    .childAllowanceIV = W(4800),
    .vorsorge = VorsorgeForm::MinimumShare,
    .vorsorgeHealthRate = D(7, 2),
    .healthCareCeiling = W(66150),
    .pensionCeiling = W(96600),
    .healthRate = D(73, 3),
    .averageAdditionalRate = D(25, 1),
    .pensionRate = D(93, 3),
    .unemploymentRate = D(13, 3),
    .careRate = D(18, 3),
    .careRateSaxony = D(23, 3),
    .careChildlessSurcharge = D(6, 3),
    .careDiscountPerChild = D(25, 4),
    .minijobLimit = W(556),
    .transitionTop = W(2000),
};

// A year is the one before it with what changed; the rates of the
// insurances stayed as they were.
constexpr StatutoryYear Year2026() {
    StatutoryYear y = k2025;
    y.year = 2026;
    y.tariff = {W(12348), W(17800), D(91451, 2), W(69879), D(17310, 2), D(103487, 2), D(1113563, 2), D(1947038, 2)};
    y.w1Class5 = W(14071);
    y.w2Class5 = W(34939);
    y.class5Scale = 0;
    y.solidarityExemption = W(20350);
    y.childAllowance = W(9756);
    y.childAllowanceIV = W(4878);
    y.vorsorge = VorsorgeForm::UnemploymentCap;
    y.healthCareCeiling = W(69750);
    y.pensionCeiling = W(101400);
    y.averageAdditionalRate = D(29, 1);
    y.minijobLimit = W(603);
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

}  // namespace quotello
