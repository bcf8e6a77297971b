// SPDX-License-Identifier: GPL-3.0-or-later
// A one-off payment's contributions, worked out by hand from the law: the
// pro-rata ceiling's room (SGB IV § 23a), the March clause with the year
// before's figures, the transition range and a trainee's low pay with the
// payment, U1 and U2 left out of it (AAG § 7 Abs. 2). Each row is the
// month's whole, employee's and employer's, the employer paying U1 1,6 %
// and U2 0,44 %. The payment's wage tax is the plan's, whose cases run
// through the settings in statutory_test.cpp.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "rowtag.h"
#include "statutory/answerrows.h"
#include "statutory/readsettings.h"
#include "statutory/refusals.h"
#include "statutory/salarystatutory.h"
#include "statutory/statutory.h"
#include "testformats.h"

namespace quotello {
namespace {

using formats::kGerman;

struct PaymentRow {
    const char* tag;
    int year;
    std::int64_t regular;  // a month's, in cents
    std::int64_t oneOff;
    int paidMonth;
    std::optional<int> startMonth;
    void (*change)(StatutorySettings&);
    Contributions employee;
    EmployerContributions employer;
};

void Childless(StatutorySettings& /*s*/) {}
void InSaxony(StatutorySettings& s) {
    s.land = FindLand("SN");
}
void Trainee(StatutorySettings& s) {
    s.employment = Employment::Trainee;
}
void CivilServant(StatutorySettings& s) {
    s.employment = Employment::CivilServant;
    s.privateInsurance = PrivateInsurance{.health = 30000, .care = 4000, .subsidy = false};
}

class OneOffContributions : public testing::TestWithParam<PaymentRow> {};

TEST_P(OneOffContributions, FollowTheLaw) {
    const PaymentRow& r = GetParam();
    StatutorySettings s;
    s.year = r.year;
    s.levies = {Decimal(16, 1), Decimal(44, 2)};
    s.oneOff = r.oneOff;
    s.paidMonth = r.paidMonth;
    s.startMonth = r.startMonth;
    r.change(s);
    const auto answer = CalculateStatutory(r.regular, s);
    ASSERT_TRUE(std::holds_alternative<StatutoryAnswer>(answer));
    const StatutoryAnswer& a = std::get<StatutoryAnswer>(answer);
    EXPECT_EQ(a.gross, r.regular + r.oneOff);
    EXPECT_EQ((Contributions{a.deductions.health, a.deductions.pension, a.deductions.unemployment, a.deductions.care}),
              r.employee);
    EXPECT_EQ(a.employer, r.employer);
}

// Rows as the law's figures are laid out, one to a line or two.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, OneOffContributions,
    testing::Values(
        // December, room enough: 8.000 € x 8,75 %, 9,3 %, 1,3 %, 2,4 % (childless);
        // the employer's care 1,8 %, the insolvency levy 0,15 % of 8.000 €,
        // U1 and U2 of the 4.000 € alone.
        PaymentRow{"december_within_the_room", 2026, 400000, 400000, 12, std::nullopt, Childless,
                   {70000, 74400, 10400, 19200}, {70000, 74400, 10400, 14400, 1200, 6400, 1760}},
        PaymentRow{"december_2025", 2025, 400000, 400000, 12, std::nullopt, Childless,
                   {68400, 74400, 10400, 19200}, {68400, 74400, 10400, 14400, 1200, 6400, 1760}},
        // Health's room 12 x (5.812,50 - 5.500) = 3.750: 9.250 € x 8,75 % =
        // 809,375; the pension's 12 x 2.950 takes all 10.000: 15.500 €.
        PaymentRow{"december_above_the_health_room", 2026, 550000, 1000000, 12, std::nullopt, Childless,
                   {80938, 144150, 20150, 22200}, {80938, 144150, 20150, 16650, 2325, 8800, 2420}},
        // 6.000 € a month leave health no room: its month's ceiling, 5.812,50 €.
        PaymentRow{"regular_above_the_health_ceiling", 2026, 600000, 500000, 12, std::nullopt, Childless,
                   {50859, 102300, 14300, 13950}, {50859, 102300, 14300, 10463, 1650, 9600, 2640}},
        // Begun in November: two months' room, 2 x 1.812,50 = 3.625 € for
        // health, 7.625 € x 8,75 % = 667,1875; the pension's 8.900 € take all.
        PaymentRow{"begun_in_november", 2026, 400000, 400000, 12, 11, Childless,
                   {66719, 74400, 10400, 18300}, {66719, 74400, 10400, 13725, 1200, 6400, 1760}},
        // February: 2 x 2.812,50 = 5.625 € of room take 2.000 €, in 2026.
        PaymentRow{"february_within_the_room", 2026, 300000, 200000, 2, std::nullopt, Childless,
                   {43750, 46500, 6500, 12000}, {43750, 46500, 6500, 9000, 750, 4800, 1320}},
        // February: 3.625 € of room do not take 4.000 €: all of them belong
        // to December 2025, at its 8,55 % (2,5 % additional rate): health
        // 350,00 + 342,00; the rest as 2026's.
        PaymentRow{"february_march_clause", 2026, 400000, 400000, 2, std::nullopt, Childless,
                   {69200, 74400, 10400, 19200}, {69200, 74400, 10400, 14400, 1200, 6400, 1760}},
        // Begun in January, no year before: health counts 3.625 € of it in February.
        PaymentRow{"february_begun_in_january", 2026, 400000, 400000, 2, 1, Childless,
                   {66719, 74400, 10400, 18300}, {66719, 74400, 10400, 13725, 1200, 6400, 1760}},
        // 10.000 € in March over 5.000 € a month: 3 x 812,50 € of room, so
        // December 2025, whose health room 12 x 512,50 = 6.150 € takes part:
        // 437,50 + (953,33 - 427,50); pension 465 + 930.
        PaymentRow{"march_clause_beyond_the_year_befores_room", 2026, 500000, 1000000, 3, std::nullopt, Childless,
                   {96333, 139500, 19500, 26760}, {96333, 139500, 19500, 20070, 2250, 8000, 2200}},
        // In April no more: health counts 4 x 812,50 = 3.250 € of it in 2026.
        PaymentRow{"april_no_march_clause", 2026, 500000, 1000000, 4, std::nullopt, Childless,
                   {72188, 139500, 19500, 19800}, {72188, 139500, 19500, 14850, 2250, 8000, 2200}},
        // 6.400 € a month, 76.800 € a year: compulsorily insured up to
        // 77.400 €, so health's room (none) decides, and 3.000 € in
        // February belong to December 2025 (pension room 19.800 €).
        PaymentRow{"compulsory_member_health_decides", 2026, 640000, 300000, 2, std::nullopt, Childless,
                   {50859, 87420, 12220, 13950}, {50859, 87420, 12220, 10463, 1410, 10240, 2816}},
        // 6.500 € a month, 78.000 € a year: a voluntary member, so the
        // pension's room, 2 x 1.950 €, decides, and takes them in 2026.
        PaymentRow{"voluntary_member_pension_decides", 2026, 650000, 300000, 2, std::nullopt, Childless,
                   {50859, 88350, 12350, 13950}, {50859, 88350, 12350, 10463, 1425, 10400, 2860}},
        // Saxony: the employee's care 2,3 % + 0,6 %, the employer's 1,3 %.
        PaymentRow{"saxony", 2026, 400000, 400000, 12, std::nullopt, InSaxony,
                   {70000, 74400, 10400, 23200}, {70000, 74400, 10400, 10400, 1200, 6400, 1760}},
        // 1.000 € with 500 €: the month's 1.500 € lie in the transition
        // range, reduced base 2000 / 1397 x 897 = 1.284,18 €, total base
        // 1.427,03 €; the employer's share the whole less the employee's,
        // the insolvency levy 0,15 % of that total base, 2,14; U1 and U2 of
        // the regular 1.000 €'s total base, 854,06 €: 13,67 and 3,76
        // (the joint circular on the transition range, 4.3.8 and 4.3.9).
        PaymentRow{"transition_range_with_it", 2026, 100000, 50000, 12, std::nullopt, Childless,
                   {11237, 11943, 1669, 3168}, {13736, 14600, 2041, 2825, 214, 1367, 376}},
        // With 1.500 € the month's 2.500 € lie above it: the general rules.
        PaymentRow{"transition_range_left", 2026, 100000, 150000, 12, std::nullopt, Childless,
                   {21875, 23250, 3250, 6000}, {21875, 23250, 3250, 4500, 375, 1600, 440}},
        // A trainee at 300 € with 200 €: the employer bears the whole of
        // 325 € (17,5 %, 18,6 %, 2,6 %, 4,2 %), the halves apply to 175 €.
        PaymentRow{"trainee_above_the_low_pay_limit", 2026, 30000, 20000, 12, std::nullopt, Trainee,
                   {1531, 1628, 228, 420}, {7219, 7673, 1073, 1680, 75, 480, 132}},
        // Paid in April, the month the job began: one month's room, 1.812,50 €
        // for health, (4.000 + 1.812,50) x 8,75 % = 508,59375, care 2,4 % and
        // 1,8 % of 5.812,50 €; the pension's 4.450 € take all 4.000.
        PaymentRow{"paid_in_the_month_the_job_began", 2026, 400000, 400000, 4, 4, Childless,
                   {50859, 74400, 10400, 13950}, {50859, 74400, 10400, 10463, 1200, 6400, 1760}},
        // A civil servant bears no contribution and no levy, so the March
        // clause has nothing to give to the year before, 2024 in February
        // 2025 included: the premiums in full, nothing of the employer's.
        PaymentRow{"civil_servant_february", 2026, 600000, 1000000, 2, std::nullopt, CivilServant,
                   {30000, 0, 0, 4000}, {}},
        PaymentRow{"civil_servant_february_2025", 2025, 600000, 1000000, 2, std::nullopt, CivilServant,
                   {30000, 0, 0, 4000}, {}},
        // 200 € with 100 €: 300 € in all, the employer's alone.
        PaymentRow{"trainee_within_the_low_pay_limit", 2026, 20000, 10000, 12, std::nullopt, Trainee,
                   {}, {5250, 5580, 780, 1260, 45, 320, 88}}),
    RowTag);
// clang-format on

// What remains of the payment: it less what it adds to the deductions.
// 4.000 € in December over 4.000 € a month, 2026, class I: contributions
// 21,75 % of 4.000 = 870,00; the wage tax 1.520,50 against the month's own
// 524,50, 996,00 on the payment; 2.134,00 remain, 53,35 %.
TEST(OneOff, WhatRemainsOfIt) {
    StatutoryTexts t;
    t.year = "2026";
    t.oneOff = "4.000";
    const auto pay = StatutoryFor("4000", t, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutoryPay>(pay));
    const StatutoryAnswer& a = std::get<StatutoryPay>(pay).answer;
    EXPECT_EQ(a.deductions.wageTax, 152050);
    EXPECT_EQ(a.OneOffKept(), 213400);
    const AnswerAsked asked{.raise = std::nullopt, .oneOff = true};
    const auto shown = ShowAnswer(std::get<StatutoryPay>(pay), "0,00", asked, kGerman);
    EXPECT_EQ(AnswerLines(std::get<ShownAnswer>(shown), asked, kGerman).back().cells,
              (std::vector<std::string>{"Von der Einmalzahlung bleiben:", "2134,00", "Euro", "53,35", "%"}));
    // "Einsetzen" puts the month's gross with the payment in the panel.
    EXPECT_EQ(StatutoryFieldTexts(std::get<StatutoryPay>(pay), "0,00", kGerman)[0], "8000,00");
}

// The year before must be known for the March clause; the payment in
// April belongs to its own year.
TEST(OneOff, TheYearBeforeMustBeKnown) {
    StatutoryTexts t;
    t.year = "2025";
    t.oneOff = "4000";
    t.paidMonth = "2";
    const auto february = StatutoryFor("4000", t, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutoryRefusal>(february));
    EXPECT_EQ(std::get<StatutoryRefusal>(february).error->problem, StatutoryProblem::PreviousYearUnknown);
    EXPECT_NE(std::get<StatutoryRefusal>(february).message.find("Dezember 2024"), std::string::npos);
    t.paidMonth = "4";
    EXPECT_TRUE(std::holds_alternative<StatutoryPay>(StatutoryFor("4000", t, 2026, kGerman)));
}

// No net is searched with a payment: what remains of it depends on the
// gross it is paid with.
TEST(OneOff, NotWithAWantedNet) {
    StatutoryTexts t;
    t.year = "2026";
    t.oneOff = "1000";
    const auto pay = GrossForNet("2500", t, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutoryRefusal>(pay));
    EXPECT_EQ(std::get<StatutoryRefusal>(pay).setting, StatutoryProblem::OneOffWithNet);
}

// A severance for the loss of the job bears no contributions and no
// levies (the Federal Social Court's settled case law: it is no pay for
// work done), only wage tax: the month's contributions are its regular
// pay's alone, 4.500 € in June 2026, U1 1,6 %; with a bonus beside it, the
// bonus's as they are without the severance.
TEST(OneOff, ASeveranceBearsNoContributions) {
    StatutorySettings s;
    s.year = 2026;
    s.levies = {Decimal(16, 1), Decimal(0, 0)};
    s.paidMonth = 6;
    const StatutoryAnswer plain = std::get<StatutoryAnswer>(CalculateStatutory(450000, s));
    s.severance = 2000000;
    const StatutoryAnswer severed = std::get<StatutoryAnswer>(CalculateStatutory(450000, s));
    EXPECT_EQ(severed.gross, 2450000);
    EXPECT_EQ(severed.employer, plain.employer);
    EXPECT_EQ((Contributions{severed.deductions.health, severed.deductions.pension, severed.deductions.unemployment,
                             severed.deductions.care}),
              (Contributions{39375, 41850, 5850, 10800}));
    EXPECT_GT(severed.deductions.wageTax, plain.deductions.wageTax);
    EXPECT_EQ(severed.SeveranceKept(), 2000000 - (severed.deductions.wageTax - plain.deductions.wageTax));
    // Beside a bonus of 3.000 €, what remains of the bonus is as without the severance.
    s.oneOff = 300000;
    const StatutoryAnswer both = std::get<StatutoryAnswer>(CalculateStatutory(450000, s));
    s.severance = 0;
    const StatutoryAnswer bonus = std::get<StatutoryAnswer>(CalculateStatutory(450000, s));
    EXPECT_EQ(both.OneOffKept(), bonus.OneOffKept());
    EXPECT_EQ(both.employer, bonus.employer);
}

// A company car's benefit, from the list price rounded down to full
// hundred euros: 1 % a month and 0,03 % a kilometre of its share, less the
// employee's payment, never below 0; a year's, twelve months'.
struct CarRow {
    const char* tag;
    std::int64_t price;  // cents
    int kilometres;
    Decimal share;
    std::int64_t payment;
    PayPeriod period;
    std::int64_t benefit;
};

class CarBenefits : public testing::TestWithParam<CarRow> {};

TEST_P(CarBenefits, AsTheLawHasIt) {
    const CarRow& r = GetParam();
    StatutorySettings s;
    s.year = 2026;
    s.period = r.period;
    s.carPrice = r.price;
    s.carKilometres = r.kilometres;
    s.carShare = r.share;
    s.carPayment = r.payment;
    EXPECT_EQ(CarBenefit(s), r.benefit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, CarBenefits,
    testing::Values(
        // 45.000 € x 1 % = 450,00 and x 0,03 % x 18 = 243,00.
        CarRow{"combustion_18_km", 4500000, 18, Decimal::Whole(1), 0, PayPeriod::Month, 69300},
        // The half: 22.500 € -> 225,00 + 121,50; the quarter: 11.250 € -> 112,50 + 60,75.
        CarRow{"hybrid_half", 4500000, 18, Decimal(5, 1), 0, PayPeriod::Month, 34650},
        CarRow{"electric_quarter", 4500000, 18, Decimal(25, 2), 0, PayPeriod::Month, 17325},
        // 45.678 € count as 45.600 €: the quarter 11.400 € -> 114,00 + 3,42.
        CarRow{"rounded_down_to_hundreds", 4567800, 1, Decimal(25, 2), 0, PayPeriod::Month, 11742},
        // 7 km of a quarter of 45.500 €: 11.375 x 0,03 % x 7 = 23,8875, and
        // 113,75 with it, 137,6375 -> 137,64.
        CarRow{"half_a_cent_up", 4550000, 7, Decimal(25, 2), 0, PayPeriod::Month, 13764},
        // The employee's 100 € a month less, and never below nothing.
        CarRow{"with_payment", 4500000, 18, Decimal(25, 2), 10000, PayPeriod::Month, 7325},
        CarRow{"payment_above_it", 2000000, 0, Decimal(25, 2), 10000, PayPeriod::Month, 0},
        CarRow{"a_year", 4500000, 18, Decimal::Whole(1), 0, PayPeriod::Year, 831600}),
    RowTag);
// clang-format on

// The benefit is pay for the tax and the contributions, not paid out: 4.500 €
// with a car of 45.000 € and 18 km are taxed and insured as 5.193 € (8,75 %,
// 9,3 %, 1,3 %, 2,4 % of it: 454,39, 482,95, 67,51, 124,63; the insolvency
// levy 0,15 % of 5.193 € = 7,79), and what is paid out is 4.500 € less the
// deductions.
TEST(CompanyCar, IsPayNotPaidOut) {
    StatutorySettings s;
    s.year = 2026;
    const StatutoryAnswer plain = std::get<StatutoryAnswer>(CalculateStatutory(519300, s));
    s.carPrice = 4500000;
    s.carKilometres = 18;
    const StatutoryAnswer car = std::get<StatutoryAnswer>(CalculateStatutory(450000, s));
    EXPECT_EQ(car.gross, 519300);
    EXPECT_EQ(car.benefit, 69300);
    EXPECT_EQ(car.deductions, plain.deductions);
    EXPECT_EQ((Contributions{car.deductions.health, car.deductions.pension, car.deductions.unemployment,
                             car.deductions.care}),
              (Contributions{45439, 48295, 6751, 12463}));
    EXPECT_EQ(car.employer.insolvency, 779);
    EXPECT_EQ(car.Remaining(), plain.Remaining() - 69300);
    // "Einsetzen" puts the benefit into "Sonstiges", so that the panel's
    // remainder is what is paid out, less what "Sonstiges" held.
    const FieldTexts texts = StatutoryFieldTexts(StatutoryPay{"4500", s, car}, "40,00", kGerman);
    EXPECT_EQ(texts[0], "5193,00");
    EXPECT_EQ(texts[8], "733,00");
}

// Deferred compensation: the converted pay and the employer's subsidy on it
// free of tax up to 8 % and of contributions up to 4 % of the pension's
// ceiling (2026: 676,00 and 338,00 a month; 2025: 644,00 and 322,00), the
// subsidy 15 % of it as far as the employer saves contributions, or the
// contract's. Where both limits take all, the month is taxed and insured as
// the pay less the conversion, whatever the subsidy.
struct ConversionRow {
    const char* tag;
    int year;
    PayPeriod period;
    std::int64_t pay;
    std::int64_t converted;
    std::optional<Decimal> rate;
    std::int64_t subsidy;
    std::int64_t taxedAs;  // the plain gross taxed and insured alike
};

class Conversions : public testing::TestWithParam<ConversionRow> {};

TEST_P(Conversions, FreeUpToTheirLimits) {
    const ConversionRow& r = GetParam();
    StatutorySettings s;
    s.year = r.year;
    s.period = r.period;
    const StatutoryAnswer plain = std::get<StatutoryAnswer>(CalculateStatutory(r.taxedAs, s));
    s.converted = r.converted;
    s.pensionSubsidyRate = r.rate;
    const StatutoryAnswer a = std::get<StatutoryAnswer>(CalculateStatutory(r.pay, s));
    EXPECT_EQ(a.pensionSubsidy, r.subsidy);
    EXPECT_EQ(a.gross, r.pay + r.subsidy);
    EXPECT_EQ(a.deductions, plain.deductions);
    // Paid out: the pay less the conversion and the deductions.
    EXPECT_EQ(a.Remaining(), plain.Remaining() + (r.pay - r.converted - r.taxedAs));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, Conversions,
    testing::Values(
        // 200 € of 4.500 €: the employer saves 21,15 % of it, so the law's
        // 15 %, 30,00; 230 € go in, within both limits: 4.300 €.
        ConversionRow{"within_the_limits", 2026, PayPeriod::Month, 450000, 20000, std::nullopt, 3000, 430000},
        ConversionRow{"within_the_limits_2025", 2025, PayPeriod::Month, 450000, 20000, std::nullopt, 3000, 430000},
        // The contract's 20 %, 40,00: 240 € go in, within both limits.
        ConversionRow{"the_contract_s_subsidy", 2026, PayPeriod::Month, 450000, 20000, Decimal::Whole(20), 4000, 430000},
        // Above every ceiling the employer saves nothing: no subsidy by law.
        ConversionRow{"above_the_ceilings", 2026, PayPeriod::Month, 900000, 20000, std::nullopt, 0, 880000},
        // The transition range: the employer's shares of 1.500 € less those
        // of 1.400 €, 332,02 - 313,84 = 18,18, take 15 % of 100 €.
        ConversionRow{"transition_range", 2026, PayPeriod::Month, 150000, 10000, std::nullopt, 1500, 140000},
        // A year is twelve months: 2.400 € of 54.000 €, 360 € of subsidy.
        ConversionRow{"a_year", 2026, PayPeriod::Year, 5400000, 240000, std::nullopt, 36000, 5160000}),
    RowTag);
// clang-format on

// Beyond the contributions' limit: 500 € of 4.500 € in 2026. The employer
// saves its shares of 338 € (951,75 at 4.500 € less 880,28 at 4.162 €:
// 71,47), less than 15 % of 500 €; 571,47 € go in: all free of tax (up to
// 676 €), so taxed as 4.000 €; 338 € free of contributions, so insured as
// 4.571,47 - 338 = 4.233,47 €: 8,75 % 370,43, 9,3 % 393,71.
TEST(Conversion, BeyondTheContributionsLimit) {
    StatutorySettings s;
    s.year = 2026;
    const StatutoryAnswer taxedAs = std::get<StatutoryAnswer>(CalculateStatutory(400000, s));
    s.converted = 50000;
    const StatutoryAnswer a = std::get<StatutoryAnswer>(CalculateStatutory(450000, s));
    EXPECT_EQ(a.pensionSubsidy, 7147);
    EXPECT_EQ(a.deductions.wageTax, taxedAs.deductions.wageTax);
    EXPECT_EQ(a.deductions.health, 37043);
    EXPECT_EQ(a.deductions.pension, 39371);
    // More than the pay is no conversion.
    s.converted = 450001;
    EXPECT_EQ(std::get<StatutoryError>(CalculateStatutory(450000, s)).problem, StatutoryProblem::ConvertedTooLarge);
}

}  // namespace
}  // namespace quotello
