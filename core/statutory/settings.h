// SPDX-License-Identifier: GPL-3.0-or-later
// What the statutory deductions need to know besides the gross salary: the
// settings as they are typed, as they are read (readsettings.h), and why
// one is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "decimal.h"
#include "numbertext.h"
#include "statutory/contributions.h"
#include "statutory/lands.h"
#include "statutory/years.h"

namespace quotello {

// The year the deductions are for unless one is named: the current year
// where Quotello has its plan; otherwise the latest it has, and `planned`
// false, so that the window can say so and the command line can refuse:
//   2026 -> {2026, true};  2031 -> {2026, false}
struct DefaultYear {
    int year;
    bool planned;
};
DefaultYear DefaultStatutoryYear(int currentYear);

// The current year: the clock's, unless QUOTELLO_TODAY (YYYY-MM-DD) pins
// the day, as the tests do, so that none reads the calendar:
//   ("2026-03-15", 2027) -> 2026;  (nullptr, 2027) -> 2027;  ("soon", 2027) -> 2027
int CurrentYear(const char* pinnedToday, int clockYear);
inline constexpr const char* kPinnedTodayVariable = "QUOTELLO_TODAY";

// Whether Quotello finds a folder for the year:  2026 -> true;  2024 -> false
bool Planned(int year);

// The largest gross for a period that the deductions are calculated for,
// in cents: 1.000.000.000 €. Amounts of the settings go as far.
inline constexpr std::int64_t kGrossLimitCents = 100'000'000'000;

// The kind of employment, in the order of its setting's words
// ("angestellt|azubi|werkstudent|beamter"):
//  - Regular: insured in each insurance, unless the settings say otherwise;
//  - Trainee (SGB IV § 20 Abs. 2a and 3): no transition range and never a
//    Minijob; up to the low-pay limit the employer bears every contribution;
//  - WorkingStudent (SGB V § 6 Abs. 1 Nr. 3, SGB XI § 20 Abs. 1, SGB III
//    § 27 Abs. 4): only the pension insurance, through the job;
//  - CivilServant: no social insurance, privately insured without subsidy
//    (the state's Beihilfe takes its place), never a Minijob.
enum class Employment { Regular, Trainee, WorkingStudent, CivilServant };

// The settings as read.
struct StatutorySettings {
    int year = 0;
    PayPeriod period = PayPeriod::Month;
    Employment employment = Employment::Regular;
    bool pensionInsured = true;       // a regular employee's; the others' follow from the kind
    bool unemploymentInsured = true;  // likewise
    int taxClass = 1;                 // 1 to 6
    const Land* land = nullptr;       // needed with church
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
    std::int64_t oneOff = 0;                           // a one-off payment with a month's pay, in cents
    int paidMonth = 12;                                // the month it is paid in, 1 to 12
    std::optional<int> startMonth;                     // the month the job began this year; none: before
    std::int64_t severance = 0;                 // a severance for the loss of the job, paid in that month, in cents
    std::int64_t earlierPay = 0;                // what earlier employers paid this year, in cents
    std::int64_t carPrice = 0;                  // a company car's gross list price, in cents; 0: none
    int carKilometres = 0;                      // from home to the first place of work
    Decimal carShare = Decimal::Whole(1);       // of the list price taxed: 1, 0.5 or 0.25
    std::int64_t carPayment = 0;                // what the employee pays for its use each month, in cents
    std::int64_t converted = 0;                 // pay converted into a company pension, for the period, in cents
    std::optional<Decimal> pensionSubsidyRate;  // the employer's subsidy on it, percent; the law's where none
    std::optional<Decimal> previousRate;        // the additional rate of December the year before, in percent;
                                                // that year's average where none
};

// The care insurance's facts of the settings.
CareInsurance CareOf(const StatutorySettings& settings);

// What the job is insured in and how, by the kind of employment:
//   Regular -> every insurance;  WorkingStudent -> the pension insurance alone
Coverage CoverageOf(const StatutorySettings& settings);

// The settings as they are typed, each number in the locale's format; an
// empty text is the setting's default (the year: the current one).
struct StatutoryTexts {
    std::string year;
    std::string period;      // "monat" or "jahr"
    std::string employment;  // "angestellt", "azubi", "werkstudent" or "beamter"
    std::string taxClass;
    std::string land;  // a code
    bool church = false;
    std::string childAllowances;
    std::string children;
    bool parent = false;
    bool under23 = false;
    std::string additionalRate;
    bool noPension = false;       // not in the statutory pension insurance
    bool noUnemployment = false;  // not in the unemployment insurance
    std::string allowance;        // euro for the period
    std::string addition;         // euro for the period
    std::string factor;           // empty or 1: none
    std::string levy1;            // percent
    std::string levy2;            // percent
    std::string privateHealth;    // a month's premium; empty or 0 with the care
    std::string privateCare;      // premium: statutorily insured
    bool noSubsidy = false;       // the employer pays none to the premiums
    std::string oneOff;           // euro, paid with the month's pay
    std::string paidMonth;        // 1 to 12: the month it is paid in
    std::string startMonth;       // 1 to 12: the month the job began, this year; 0: before
    std::string previousRate;     // percent: December of the year before's additional rate
    std::string severance;        // euro, paid with the month's pay
    std::string earlierPay;       // euro: earlier employers' pay this year
    std::string carPrice;         // euro: a company car's gross list price
    std::string carKilometres;    // whole kilometres
    std::string carShare;         // 1, 0,5 or 0,25
    std::string carPayment;       // euro a month
    std::string converted;        // euro for the period, into a company pension
    std::string pensionSubsidy;   // percent of it, the employer's subsidy

