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

const std::array<StatutoryYear, 2> kYears{{
    {
        .year = 2025,
        .tariff = {.basicAllowance = W(12096),
                   .zone2 = W(17444),
                   .factor1 = D(93230, 2),
                   .zone3 = W(68481),
                   .factor2 = D(17664, 2),
                   .constant2 = D(101513, 2),
                   .constant3 = D(1091192, 2),
                   .constant4 = D(1924667, 2)},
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
    },
    {
        .year = 2026,
        .tariff = {.basicAllowance = W(12348),
                   .zone2 = W(17800),
                   .factor1 = D(91451, 2),
                   .zone3 = W(69879),
                   .factor2 = D(17310, 2),
                   .constant2 = D(103487, 2),
                   .constant3 = D(1113563, 2),
                   .constant4 = D(1947038, 2)},
        .w1Class5 = W(14071),
        .w2Class5 = W(34939),
        .w3Class5 = W(222260),
        .class5Scale = 0,
        .solidarityExemption = W(20350),
        .childAllowance = W(9756),
        .childAllowanceIV = W(4878),
        .vorsorge = VorsorgeForm::UnemploymentCap,
        .vorsorgeHealthRate = D(7, 2),
        .healthCareCeiling = W(69750),
        .pensionCeiling = W(101400),
        .healthRate = D(73, 3),
        .averageAdditionalRate = D(29, 1),
        .pensionRate = D(93, 3),
        .unemploymentRate = D(13, 3),
        .careRate = D(18, 3),
        .careRateSaxony = D(23, 3),
        .careChildlessSurcharge = D(6, 3),
        .careDiscountPerChild = D(25, 4),
        .minijobLimit = W(603),
        .transitionTop = W(2000),
    },
}};

}  // namespace

std::span<const StatutoryYear> StatutoryYears() {
    return kYears;
}

const StatutoryYear* FindStatutoryYear(int year) {
    const auto* found = std::ranges::find(kYears, year, &StatutoryYear::year);
    return found == kYears.end() ? nullptr : &*found;
}

}  // namespace quotello
