// SPDX-License-Identifier: GPL-3.0-or-later
// The deductions the law makes from a gross salary, as the salary
// calculator's first seven deductions: wage tax, health, pension,
// unemployment and care insurance, church tax and solidarity surcharge.
//
// What is assumed: statutory health insurance; compulsory pension and
// unemployment insurance; no special payments or pensions; not 64 or older.
// The tax office's allowance and addition, and the factor of class IV, are
// settings. A gross at or below the Minijob limit is refused, since its
// deductions depend on choices not asked for here.
//
//   2026, 5.000 € a month, class I, additional rate 2,5 %, no children
//     -> Lohnsteuer 785,83, Krankenversicherung 427,50,
//        Rentenversicherung 465,00, Arbeitslosenversicherung 65,00,
//        Pflegeversicherung 120,00, Kirchensteuer 0,00,
//        Solidaritätszuschlag 0,00
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "decimal.h"
#include "numbertext.h"
#include "socialinsurance.h"
#include "statutoryyears.h"
#include "wagetax.h"

namespace quotello {

// A Land, for the church tax's rate and Saxony's care insurance.
struct Land {
    std::string_view code;      // "BY"
    std::string_view name;      // "Bayern"
    int churchTaxPercent;       // 8 or 9
    bool ownCareShare = false;  // Saxony: the employee's larger care share
};

// The sixteen Länder, in the order of their codes' usual listing
// (BW, BY, BE ... TH).
std::span<const Land> Lands();

// The Land of a two-letter code, in either case:  "by" -> Bayern;  "XY" -> nullptr
const Land* FindLand(std::string_view code);

// The year the deductions are for unless one is named: the current year
// where Quotello has its plan; otherwise the latest it has, and `planned`
// false, so that the window can say so and the command line can refuse:
//   2026 -> {2026, true};  2031 -> {2026, false}
struct DefaultYear {
    int year;
    bool planned;
};
DefaultYear DefaultStatutoryYear(int currentYear);

// What the calculation needs to know besides the gross salary.
struct StatutorySettings {
    int year = 0;
    PayPeriod period = PayPeriod::Month;
    int taxClass = 1;            // 1 to 6
    const Land* land = nullptr;  // needed with church
    bool church = false;
    Decimal childAllowances;  // in halves: 0, 0.5, 1 ...
    int children = 0;         // under 25
    bool parent = false;      // of a child of any age
    bool under23 = false;
    std::optional<Decimal> additionalRate;             // percent; the year's average where none
    Decimal allowance;                                 // the tax office's, in euro for the period
    Decimal addition;                                  // likewise
    std::optional<Decimal> factor;                     // class IV's, 0.001 to 0.999
    Levies levies;                                     // the employer's U1 and U2, in percent
    std::optional<PrivateInsurance> privateInsurance;  // none: the statutory one
};

// The settings as they are typed, each number in the locale's format; an
// empty text is the setting's default (the year: `currentYear`).
struct StatutoryTexts {
    std::string year;
    std::string period;  // "monat" or "jahr"
    std::string taxClass;
    std::string land;  // a code
    bool church = false;
    std::string childAllowances;
    std::string children;
    bool parent = false;
    bool under23 = false;
    std::string additionalRate;
    std::string allowance;      // euro for the period
    std::string addition;       // euro for the period
    std::string factor;         // empty or 1: none
    std::string levy1;          // percent
    std::string levy2;          // percent
    std::string privateHealth;  // a month's premium; empty or 0 with the care
    std::string privateCare;    // premium: statutorily insured
    bool noSubsidy = false;     // the employer pays none to the premiums
};

// Why the deductions cannot be calculated.
enum class StatutoryProblem {
    UnknownYear,        // no plan for that year
    UnknownPeriod,      // neither "monat" nor "jahr"
    TaxClass,           // not 1 to 6
    UnknownLand,        // not one of the codes
    ChurchWithoutLand,  // church tax, but no Land for its rate
    AdditionalRate,     // not 0 to 10 % with at most two decimals
    Children,           // not a whole number from 0 to 99
    ChildAllowances,    // not a multiple of 0,5 from 0 to 99
    Allowance,          // not an amount from 0 with at most two decimals
    Addition,           // likewise
    Factor,             // not 0,001 to 0,999 (or 1) with at most three decimals
    FactorWithoutClassIV,
    Levy1,  // not 0 to 10 % with at most three decimals
    Levy2,
    PrivateHealth,  // a premium that is not an amount from 0
    PrivateCare,
    PrivateCareMissing,  // a private health insurance without its care premium
    PrivateCareOnly,     // private care beside the statutory health insurance
    StatutoryOnly,       // a setting of the statutory insurance with a private one
    NoSubsidyWithoutPrivate,
    GrossNegative,
    GrossTooLarge,  // above 1.000.000.000 € for the period
    Minijob,        // at or below the Minijob limit
    NetInvalid,     // a wanted net that is not an amount above 0
    NetMinijob,     // a wanted net that a Minijob gives
    NetTooLarge,    // more than the largest gross leaves
};

struct StatutoryError {
    StatutoryProblem problem;
    std::string given;  // the text at fault, as given
    int year = 0;       // the year whose limits applied