    bool operator==(const StatutoryTexts&) const = default;
};

// Why the deductions cannot be calculated.
enum class StatutoryProblem {
    UnknownYear,                 // no folder for that year
    YearUnreadable,              // a year's folder that does not read; `given` says why
    PlanFault,                   // a plan that faults as it runs; `given` says how
    UnknownPeriod,               // neither "monat" nor "jahr"
    UnknownEmployment,           // not one of the kinds of employment
    NotForEmployment,            // a setting given that the kind of employment has no place for
    CivilServantWithoutPrivate,  // a civil servant without private premiums
    TaxClass,                    // not 1 to 6
    UnknownLand,                 // not one of the codes
    ChurchWithoutLand,           // church tax, but no Land for its rate
    AdditionalRate,              // not 0 to 10 % with at most two decimals
    Children,                    // not a whole number from 0 to 99
    ChildAllowances,             // not a multiple of 0,5 from 0 to 99
    Allowance,                   // not an amount from 0 with at most two decimals
    Addition,                    // likewise
    Factor,                      // not 0,001 to 0,999 (or 1) with at most three decimals
    FactorWithoutClassIV,
    Levy1,  // not 0 to 10 % with at most three decimals
    Levy2,
    PrivateHealth,  // a premium that is not an amount from 0
    PrivateCare,
    PrivateCareMissing,  // a private health insurance without its care premium
    PrivateCareOnly,     // private care beside the statutory health insurance
    StatutoryOnly,       // a setting of the statutory insurance with a private one
    NoSubsidyWithoutPrivate,
    OneOff,                     // a one-off payment that is not an amount from 0
    PaidMonth,                  // not a month from 1 to 12
    StartMonth,                 // not a month from 0 to 12
    OneOffMonthsWithoutOne,     // a month of payment or of the job's start, but no payment
    OneOffYearly,               // a one-off payment with a year's gross
    OneOffWithNet,              // a one-off payment with a wanted net
    PaidBeforeStart,            // paid in a month before the job began
    PreviousYearUnknown,        // the payment belongs to a year before the ones Quotello knows
    PreviousRate,               // December of the year before's rate: not 0 to 10 % with at most two decimals
    PreviousRateWithoutOneOff,  // that rate, but no payment
    Severance,                  // a severance that is not an amount from 0
    SeveranceYearly,            // a severance with a year's gross
    SeveranceWithNet,           // a severance with a wanted net
    EarlierPay,                 // earlier employers' pay that is not an amount from 0
    EarlierPayWithoutStart,     // earlier pay, but no job begun this year with a payment or severance
    CarPrice,                   // a list price that is not an amount from 0
    CarKilometres,              // not a whole number from 0 to 999
    CarShare,                   // not 1, 0,5 or 0,25
    CarPayment,                 // not an amount from 0
    CarWithoutOne,              // the car's kilometres, share or payment, but no car
    Converted,                  // converted pay that is not an amount from 0
    ConvertedTooLarge,          // more converted than the pay
    PensionSubsidy,             // not a percentage from 0 to 100
    PensionSubsidyWithoutOne,   // a subsidy, but no converted pay
    GrossNegative,
    GrossZero,
    GrossCents,     // more than two decimals
    GrossTooLarge,  // above 1.000.000.000 € for the period
    Minijob,        // at or below the Minijob limit
    NetInvalid,     // a wanted net that is not an amount above 0
    NetMinijob,     // a wanted net that a Minijob gives
    NetTooLarge,    // more than the largest gross leaves
};

struct StatutoryError {
    StatutoryProblem problem;
    std::string given;  // the text at fault, as given; for NotForEmployment, the setting's option
    int year = 0;       // the year whose limits applied
    Employment employment = Employment::Regular;  // for NotForEmployment
    std::int64_t cents = 0;                       // for Minijob: the gross as read,
    PayPeriod period = PayPeriod::Month;          // for its period

    bool operator==(const StatutoryError&) const = default;
};

}  // namespace quotello
