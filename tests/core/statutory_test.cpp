// SPDX-License-Identifier: GPL-3.0-or-later
// The statutory deductions: the wage tax plan against every case whose
// results are known (statutory/*.tsv: the ministry's own interface for 2026,
// and 400 cases for 2025 and 2026), the contributions against the law's
// rates around each ceiling and through the transition range, and the
// refusals.
#include "statutory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "decimal.h"
#include "rowtag.h"
#include "socialinsurance.h"
#include "testformats.h"
#include "wagetax.h"

namespace quotello {

void PrintTo(const WageTaxResult& r, std::ostream* os) {
    *os << "LSTLZZ " << r.lstlzz << ", SOLZLZZ " << r.solzlzz << ", BK " << r.bk;
}
void PrintTo(const Contributions& c, std::ostream* os) {
    *os << "health " << c.health << ", pension " << c.pension << ", unemployment " << c.unemployment << ", care "
        << c.care;
}

namespace {

using formats::kGerman;

// One line of a case file: its number (for the row's name) and its cells.
struct CaseLine {
    std::string tag;
    std::vector<std::string> cells;
};

std::vector<CaseLine> ReadCases(const std::string& name) {
    std::ifstream file(std::string(QUOTELLO_STATUTORY_CASES) + "/" + name);
    std::vector<CaseLine> lines;
    std::string line;
    std::getline(file, line);  // the header
    for (int number = 2; std::getline(file, line); ++number) {
        CaseLine c{name.substr(0, name.find('-')) + "_line_" + std::to_string(number), {}};
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) c.cells.push_back(cell);
        lines.push_back(std::move(c));
    }
    return lines;
}

Decimal Number(const std::string& text) {
    return Decimal::Parse(text).value();
}
std::int64_t Cents(const std::string& text) {
    return std::stoll(text);
}
const auto kCaseTag = [](const auto& info) { return info.param.tag; };

// The ministry's interface, 2026: the plan's own inputs
// (LZZ RE4 STKL KVZ PVZ PVA PVS ZKF PKV PKPV), then its outputs.
class MinistryInterface : public testing::TestWithParam<CaseLine> {};

TEST_P(MinistryInterface, AgreesToTheCent) {
    const std::vector<std::string>& c = GetParam().cells;
    ASSERT_EQ(c[8], "0") << "the cases are for the statutory health insurance";
    WageTaxInput in;
    in.period = c[0] == "1" ? PayPeriod::Year : PayPeriod::Month;
    in.re4 = Cents(c[1]);
    in.taxClass = std::stoi(c[2]);
    in.kvz = Number(c[3]);
    in.pvz = c[4] == "1";
    in.pva = std::stoi(c[5]);
    in.pvs = c[6] == "1";
    in.zkf = Number(c[7]);
    const WageTaxResult expected{Cents(c[10]), Cents(c[11]), Cents(c[12])};
    EXPECT_EQ(CalculateWageTax(*FindStatutoryYear(2026), in), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinistryInterface, testing::ValuesIn(ReadCases("bmf-interface-2026.tsv")), kCaseTag);

// 2025 and 2026 from the settings the program asks for (year period gross
// class kvz children under23 saxony zkf church), through the same mapping
// onto the plan's inputs that the program uses.
class PlanCases : public testing::TestWithParam<CaseLine> {};

TEST_P(PlanCases, AgreeToTheCent) {
    const std::vector<std::string>& c = GetParam().cells;
    StatutorySettings s;
    s.year = std::stoi(c[0]);
    s.period = c[1] == "jahr" ? PayPeriod::Year : PayPeriod::Month;
    s.taxClass = std::stoi(c[3]);
    s.additionalRate = Number(c[4]);
    s.children = std::stoi(c[5]);
    s.under23 = c[6] == "1";
    s.land = FindLand(c[7] == "1" ? "SN" : "NW");
    s.childAllowances = Number(c[8]);
    s.church = c[9] == "1";
    const WageTaxResult expected{Cents(c[10]), Cents(c[11]), Cents(c[12])};
    EXPECT_EQ(CalculateWageTax(*FindStatutoryYear(s.year), PlanInput(s, Cents(c[2]))), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanCases, testing::ValuesIn(ReadCases("lohnsteuer-cases.tsv")), kCaseTag);

// The employee's contributions, worked out by hand from the law's rates:
// health (14,6 % + additional rate) / 2, pension 9,3 %, unemployment 1,3 %,
// care 1,8 % (Saxony 2,3 %) + 0,6 % childless or - 0,25 % a child from the
// second; each rounded once, half up; the pay up to each ceiling; in the
// transition range of the reduced pay 2000 / (2000 - G) x (pay - G).
struct ContributionRow {
    const char* tag;
    int year;
    PayPeriod period;
    std::int64_t gross;
    const char* additionalRate;
    CareInsurance care;
    Contributions expected;
};

class ContributionRows : public testing::TestWithParam<ContributionRow> {};

TEST_P(ContributionRows, FollowTheLaw) {
    const ContributionRow& r = GetParam();
    EXPECT_EQ(CalculateContributions(*FindStatutoryYear(r.year), r.period, r.gross, Number(r.additionalRate), r.care),
              r.expected);
}

constexpr PayPeriod kMonth = PayPeriod::Month;
constexpr PayPeriod kYear = PayPeriod::Year;
constexpr CareInsurance kChildless{};

INSTANTIATE_TEST_SUITE_P(
    Rows, ContributionRows,
    testing::Values(
        // 5.000 x 8,55 % = 427,50; x 9,3 % = 465; x 1,3 % = 65; x 2,4 % = 120.
        ContributionRow{"typical_month", 2026, kMonth, 500000, "2.5", kChildless, {42750, 46500, 6500, 12000}},
        // 2.005 x 1,3 % = 26,065: a third decimal of 5 rounds up.
        ContributionRow{"half_cent_rounds_up", 2026, kMonth, 200500, "2.9", kChildless, {17544, 18647, 2607, 4812}},
        // At and above the health and care ceiling of 5.812,50 €.
        ContributionRow{"at_health_ceiling", 2026, kMonth, 581250, "2.9", kChildless, {50859, 54056, 7556, 13950}},
        ContributionRow{"above_health_ceiling", 2026, kMonth, 600000, "2.9", kChildless, {50859, 55800, 7800, 13950}},
        // At and above the pension and unemployment ceiling of 8.450 €.
        ContributionRow{"at_pension_ceiling", 2026, kMonth, 845000, "2.9", kChildless, {50859, 78585, 10985, 13950}},
        ContributionRow{"above_pension_ceiling", 2026, kMonth, 900000, "2.9", kChildless, {50859, 78585, 10985, 13950}},
        ContributionRow{"ceilings_2025", 2025, kMonth, 810000, "2.5", kChildless, {47132, 74865, 10465, 13230}},
        // The transition range: 1.000 € is taken as 2000 / 1397 x 397 = 568,36... €.
        ContributionRow{"transition_range", 2026, kMonth, 100000, "2.9", kChildless, {4973, 5286, 739, 1364}},
        ContributionRow{"transition_range_just_above_minijob", 2026, kMonth, 60301, "2.9", kChildless, {0, 0, 0, 0}},
        ContributionRow{"transition_range_2025", 2025, kMonth, 130000, "2.5", kChildless, {8811, 9583, 1340, 2473}},
        ContributionRow{"transition_range_top", 2026, kMonth, 200000, "2.9", kChildless, {17500, 18600, 2600, 4800}},
        ContributionRow{"transition_range_left", 2026, kMonth, 200001, "2.9", kChildless, {17500, 18600, 2600, 4800}},
        // A year is twelve months of 4.166,670833... €, each rounded.
        ContributionRow{
            "year_of_uneven_months", 2026, kYear, 5000005, "2.9", kChildless, {437496, 465000, 65004, 120000}},
        ContributionRow{
            "year_above_ceilings", 2026, kYear, 12000000, "2.9", kChildless, {610308, 943020, 131820, 167400}},
        ContributionRow{
            "year_in_transition_range", 2026, kYear, 1800000, "2.9", kChildless, {134844, 143316, 20028, 36984}},
        // Care: three children 1,8 - 0,5 = 1,3 %; under 23 no surcharge;
        // Saxony 2,3 %; seven children count as five.
        ContributionRow{
            "care_three_children", 2026, kMonth, 300000, "2.9", {3, false, false}, {26250, 27900, 3900, 3900}},
        ContributionRow{"care_under_23", 2026, kMonth, 300000, "2.9", {0, true, false}, {26250, 27900, 3900, 5400}},
        ContributionRow{
            "care_saxony_one_child", 2026, kMonth, 300000, "2.9", {1, false, true}, {26250, 27900, 3900, 6900}},
        ContributionRow{
            "care_saxony_childless", 2026, kMonth, 300000, "2.9", {0, false, true}, {26250, 27900, 3900, 8700}},
        ContributionRow{
            "care_seven_children", 2026, kMonth, 300000, "2.9", {7, false, false}, {26250, 27900, 3900, 2400}}),
    RowTag);

StatutorySettings Settings2026() {
    StatutorySettings s;
    s.year = 2026;
    return s;
}

TEST(Statutory, FiveThousandAMonthIn2026) {
    StatutorySettings s = Settings2026();
    s.additionalRate = Number("2.5");
    const auto result = CalculateStatutory(500000, s);
    ASSERT_TRUE(std::holds_alternative<StatutoryDeductions>(result));
    EXPECT_EQ(std::get<StatutoryDeductions>(result), (StatutoryDeductions{78583, 42750, 46500, 6500, 12000, 0, 0}));
}

// Church tax is the plan's base times 8 % in Bayern and Baden-Württemberg,
// 9 % elsewhere, fractions of a cent dropped; Saxony changes the care rate.
TEST(Statutory, ChurchTaxAndSaxonyByLand) {
    StatutorySettings s = Settings2026();
    s.church = true;
    s.period = PayPeriod::Month;
    const std::int64_t gross = 412345;
    const std::int64_t base = CalculateWageTax(*FindStatutoryYear(2026), PlanInput(s, gross)).bk;
    ASSERT_GT(base % 100, 0) << "a base whose rate leaves fractions of a cent";
    s.land = FindLand("BY");
    EXPECT_EQ(std::get<StatutoryDeductions>(CalculateStatutory(gross, s)).churchTax, base * 8 / 100);
    s.land = FindLand("he");
    EXPECT_EQ(std::get<StatutoryDeductions>(CalculateStatutory(gross, s)).churchTax, base * 9 / 100);
    const std::int64_t careHessen = std::get<StatutoryDeductions>(CalculateStatutory(gross, s)).care;
    s.land = FindLand("SN");
    EXPECT_EQ(std::get<StatutoryDeductions>(CalculateStatutory(gross, s)).care - careHessen, 2062)
        << "0,5 % more of 4.123,45 €";
}

TEST(Statutory, MinijobIsRefusedUpToItsLimit) {
    const StatutorySettings s = Settings2026();
    EXPECT_EQ(std::get<StatutoryError>(CalculateStatutory(60300, s)),
              (StatutoryError{StatutoryProblem::Minijob, "", 2026}));
    EXPECT_TRUE(std::holds_alternative<StatutoryDeductions>(CalculateStatutory(60301, s)));
    StatutorySettings year = s;
    year.period = PayPeriod::Year;
    EXPECT_TRUE(std::holds_alternative<StatutoryError>(CalculateStatutory(723600, year)));
    EXPECT_TRUE(std::holds_alternative<StatutoryDeductions>(CalculateStatutory(723601, year)));
}

struct SettingsRow {
    const char* tag;
    StatutoryTexts texts;
    StatutoryProblem problem;
    const char* given;
};

class RefusedSettings : public testing::TestWithParam<SettingsRow> {};

TEST_P(RefusedSettings, NameWhatIsWrong) {
    const SettingsRow& r = GetParam();
    const auto read = ReadStatutorySettings(r.texts, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutoryError>(read));
    EXPECT_EQ(std::get<StatutoryError>(read).problem, r.problem);
    EXPECT_EQ(std::get<StatutoryError>(read).given, r.given);
}

StatutoryTexts Texts(void (*change)(StatutoryTexts&)) {
    StatutoryTexts t;
    change(t);
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedSettings,
    testing::Values(
        SettingsRow{"year_without_plan", Texts([](StatutoryTexts& t) { t.year = "2024"; }),
                    StatutoryProblem::UnknownYear, "2024"},
        SettingsRow{"year_not_a_number", Texts([](StatutoryTexts& t) { t.year = "zwanzig"; }),
                    StatutoryProblem::UnknownYear, "zwanzig"},
        SettingsRow{"period", Texts([](StatutoryTexts& t) { t.period = "woche"; }), StatutoryProblem::UnknownPeriod,
                    "woche"},
        SettingsRow{"tax_class_7", Texts([](StatutoryTexts& t) { t.taxClass = "7"; }), StatutoryProblem::TaxClass, "7"},
        SettingsRow{"tax_class_0", Texts([](StatutoryTexts& t) { t.taxClass = "0"; }), StatutoryProblem::TaxClass, "0"},
        SettingsRow{"tax_class_roman", Texts([](StatutoryTexts& t) { t.taxClass = "III"; }), StatutoryProblem::TaxClass,
                    "III"},
        SettingsRow{"unknown_land", Texts([](StatutoryTexts& t) { t.land = "XY"; }), StatutoryProblem::UnknownLand,
                    "XY"},
        SettingsRow{"church_without_land", Texts([](StatutoryTexts& t) { t.church = true; }),
                    StatutoryProblem::ChurchWithoutLand, ""},
        SettingsRow{"additional_rate_above_10", Texts([](StatutoryTexts& t) { t.additionalRate = "10,01"; }),
                    StatutoryProblem::AdditionalRate, "10,01"},
        SettingsRow{"additional_rate_negative", Texts([](StatutoryTexts& t) { t.additionalRate = "-1"; }),
                    StatutoryProblem::AdditionalRate, "-1"},
        SettingsRow{"additional_rate_three_decimals", Texts([](StatutoryTexts& t) { t.additionalRate = "2,905"; }),
                    StatutoryProblem::AdditionalRate, "2,905"},
        SettingsRow{"additional_rate_with_a_point", Texts([](StatutoryTexts& t) { t.additionalRate = "2.9"; }),
                    StatutoryProblem::AdditionalRate, "2.9"},
        SettingsRow{"children_negative", Texts([](StatutoryTexts& t) { t.children = "-1"; }),
                    StatutoryProblem::Children, "-1"},
        SettingsRow{"children_a_half", Texts([](StatutoryTexts& t) { t.children = "1,5"; }), StatutoryProblem::Children,
                    "1,5"},
        SettingsRow{"child_allowances_not_in_halves", Texts([](StatutoryTexts& t) { t.childAllowances = "0,3"; }),
                    StatutoryProblem::ChildAllowances, "0,3"},
        SettingsRow{"child_allowances_negative", Texts([](StatutoryTexts& t) { t.childAllowances = "-0,5"; }),
                    StatutoryProblem::ChildAllowances, "-0,5"}),
    RowTag);

TEST(Statutory, SettingsReadInTheLocaleWithDefaults) {
    const StatutoryTexts t{.year = "",
                           .period = "Jahr",
                           .taxClass = "3",
                           .land = "sn",
                           .church = true,
                           .childAllowances = "1,5",
                           .children = "2",
                           .under23 = false,
                           .additionalRate = "2,45 %"};
    const auto read = ReadStatutorySettings(t, 2025, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutorySettings>(read));
    const StatutorySettings& s = std::get<StatutorySettings>(read);
    EXPECT_EQ(s.year, 2025);
    EXPECT_EQ(s.period, PayPeriod::Year);
    EXPECT_EQ(s.taxClass, 3);
    EXPECT_EQ(s.land->name, "Sachsen");
    EXPECT_EQ(s.childAllowances, Number("1.5"));
    EXPECT_EQ(s.children, 2);
    EXPECT_EQ(s.additionalRate, Number("2.45"));
    // Without a rate, the year's average.
    EXPECT_EQ(PlanInput(std::get<StatutorySettings>(ReadStatutorySettings({}, 2026, kGerman)), 1).kvz, Number("2.9"));
    EXPECT_EQ(std::get<StatutoryError>(ReadStatutorySettings({}, 2027, kGerman)).given, "2027");
}

TEST(Statutory, GrossInCentsAsTheFieldShowsIt) {
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents(" 4.000,00 €", kGerman)), 400000);
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents("1,005", kGerman)), 101);
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents("4,000.5", formats::kUnitedStates)), 400050);
    EXPECT_EQ(std::get<FieldError>(ReadGrossCents("12.50", kGerman)), (FieldError{kGrossField, Problem::NotANumber}));
    EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents("\u2212500", kGerman)).problem, StatutoryProblem::GrossNegative);
    EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents("1E+300", kGerman)).problem, StatutoryProblem::GrossTooLarge);
}