    bool operator==(const StatutoryError&) const = default;
};

// Reads the typed settings:
//   {} with currentYear 2026  -> 2026, a month, class I, no Land ...
//   {.year = "2024"}          -> UnknownYear "2024"
//   {.taxClass = "7"}         -> TaxClass "7"
//   {.church = true}          -> ChurchWithoutLand
//   {.childAllowances = "0,3"} -> ChildAllowances "0,3"
//   {.factor = "0,95"}        -> FactorWithoutClassIV (class I)
std::variant<StatutorySettings, StatutoryError> ReadStatutorySettings(const StatutoryTexts& texts, int currentYear,
                                                                      const NumberFormat& format);

// The seven deductions in cents, in the salary calculator's order.
struct StatutoryDeductions {
    std::int64_t wageTax = 0;
    std::int64_t health = 0;
    std::int64_t pension = 0;
    std::int64_t unemployment = 0;
    std::int64_t care = 0;
    std::int64_t churchTax = 0;
    std::int64_t solidarity = 0;

    [[nodiscard]] std::array<std::int64_t, 7> InOrder() const {
        return {wageTax, health, pension, unemployment, care, churchTax, solidarity};
    }
    bool operator==(const StatutoryDeductions&) const = default;
};

// The plan's inputs for the settings and a gross in cents for the period.
plan::WageTaxPlanInput PlanInput(const StatutorySettings& settings, std::int64_t grossCents);

// The deductions for a gross in cents for the period; the settings are read.
std::variant<StatutoryDeductions, StatutoryError> CalculateStatutory(std::int64_t grossCents,
                                                                     const StatutorySettings& settings);

// The Minijob limit for a period, in cents: a gross at or below it is a
// Minijob.   2026: Month -> 60300;  Year -> 723600
std::int64_t MinijobLimitCents(const StatutoryYear& year, PayPeriod period);

// What the employer pays besides the gross, for the same gross and
// settings, in cents: its shares of the insurances and its levies.
EmployerContributions CalculateEmployer(std::int64_t grossCents, const StatutorySettings& settings);

// The largest gross for a period that the deductions are calculated for,
// in cents: 1.000.000.000 €.
inline constexpr std::int64_t kGrossLimitCents = 100'000'000'000;

// Cents as a field's text in the format:  78583 -> "785,83";  0 -> "0,00"
std::string CentsText(std::int64_t cents, const NumberFormat& format);

// One German sentence that says what is wrong and what to do, numbers
// written in the format:
//   {TaxClass, "7"} -> "Die Steuerklasse „7“ gibt es nicht: Steuerklassen sind 1 bis 6."
std::string StatutoryMessage(const StatutoryError& error, const NumberFormat& format);

}  // namespace quotello
