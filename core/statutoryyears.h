// SPDX-License-Identifier: GPL-3.0-or-later
// What the law fixes for one year: the wage tax plan's parameters and the
// social insurance's rates and ceilings. Each year Quotello knows is one
// entry of kStatutoryYears (statutoryyears.cpp); a new year is a new entry,
// and a new form of the plan's Vorsorgepauschale, where the ministry changes
// it, a new VorsorgeForm.
#pragma once

#include <optional>
#include <span>

#include "decimal.h"

namespace quotello {

// How the plan computes the Vorsorgepauschale.
enum class VorsorgeForm {
    // Until 2025: the pension part, and the health and care part compared
    // with a minimum of 12 % of the pay (at most 1.900 €, 3.000 € in class III).
    MinimumShare,
    // From 2026: the pension part, the health and care part, and the
    // unemployment insurance's part, the last two capped at 1.900 €
    // together (not in class VI).
    UnemploymentCap,
};

// The income tax tariff (§ 32a EStG) as the plan's UPTAB writes it:
//   X <  basicAllowance + 1:  0
//   X <  zone2:  Y = (X - basicAllowance) / 10000;  (Y * factor1 + 1400) * Y
//   X <  zone3:  Y = (X - zone2 + 1) / 10000;  (Y * factor2 + 2397) * Y + constant2
//   X <  277826: X * 0.42 - constant3
//   else:        X * 0.45 - constant4
struct Tariff {
    Decimal basicAllowance;  // GFB
    Decimal zone2;
    Decimal factor1;
    Decimal zone3;
    Decimal factor2;
    Decimal constant2;
    Decimal constant3;
    Decimal constant4;
};

struct StatutoryYear {
    int year;

    // The wage tax plan.
    Tariff tariff;
    Decimal w1Class5;             // W1STKL5
    Decimal w2Class5;             // W2STKL5
    Decimal w3Class5;             // W3STKL5
    int class5Scale;              // the scale of X in UP5_6
    Decimal solidarityExemption;  // SOLZFREI
    Decimal childAllowance;       // KFB per allowance in classes I to III
    Decimal childAllowanceIV;     // in class IV
    VorsorgeForm vorsorge;
    Decimal vorsorgeHealthRate;  // half the reduced rate, without sick pay: 0.07

    // The social insurance, each rate the employee's share, as a fraction.
    Decimal healthCareCeiling;       // a year's, in euro (BBGKVPV)
    Decimal pensionCeiling;          // a year's, in euro (BBGRV, BBGRVALV)
    Decimal healthRate;              // half the general rate: 0.073
    Decimal averageAdditionalRate;   // the whole rate, in percent: 2.9
    Decimal pensionRate;             // 0.093
    Decimal unemploymentRate;        // 0.013
    Decimal careRate;                // 0.018
    Decimal careRateSaxony;          // 0.023
    Decimal careChildlessSurcharge;  // 0.006
    Decimal careDiscountPerChild;    // 0.0025, from the 2nd to the 5th child
    Decimal minijobLimit;            // a month's, in euro
    Decimal transitionTop;           // a month's, in euro: 2000
};

// The years Quotello has plans for, oldest first.
std::span<const StatutoryYear> StatutoryYears();

// The year's entry:  2026 -> its entry;  2024 -> nullptr
const StatutoryYear* FindStatutoryYear(int year);

}  // namespace quotello
