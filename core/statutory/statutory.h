// SPDX-License-Identifier: GPL-3.0-or-later
// The deductions the law makes from a gross salary, and what the employer
// pays besides: the entry point of the statutory calculation. One answer
// for a gross and its settings holds the salary calculator's first seven
// deductions (wage tax, health, pension, unemployment and care insurance,
// church tax, solidarity surcharge), the employer's shares and levies, and
// what remains; the command line, its tables, the dialog's figures,
// "Einsetzen" and the search for a gross all read it.
//
// A one-off payment is paid with the month's regular pay: the answer is
// that month's, its gross the regular pay with the payment, each deduction
// the month's whole (oneoff.h for its contributions).
//
// What is assumed: no pensions; not 64 or older. A
// gross at or below the Minijob limit is refused, since its deductions
// depend on choices not asked for here; a trainee's or a civil servant's
// job is never a Minijob.
//
//   2026, 5.000 € a month, class I, additional rate 2,5 %, no children
//     -> Lohnsteuer 785,83, Krankenversicherung 427,50,
//        Rentenversicherung 465,00, Arbeitslosenversicherung 65,00,
//        Pflegeversicherung 120,00, Kirchensteuer 0,00,
//        Solidaritätszuschlag 0,00; remaining 3.136,67
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "statutory/contributions.h"
#include "statutory/settings.h"

namespace quotello {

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
    // All seven together.
    [[nodiscard]] std::int64_t Total() const {
        return wageTax + health + pension + unemployment + care + churchTax + solidarity;
    }
    bool operator==(const StatutoryDeductions&) const = default;
};

// The law's answer for a gross in cents for the period.
struct StatutoryAnswer {
    std::int64_t gross = 0;  // with a one-off payment
    StatutoryDeductions deductions;
    EmployerContributions employer;  // for a private insurance, its subsidy
    std::int64_t oneOff = 0;         // the one-off payment in the gross
    std::int64_t oneOffTaken = 0;    // what the payment adds to the deductions
    // Where the payment belongs to December of the year before (the March
    // clause), that year, and the additional rate its health contribution
    // is taken at there, where it bears one.
    int yearBefore = 0;
    std::optional<Decimal> rateBefore = std::nullopt;
    std::int64_t severance = 0;       // a severance in the gross
    std::int64_t severanceTaken = 0;  // what it adds to the deductions, on top of a payment's
    std::int64_t benefit = 0;         // a company car's benefit in the gross, not paid out
    std::int64_t converted = 0;       // pay converted into a company pension, not paid out
    std::int64_t pensionSubsidy = 0;  // the employer's subsidy on it, in the gross, paid into the pension

    // The regular pay, without the payment, the severance and the benefit.
    [[nodiscard]] std::int64_t Regular() const { return gross - oneOff - severance - benefit - pensionSubsidy; }
    // What goes into "Sonstiges" besides what is typed there, not paid out
    // in money: the car's benefit, the converted pay and its subsidy.
    [[nodiscard]] std::int64_t NotPaidOut() const { return benefit + converted + pensionSubsidy; }
    // What remains of the payment: it less what it adds to the deductions.
    [[nodiscard]] std::int64_t OneOffKept() const { return oneOff - oneOffTaken; }
    // What remains of the severance, likewise.
    [[nodiscard]] std::int64_t SeveranceKept() const { return severance - severanceTaken; }

    // What is paid out: the gross less the seven deductions and what is
    // not paid out in money.
    [[nodiscard]] std::int64_t Remaining() const;
    // The gross with all the employer pays besides.
    [[nodiscard]] std::int64_t EmployerTotal() const;
};

// The answer for the regular pay in cents for the period (a company car's
// benefit comes on top of it) and the settings as read; a Minijob is
// refused, and a one-off payment that belongs to a year before the ones
// Quotello knows.
std::variant<StatutoryAnswer, StatutoryError> CalculateStatutory(std::int64_t payCents,
                                                                 const StatutorySettings& settings);

// A company car's benefit for the period, in cents (§ 8 Abs. 2 S. 2 to 5
// EStG, § 6 Abs. 1 Nr. 4 S. 2): the gross list price rounded down to full
// hundred euros, its share (1, or 0,5 or 0,25 for the electric cars and
// hybrids the law names), 1 % of it a month and 0,03 % a kilometre to the
// first place of work, less what the employee pays, never below 0; pay
// for the tax and the contributions (§ 14 SGB IV, § 3 SvEV), not paid out.
//   45.000 €, 18 km -> 450 + 243 = 693,00;  the quarter -> 112,50 + 60,75 = 173,25
//   45.678 €, 1 km, the quarter -> 114,00 + 3,42 = 117,42
std::int64_t CarBenefit(const StatutorySettings& settings);

// Whether a gross is a Minijob's, not calculated: at or below the limit,
// unless the kind of employment has none.
bool Minijob(const StatutoryYear& year, std::int64_t grossCents, const StatutorySettings& settings);

// What the answer's Remaining() is, without the employer's side, for the
// search for a gross; nothing where there is no answer.
std::optional<std::int64_t> StatutoryRemaining(std::int64_t payCents, const StatutorySettings& settings);

}  // namespace quotello