TEST(Statutory, FieldTextsKeepOtherAndWriteTheLocale) {
    const FieldTexts texts =
        StatutoryFieldTexts("5000", StatutoryDeductions{78583, 42750, 46500, 6500, 12000, 7, 0}, "12", kGerman);
    EXPECT_EQ(texts[kGrossField], "5000");
    EXPECT_EQ(texts[DeductionField(0)], "785,83");
    EXPECT_EQ(texts[DeductionField(5)], "0,07");
    EXPECT_EQ(texts[DeductionField(6)], "0,00");
    EXPECT_EQ(texts[DeductionField(7)], "12");
}

TEST(Statutory, MessagesSayWhatIsWrong) {
    EXPECT_EQ(StatutoryMessage({StatutoryProblem::TaxClass, "7"}, kGerman),
              "Die Steuerklasse \u201E7\u201C gibt es nicht: Steuerklassen sind 1 bis 6.");
    EXPECT_EQ(StatutoryMessage({StatutoryProblem::UnknownYear, "2024"}, kGerman),
              "Für das Jahr \u201E2024\u201C kennt Quotello die gesetzlichen Abzüge nicht, nur für 2025 und 2026.");
    EXPECT_NE(StatutoryMessage({StatutoryProblem::Minijob, "", 2025}, kGerman).find("bis 556,00 Euro im Monat"),
              std::string::npos);
    EXPECT_NE(StatutoryMessage({StatutoryProblem::AdditionalRate, "12"}, formats::kUnitedStates).find("2.9"),
              std::string::npos);
}

TEST(Decimal, RoundsAtTheScaleItIsTold) {
    EXPECT_EQ(Number("12.345").Scaled(2, Rounding::Down).Text(), "12.34");
    EXPECT_EQ(Number("12.341").Scaled(2, Rounding::Up).Text(), "12.35");
    EXPECT_EQ(Number("-12.341").Scaled(2, Rounding::Up).Text(), "-12.35");
    EXPECT_EQ(Number("12.345").Scaled(2, Rounding::HalfUp).Text(), "12.35");
    EXPECT_EQ(Number("12.3449").Scaled(2, Rounding::HalfUp).Text(), "12.34");
    EXPECT_EQ((Number("914.51") * Number("0.123456")).Text(), "112.90174656");
    EXPECT_EQ(Number("7").Divided(Decimal::Whole(12), 0, Rounding::Down).Text(), "0");
    EXPECT_EQ(Number("2.9").DividedExactly(2).DividedExactly(100).Text(), "0.0145");
    EXPECT_EQ(Number("1.5"), Number("1.50"));
    EXPECT_LT(Number("1.49"), Number("1.5"));
}

}  // namespace
}  // namespace quotello
