// SPDX-License-Identifier: GPL-3.0-or-later
// The statutory deductions: the wage tax plan against every case whose
// results are known (statutory/*.tsv: the ministry's own interface for 2026,
// and 400 cases for 2025 and 2026), the contributions against the law's
// rates around each ceiling and through the transition range, and the
// refusals.
#include "statutory/statutory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "decimal.h"
#include "rowtag.h"
#include "statutory/answerrows.h"
#include "statutory/contributions.h"
#include "statutory/readsettings.h"
#include "statutory/salarystatutory.h"
#include "statutory/settingstable.h"
#include "statutory/wagetax.h"
#include "statutory/wagetaxinputs.h"
#include "statutory/yearcatalog.h"
#include "testformats.h"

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
// A case file's amount, written in cents.
std::int64_t CentsCell(const std::string& text) {
    return std::stoll(text);
}
const auto kCaseTag = [](const auto& info) { return info.param.tag; };

// A case file whose header names the plan's own inputs and outputs: each
// input set by its name, each output compared by its name.
struct PlanColumns {
    std::vector<std::string> names;
    std::size_t firstOutput;
};

PlanColumns ReadHeader(const std::string& name, const std::string& firstOutput) {
    std::ifstream file(std::string(QUOTELLO_STATUTORY_CASES) + "/" + name);
    std::string line;
    std::getline(file, line);
    PlanColumns columns;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) columns.names.push_back(cell);
    columns.firstOutput = static_cast<std::size_t>(std::find(columns.names.begin(), columns.names.end(), firstOutput) -
                                                   columns.names.begin());
    return columns;
}

constexpr std::size_t frame_npos = static_cast<std::size_t>(-1);

// Runs the year's plan on a line's inputs and compares every output column.
void ExpectPlanOutputs(int year, const PlanColumns& columns, const std::vector<std::string>& cells,
                       std::size_t firstInput) {
    ASSERT_EQ(cells.size(), columns.names.size());
    const YearPlan* loaded = FindYearPlan(year);
    ASSERT_NE(loaded, nullptr) << year;
    const plan::WageTaxPlan& p = loaded->plan;
    plan::WageTaxPlan::Frame frame = p.Start();
    const auto slot = [&p](const std::string& name, plan::VariableKind kind) {
        const std::optional<int> s = p.Slot(name);
        return s && p.VariableAt(*s).kind == kind ? static_cast<std::size_t>(*s) : frame_npos;
    };
    for (std::size_t k = firstInput; k < columns.firstOutput; ++k) {
        // An input that came with a later plan is 0 in an earlier year's row.
        const std::size_t s = slot(columns.names[k], plan::VariableKind::Input);
        if (s == frame_npos && Number(cells[k]) == Decimal()) continue;
        ASSERT_NE(s, frame_npos) << columns.names[k];
        frame[s] = Number(cells[k]);
    }
    p.Run(frame);
    for (std::size_t k = columns.firstOutput; k < cells.size(); ++k) {
        const std::size_t s = slot(columns.names[k], plan::VariableKind::Output);
        ASSERT_NE(s, frame_npos) << columns.names[k];
        EXPECT_EQ(frame[s], Number(cells[k])) << columns.names[k];
    }
}

// The ministry's interface, 2026: the plan's own inputs, then all its outputs.
class MinistryInterface : public testing::TestWithParam<CaseLine> {};

TEST_P(MinistryInterface, AgreesToTheCent) {
    static const PlanColumns columns = ReadHeader("bmf-interface-2026.tsv", "LSTLZZ");
    ExpectPlanOutputs(2026, columns, GetParam().cells, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinistryInterface, testing::ValuesIn(ReadCases("bmf-interface-2026.tsv")), kCaseTag);

// 2025 and 2026 below the settings: private health insurance and the
// employer's subsidy, the tax office's allowance and addition, the factor
// method, one-off payments, and employees outside the pension or the
// unemployment insurance; every output, the one-off payment's tax too.
class ExtendedCases : public testing::TestWithParam<CaseLine> {};

TEST_P(ExtendedCases, AgreeToTheCent) {
    static const PlanColumns columns = ReadHeader("lohnsteuer-cases-extended.tsv", "LSTLZZ");
    const std::vector<std::string>& c = GetParam().cells;
    ExpectPlanOutputs(std::stoi(c[0]), columns, c, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedCases, testing::ValuesIn(ReadCases("lohnsteuer-cases-extended.tsv")), kCaseTag);

// The same extended cases through the settings, as a user gives them: each
// case whose inputs the settings can express is typed into StatutoryTexts,
// read, and calculated, and agrees in the wage tax, the surcharge and the
// church tax (9 % of BK, in Nordrhein-Westfalen or Saxony), employees
// outside the pension or the unemployment insurance among them, and a
// one-off payment with a month's pay. The settings cannot express a
// one-off payment with a year's pay or with an expected yearly pay other
// than whole months of the month's, a week's or a day's pay, a Minijob, a
// factor outside class IV, nor an employer's subsidy other than the law's.
TEST(ExtendedCasesThroughTheSettings, AgreeToTheCent) {
    const auto euro = [](const std::string& cents) {
        const std::int64_t c = CentsCell(cents);
        return std::to_string(c / 100) + "," + (c % 100 < 10 ? "0" : "") + std::to_string(c % 100);
    };
    const auto comma = [](std::string text) {
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    static const PlanColumns columns = ReadHeader("lohnsteuer-cases-extended.tsv", "LSTLZZ");
    std::map<std::string, int> skipped;
    int run = 0;
    int withOneOff = 0;
    int withEarlierPay = 0;
    for (const CaseLine& line : ReadCases("lohnsteuer-cases-extended.tsv")) {
        // Each cell by its column's name, as the header names the plan's inputs.
        ASSERT_EQ(line.cells.size(), columns.names.size());
        const auto at = [&](const std::string& name) -> const std::string& {
            const auto found = std::find(columns.names.begin(), columns.names.end(), name);
            return line.cells.at(static_cast<std::size_t>(found - columns.names.begin()));
        };
        const auto value = [&at](const std::string& name) { return Number(at(name)); };
        const int year = std::stoi(at("year"));
        const int period = std::stoi(at("LZZ"));
        const int taxClass = std::stoi(at("STKL"));
        const int pkv = std::stoi(at("PKV"));
        const bool oneOff = !(value("SONSTB") == Decimal::Whole(0) && value("JRE4") == Decimal::Whole(0) &&
                              value("JFREIB") == Decimal::Whole(0) && value("JHINZU") == Decimal::Whole(0));
        const bool factor = std::stoi(at("af")) == 1 && value("f") < Decimal::Whole(1);
        if (period != 1 && period != 2) {
            ++skipped["a week's or a day's pay"];
            continue;
        }
        // A one-off payment with a month's pay, its yearly pay that month's
        // times the months from the job's start, the tax office's amounts
        // twelve months'; a yearly pay beyond whole months of it, a job
        // begun in February after another one's pay of this year.
        const std::int64_t monthly = CentsCell(at("RE4"));
        std::int64_t monthsPaid = monthly > 0 ? CentsCell(at("JRE4")) / monthly : 0;
        std::int64_t earlier = 0;
        if (oneOff && period == 2 && CentsCell(at("JRE4")) != monthsPaid * monthly && monthsPaid >= 1) {
            monthsPaid = std::min<std::int64_t>(monthsPaid, 11);
            earlier = CentsCell(at("JRE4")) - (monthsPaid * monthly);
        }
        if (oneOff && (period != 2 || CentsCell(at("JRE4")) != (monthsPaid * monthly) + earlier || monthsPaid < 1 ||
                       monthsPaid > 12 || CentsCell(at("JFREIB")) != 12 * CentsCell(at("LZZFREIB")) ||
                       CentsCell(at("JHINZU")) != 12 * CentsCell(at("LZZHINZU")))) {
            ++skipped[period == 2 ? "a one-off payment with a yearly pay other than months of the month's"
                                  : "a one-off payment with a year's pay"];
            continue;
        }
        if (factor && taxClass != 4) {
            ++skipped["a factor outside class IV"];
            continue;
        }
        StatutoryTexts t;
        t.year = at("year");
        t.period = period == 1 ? "jahr" : "monat";
        t.taxClass = at("STKL");
        if (factor) t.factor = comma(at("f"));
        t.childAllowances = comma(at("ZKF"));
        t.land = at("PVS") == "1" ? "SN" : "NW";
        t.church = at("R") == "1";
        t.allowance = euro(at("LZZFREIB"));
        t.addition = euro(at("LZZHINZU"));
        t.noPension = at("KRV") == "1";
        t.noUnemployment = at("ALV") == "1";
        if (oneOff) {
            t.oneOff = euro(at("SONSTB"));
            if (monthsPaid < 12) t.startMonth = std::to_string(13 - monthsPaid);
            if (earlier > 0) t.earlierPay = euro(std::to_string(earlier));
        }
        if (pkv == 0) {
            t.additionalRate = comma(at("KVZ"));
            const int discounts = std::stoi(at("PVA"));
            if (discounts > 0) {
                t.children = std::to_string(discounts + 1);
            } else if (at("PVZ") == "0") {
                t.parent = true;
            }
        } else {
            // The premium split as a private insurer's often is, an eighth
            // for care; the plan takes their sum. The law's subsidy is half
            // of each, up to the employer's share on the same pay: where
            // that is less than the case's subsidy, the case's tax is not
            // the settings'.
            const std::int64_t premium = CentsCell(at("PKPV"));
            const std::int64_t care = premium / 16 * 2;
            t.privateHealth = euro(std::to_string(premium - care));
            t.privateCare = euro(std::to_string(care));
            t.noSubsidy = year == 2025 ? pkv == 1 : at("PKPVAGZ") == "0";
            const auto read = ReadStatutorySettings(t, 2026, kGerman);
            ASSERT_TRUE(std::holds_alternative<StatutorySettings>(read)) << line.tag;
            const Decimal subsidy = PlanInput(std::get<StatutorySettings>(read), CentsCell(at("RE4"))).PKPVAGZ.value();
            if (year == 2026 && !t.noSubsidy && subsidy != value("PKPVAGZ")) {
                ++skipped["an employer's subsidy other than the law's"];
                continue;
            }
        }
        const auto read = ReadStatutorySettings(t, 2026, kGerman);
        ASSERT_TRUE(std::holds_alternative<StatutorySettings>(read)) << line.tag;
        const auto deductions = CalculateStatutory(CentsCell(at("RE4")), std::get<StatutorySettings>(read));
        if (std::holds_alternative<StatutoryError>(deductions)) {
            EXPECT_EQ(std::get<StatutoryError>(deductions).problem, StatutoryProblem::Minijob) << line.tag;
            ++skipped["a Minijob"];
            continue;
        }
        const StatutoryDeductions& d = std::get<StatutoryAnswer>(deductions).deductions;
        // The month's taxes and the payment's, the church tax on each base.
        EXPECT_EQ(d.wageTax, CentsCell(at("LSTLZZ")) + CentsCell(at("STS"))) << line.tag;
        EXPECT_EQ(d.solidarity, CentsCell(at("SOLZLZZ")) + CentsCell(at("SOLZS"))) << line.tag;
        EXPECT_EQ(d.churchTax, t.church ? (CentsCell(at("BK")) * 9 / 100) + (CentsCell(at("BKS")) * 9 / 100) : 0)
            << line.tag;
        ++run;
        if (oneOff) ++withOneOff;
        if (earlier > 0) ++withEarlierPay;
    }
    std::string why;
    for (const auto& [reason, count] : skipped) why += reason + ": " + std::to_string(count) + "; ";
    std::cout << run << " of the extended cases through the settings, " << withOneOff << " with a one-off payment, "
              << withEarlierPay << " of them after an earlier employer's pay; not expressible: " << why << "\n";
    EXPECT_GE(run, 200) << why;
    EXPECT_GE(withOneOff, 30) << why;
    EXPECT_GE(withEarlierPay, 3) << why;
}

// Every year Quotello brings reads, and has cases with known results.
TEST(StatutoryYears, EachReadsAndHasItsCases) {
    std::set<int> withCases;
    for (const CaseLine& c : ReadCases("lohnsteuer-cases.tsv")) withCases.insert(std::stoi(c.cells[0]));
    ASSERT_FALSE(Years().Folders().empty());
    for (const YearFolder& y : Years().Folders()) {
        EXPECT_EQ(YearProblem(y.year), std::nullopt) << y.year;
        EXPECT_NE(FindYearPlan(y.year), nullptr) << y.year;
        EXPECT_TRUE(withCases.contains(y.year)) << y.year << " has no cases in lohnsteuer-cases.tsv";
    }
}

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
    const WageTaxResult expected{CentsCell(c[10]), CentsCell(c[11]), CentsCell(c[12])};
    EXPECT_EQ(CalculateWageTax(s.year, PlanInput(s, CentsCell(c[2]))), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanCases, testing::ValuesIn(ReadCases("lohnsteuer-cases.tsv")), kCaseTag);

// The employee's contributions, worked out by hand from the law's rates:
// health (14,6 % + additional rate) / 2, pension 9,3 %, unemployment 1,3 %,
// care 1,8 % (Saxony 2,3 %) + 0,6 % childless or - 0,25 % a child from the
// second; each rounded once, half up; the pay up to each ceiling; in the
// transition range of the reduced pay 2000 / (2000 - G) x (pay - G), and the
// childless surcharge of the total base F x G + (2000 / (2000 - G) - G /
// (2000 - G) x F) x (pay - G), rounded on its own.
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
        // The transition range: 1.000 € is taken as 2000 / 1397 x 397 = 568,36... €;
        // care 1,8 % of it (10,23) and 0,6 % of the total base 854,06... € (5,12).
        // Just above the Minijob limit, the employee's base is nearly 0 and
        // the total base F x G = 399,13... €: the surcharge alone, 2,39.
        ContributionRow{"transition_range", 2026, kMonth, 100000, "2.9", kChildless, {4973, 5286, 739, 1535}},
        ContributionRow{"transition_range_just_above_minijob", 2026, kMonth, 60301, "2.9", kChildless, {0, 0, 0, 239}},
        ContributionRow{"transition_range_2025", 2025, kMonth, 130000, "2.5", kChildless, {8811, 9583, 1340, 2581}},
        ContributionRow{"transition_range_top", 2026, kMonth, 200000, "2.9", kChildless, {17500, 18600, 2600, 4800}},
        ContributionRow{"transition_range_left", 2026, kMonth, 200001, "2.9", kChildless, {17500, 18600, 2600, 4800}},
        // A year is twelve months of 4.166,670833... €, each rounded.
        ContributionRow{
            "year_of_uneven_months", 2026, kYear, 5000005, "2.9", kChildless, {437496, 465000, 65004, 120000}},
        ContributionRow{
            "year_above_ceilings", 2026, kYear, 12000000, "2.9", kChildless, {610308, 943020, 131820, 167400}},
        ContributionRow{
            "year_in_transition_range", 2026, kYear, 1800000, "2.9", kChildless, {134844, 143316, 20028, 38016}},
        // A parent of a grown-up child pays no surcharge: 3.000 x 1,8 % = 54.
        ContributionRow{"care_parent", 2026, kMonth, 300000, "2.9", {.parent = true}, {26250, 27900, 3900, 5400}},
        // Care: three children 1,8 - 0,5 = 1,3 %; under 23 no surcharge;
        // Saxony 2,3 %; seven children count as five.
        ContributionRow{
            "care_three_children", 2026, kMonth, 300000, "2.9", {.children = 3}, {26250, 27900, 3900, 3900}},
        ContributionRow{"care_under_23", 2026, kMonth, 300000, "2.9", {.under23 = true}, {26250, 27900, 3900, 5400}},
        ContributionRow{"care_saxony_one_child",
                        2026,
                        kMonth,
                        300000,
                        "2.9",
                        {.children = 1, .saxony = true},
                        {26250, 27900, 3900, 6900}},
        ContributionRow{
            "care_saxony_childless", 2026, kMonth, 300000, "2.9", {.saxony = true}, {26250, 27900, 3900, 8700}},
        ContributionRow{
            "care_seven_children", 2026, kMonth, 300000, "2.9", {.children = 7}, {26250, 27900, 3900, 2400}}),
    RowTag);

// What the employer pays, worked out by hand: its own rate of the pay up
// to each ceiling; in the transition range the whole contribution of the
// total base less the employee's share, each rounded, of care the plain
// share without the discount for children; the insolvency levy (0,15 %)
// and U1 and U2 of the pay the pension's contributions are taken of, in
// the transition range the total base.
struct EmployerRow {
    const char* tag;
    int year;
    PayPeriod period;
    std::int64_t gross;
    CareInsurance care;
    Levies levies;
    EmployerContributions expected;
};

class EmployerRows : public testing::TestWithParam<EmployerRow> {};

TEST_P(EmployerRows, FollowTheLaw) {
    const EmployerRow& r = GetParam();
    const StatutoryYear& year = *FindStatutoryYear(r.year);
    EXPECT_EQ(CalculateEmployerContributions(year, r.period, r.gross, year.averageAdditionalRate, r.care, r.levies),
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, EmployerRows,
                         testing::Values(
                             // 5.000 x 8,75 % = 437,50; x 9,3 % = 465; x 1,3 % = 65; x 1,8 % = 90;
                             // x 0,15 % = 7,50; x 1,6 % = 80; x 0,44 % = 22.
                             EmployerRow{"typical_month",
                                         2026,
                                         kMonth,
                                         500000,
                                         kChildless,
                                         {Number("1.6"), Number("0.44")},
                                         {43750, 46500, 6500, 9000, 750, 8000, 2200}},
                             // Health and care up to 5.812,50 €: 508,59375 and, in Saxony at 1,3 %,
                             // 75,5625; pension, unemployment and the levies of all 8.000 €.
                             EmployerRow{"saxony_above_health_ceiling",
                                         2026,
                                         kMonth,
                                         800000,
                                         {.saxony = true},
                                         {Number("1"), Number("0")},
                                         {50859, 74400, 10400, 7556, 1200, 8000, 0}},
                             // 2025, 1.200 €: employee's base 891,966759 €, total base 1.097,825374 €.
                             // Health 17,1 % of the total 187,73 less 8,55 % of the employee's 76,26;
                             // pension 204,20 - 82,95; unemployment 28,54 - 11,60; care 3,6 % of the
                             // total 39,52 - 1,8 % 16,06 (the surcharge is the employee's alone);
                             // the levies of the total base too: 0,15 % 1,6467, U1 2 % 21,9565.
                             EmployerRow{"transition_range",
                                         2025,
                                         kMonth,
                                         120000,
                                         kChildless,
                                         {Number("2"), Number("0")},
                                         {11147, 12125, 1694, 2346, 165, 2196, 0}},
                             // 2026, 1.200 €: employee's base 2000 / 1397 x 597 = 854,688618 €,
                             // total base 0,6619 x 603 + (2000 - 603 x 0,6619) / 1397 x 597
                             // = 1.083,250222 €. Health 17,5 % 189,57 - 8,75 % 74,79; pension
                             // 201,48 - 79,49; unemployment 28,16 - 11,11; care 39,00 - 15,38;
                             // insolvency 0,15 % 1,6249, U1 1,6 % 17,332, U2 0,44 % 4,7663.
                             EmployerRow{"transition_range_2026",
                                         2026,
                                         kMonth,
                                         120000,
                                         kChildless,
                                         {Number("1.6"), Number("0.44")},
                                         {11478, 12199, 1705, 2362, 162, 1733, 477}},
                             // 700 €: 138,869005 € and 510,281611 €. The discount for children is the
                             // member's alone: care 3,6 % 18,37 less the plain 1,8 % 2,50 = 15,87
                             // with one child and with five (§ 55 Abs. 3 SGB XI).
                             EmployerRow{"transition_range_one_child",
                                         2026,
                                         kMonth,
                                         70000,
                                         {.children = 1},
                                         {Number("0"), Number("0")},
                                         {7715, 8200, 1146, 1587, 77, 0, 0}},
                             EmployerRow{"transition_range_five_children",
                                         2026,
                                         kMonth,
                                         70000,
                                         {.children = 5},
                                         {Number("0"), Number("0")},
                                         {7715, 8200, 1146, 1587, 77, 0, 0}},
                             // The range's ends: 603,01 €, total base 0,6619 x 603 + 1,145933 x
                             // 0,01 = 399,137 €, the employee's 0,014 €, nothing of his shares:
                             // insolvency 0,60, U1 6,386; at 2.000 € both bases 2.000 €.
                             EmployerRow{"transition_range_lowest",
                                         2026,
                                         kMonth,
                                         60301,
                                         kChildless,
                                         {Number("1.6"), Number("0.44")},
                                         {6985, 7424, 1038, 1437, 60, 639, 176}},
                             EmployerRow{"transition_range_top",
                                         2026,
                                         kMonth,
                                         200000,
                                         kChildless,
                                         {Number("1.6"), Number("0.44")},
                                         {17500, 18600, 2600, 3600, 300, 3200, 880}},
                             // 2025, 1.000 €, two children: 614,96 € and 872,28 €; care 3,6 % 31,40
                             // less the plain 1,8 % 11,07 = 20,33; the levies of 872,28 €.
                             EmployerRow{"transition_range_2025_two_children",
                                         2025,
                                         kMonth,
                                         100000,
                                         {.children = 2},
                                         {Number("1.6"), Number("0.44")},
                                         {9658, 10505, 1469, 2033, 131, 1396, 384}},
                             // A year of 14.400 € is twelve months of 1.200 €.
                             EmployerRow{"transition_range_a_year",
                                         2026,
                                         kYear,
                                         1440000,
                                         kChildless,
                                         {Number("1.6"), Number("0.44")},
                                         {137736, 146388, 20460, 28344, 1944, 20796, 5724}},
                             // Above every ceiling, 10.000 €: health 8,75 % and care 1,8 % of
                             // 5.812,50 € (508,59375, 104,625); pension 9,3 % and unemployment
                             // 1,3 % of 8.450 € (785,85, 109,85), and so the levies: 0,15 % is
                             // 12,675, 1,6 % 135,20, 0,44 % 37,18.
                             EmployerRow{"levies_up_to_the_pension_ceiling",
                                         2026,
                                         kMonth,
                                         1000000,
                                         kChildless,
                                         {Number("1.6"), Number("0.44")},
                                         {50859, 78585, 10985, 10463, 1268, 13520, 3718}},
                             // A year is twelve months: 60.000 € as 12 x 5.000 €.
                             EmployerRow{"a_year",
                                         2026,
                                         kYear,
                                         6000000,
                                         kChildless,
                                         {Number("0"), Number("0")},
                                         {525000, 558000, 78000, 108000, 9000, 0, 0}}),
                         RowTag);

// The care insurance through the transition range, worked out from the two
// bases of § 20 Abs. 2a SGB IV (G the Minijob limit, F the year's factor):
// the employee's rate on the employee's base, the childless surcharge of
// 0,6 % on the total base, each part rounded half up on its own
// (Beitragsverfahrensverordnung § 2).
struct CareRow {
    const char* tag;
    int year;
    std::int64_t gross;
    CareInsurance care;
    std::int64_t expected;
};

class CareInTransitionRange : public testing::TestWithParam<CareRow> {};

TEST_P(CareInTransitionRange, TwoBasesEachRounded) {
    const CareRow& r = GetParam();
    EXPECT_EQ(CalculateContributions(*FindStatutoryYear(r.year), kMonth, r.gross, Number("2.5"), r.care).care,
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CareInTransitionRange,
                         testing::Values(
                             // 2025, G 556, F 0,6683: 1.200 € gives the bases 891,966759 and
                             // 1.097,825374 €; 16,06 + 6,59 (the surcharge on the first: 21,41).
                             CareRow{"y2025_1200_childless", 2025, 120000, {}, 2265},
                             CareRow{"y2025_1200_under_23", 2025, 120000, {.under23 = true}, 1606},
                             CareRow{"y2025_1200_parent", 2025, 120000, {.parent = true}, 1606},
                             CareRow{"y2025_1300_childless", 2025, 130000, {}, 2581},
                             CareRow{"y2025_just_above_minijob", 2025, 55601, {}, 223},
                             // 2026, G 603, F 0,6619: 700 € gives 138,869005 and 510,281611 €;
                             // 2,50 + 3,06 (the surcharge on the first: 3,33).
                             CareRow{"y2026_700_childless", 2026, 70000, {}, 556},
                             CareRow{"y2026_1600_childless", 2026, 160000, {}, 3494},
                             // Three children: 1,3 % of 568,360773 € and no surcharge.
                             CareRow{"y2026_1000_three_children", 2026, 100000, {.children = 3}, 739},
                             // Saxony: 2,3 % of 568,360773 € and 0,6 % of 854,062777 €.
                             CareRow{"y2026_1000_saxony_childless", 2026, 100000, {.saxony = true}, 1819},
                             // At 2.000 € both bases are the pay: 2,4 % of it.
                             CareRow{"y2026_top_childless", 2026, 200000, {}, 4800}),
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
    ASSERT_TRUE(std::holds_alternative<StatutoryAnswer>(result));
    EXPECT_EQ(std::get<StatutoryAnswer>(result).deductions,
              (StatutoryDeductions{78583, 42750, 46500, 6500, 12000, 0, 0}));
}

// Church tax is the plan's base times 8 % in Bayern and Baden-Württemberg,
// 9 % elsewhere, fractions of a cent dropped; Saxony changes the care rate.
TEST(Statutory, ChurchTaxAndSaxonyByLand) {
    StatutorySettings s = Settings2026();
    s.church = true;
    s.period = PayPeriod::Month;
    const std::int64_t gross = 412345;
    // The plan gives a base of 554,91 € (BK 55491) for 4.123,45 € in class I.
    ASSERT_EQ(CalculateWageTax(2026, PlanInput(s, gross)).bk, 55491);
    // 8 %: 44,3928 -> 44,39;  9 %: 49,9419 -> 49,94. In Saxony the larger
    // care share lowers the base to 548,50 €: 9 % is 49,365 -> 49,36.
    for (const Land& land : Lands()) {
        s.land = &land;
        const bool eight = land.code == "BY" || land.code == "BW";
        const std::int64_t expected = eight ? 4439 : (land.code == "SN" ? 4936 : 4994);
        EXPECT_EQ(std::get<StatutoryAnswer>(CalculateStatutory(gross, s)).deductions.churchTax, expected) << land.name;
    }
    s.land = FindLand("he");
    EXPECT_EQ(std::get<StatutoryAnswer>(CalculateStatutory(gross, s)).deductions.churchTax, 4994);
    const std::int64_t careHessen = std::get<StatutoryAnswer>(CalculateStatutory(gross, s)).deductions.care;
    s.land = FindLand("SN");
    EXPECT_EQ(std::get<StatutoryAnswer>(CalculateStatutory(gross, s)).deductions.care - careHessen, 2062)
        << "0,5 % more of 4.123,45 €";
}

// Default settings with some changed.
StatutoryTexts Texts(void (*change)(StatutoryTexts&)) {
    StatutoryTexts t;
    change(t);
    return t;
}

// The tax office's settings, read from their texts, reach the plan: three of
// the extended cases, whose wage tax, surcharge and church tax base the
// ministry's plan gives (lohnsteuer-cases-extended.tsv), each read as a user
// would type it.
struct TaxOfficeRow {
    const char* tag;
    StatutoryTexts texts;
    std::int64_t gross;
    WageTaxResult expected;
};

class TaxOfficeSettings : public testing::TestWithParam<TaxOfficeRow> {};

TEST_P(TaxOfficeSettings, ReachThePlan) {
    const TaxOfficeRow& r = GetParam();
    const auto read = ReadStatutorySettings(r.texts, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutorySettings>(read));
    const StatutorySettings& s = std::get<StatutorySettings>(read);
    EXPECT_EQ(CalculateWageTax(s.year, PlanInput(s, r.gross)), r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TaxOfficeSettings,
    testing::Values(
        // 2026, a month, class IV with the factor 0,972, 3,40 %, a parent.
        TaxOfficeRow{"factor",
                     Texts([](StatutoryTexts& t) {
                         t.taxClass = "IV", t.factor = "0,972", t.additionalRate = "3,4", t.parent = true;
                         t.land = "NW", t.church = true;
                     }),
                     628819,
                     {114816, 0, 114816}},
        // 2025, a month, class V, two children, 2,31 %, an addition of 157 €.
        TaxOfficeRow{"addition",
                     Texts([](StatutoryTexts& t) {
                         t.year = "2025", t.taxClass = "5", t.children = "2", t.additionalRate = "2,31";
                         t.land = "NW", t.church = true, t.addition = "157";
                     }),
                     470000,
                     {127516, 0, 127516}},
        // 2026, a month, class I, half a child allowance, a parent, 2,9 %, an
        // allowance of 73,29 €.
        TaxOfficeRow{"allowance",
                     Texts([](StatutoryTexts& t) {
                         t.childAllowances = "0,5", t.parent = true, t.additionalRate = "2,9";
                         t.land = "NW", t.church = true, t.allowance = "73,29 €";
                     }),
                     1253468,
                     {368116, 19307, 351041}},
        // 2026, a month, class I, privately insured: 350 € and
        // 49 € a month, whose halves the employer pays (PKPV
        // 399 €, PKPVAGZ 199,50 €).
        TaxOfficeRow{"private_insurance",
                     Texts([](StatutoryTexts& t) { t.privateHealth = "350", t.privateCare = "49,00 €"; }),
                     440000,
                     {71491, 0, 0}}),
    RowTag);

// The employer's subsidy to private premiums (SGB V § 257, SGB XI § 61):
// half of each, at most what it pays for a statutory member on the same
// pay, up to the ceiling of 5.812,50 € (2026) or 5.512,50 € (2025). Health
// 8,75 % in 2026 (7,3 % and half the average 2,9 %), 8,55 % in 2025 (half
// of 2,5 %); care 1,8 %, in Saxony 1,3 %. Each figure worked out by hand.
struct SubsidyRow {
    const char* tag;
    int year;
    PayPeriod period;
    std::int64_t gross;
    PrivateInsurance premiums;
    bool saxony;
    Subsidy expected;
};

class PrivateSubsidies : public testing::TestWithParam<SubsidyRow> {};

TEST_P(PrivateSubsidies, FollowTheLaw) {
    const SubsidyRow& r = GetParam();
    EXPECT_EQ(PrivateSubsidy(*FindStatutoryYear(r.year), r.period, r.gross, r.premiums, r.saxony), r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrivateSubsidies,
    testing::Values(
        // Half the premiums: 200,00 and 25,00, below 437,50 and 90,00.
        SubsidyRow{"below_ceiling_half_premium", 2026, PayPeriod::Month, 500000, {40000, 5000}, false, {20000, 2500}},
        // Half a cent rounds up: 200,005 and 25,005.
        SubsidyRow{"half_cent_rounds_up", 2026, PayPeriod::Month, 500000, {40001, 5001}, false, {20001, 2501}},
        // An exempt employee at 2.200 €: 8,75 % is 192,50, 1,8 % 39,60,
        // below the halves 400,00 and 60,00.
        SubsidyRow{"below_ceiling_pay_decides", 2026, PayPeriod::Month, 220000, {80000, 12000}, false, {19250, 3960}},
        // The issue's example: 3.500 €, 800 € and 120 €: 306,25 and 60,00
        // (1,8 % would be 63,00).
        SubsidyRow{
            "pay_for_health_half_for_care", 2026, PayPeriod::Month, 350000, {80000, 12000}, false, {30625, 6000}},
        // A year's 26.400 € is 2.200 € a month.
        SubsidyRow{"year_as_twelve_months", 2026, PayPeriod::Year, 2640000, {80000, 12000}, false, {19250, 3960}},
        // At the ceiling: 508,59375 and 104,625.
        SubsidyRow{"at_ceiling", 2026, PayPeriod::Month, 581250, {120000, 30000}, false, {50859, 10463}},
        SubsidyRow{"above_ceiling", 2026, PayPeriod::Month, 700000, {120000, 30000}, false, {50859, 10463}},
        // Saxony: 1,3 % of 2.200 € is 28,60; of the ceiling 75,5625.
        SubsidyRow{"saxony_below_ceiling", 2026, PayPeriod::Month, 220000, {80000, 12000}, true, {19250, 2860}},
        SubsidyRow{"saxony_above_ceiling", 2026, PayPeriod::Month, 700000, {120000, 30000}, true, {50859, 7556}},
        // 2025: 8,55 % of 5.512,50 is 471,31875, 1,8 % 99,225; of 3.500 €
        // 299,25 and 63,00.
        SubsidyRow{"2025_above_ceiling", 2025, PayPeriod::Month, 700000, {120000, 30000}, false, {47132, 9923}},
        SubsidyRow{"2025_pay_decides", 2025, PayPeriod::Month, 350000, {80000, 30000}, false, {29925, 6300}},
        SubsidyRow{"without_subsidy", 2026, PayPeriod::Month, 500000, {40000, 5000, false}, false, {0, 0}}),
    RowTag);

// What the employee pays of a private insurance, and the employer's
// subsidy, at 3.500 € a month in 2026 with 800 € and 120 €: 800 - 306,25 =
// 493,75 and 120 - 60 = 60,00; the wage tax with the subsidy of 366,25 €.
TEST(Statutory, PrivateInsuranceBelowTheCeilingTakesTheSubsidyOfThePay) {
    StatutoryTexts t;
    t.privateHealth = "800";
    t.privateCare = "120";
    const auto s = std::get<StatutorySettings>(ReadStatutorySettings(t, 2026, kGerman));
    const auto d = std::get<StatutoryAnswer>(CalculateStatutory(350000, s)).deductions;
    EXPECT_EQ(d.health, 49375);
    EXPECT_EQ(d.care, 6000);
    EXPECT_EQ(PlanInput(s, 350000).PKPVAGZ.value(), Decimal::Whole(36625));
    const EmployerContributions e = std::get<StatutoryAnswer>(CalculateStatutory(350000, s)).employer;
    EXPECT_EQ(e.health, 30625);
    EXPECT_EQ(e.care, 6000);
}

TEST(Statutory, MinijobIsRefusedUpToItsLimit) {
    const StatutorySettings s = Settings2026();
    EXPECT_EQ(std::get<StatutoryError>(CalculateStatutory(60300, s)),
              (StatutoryError{.problem = StatutoryProblem::Minijob, .given = "", .year = 2026, .cents = 60300}));
    EXPECT_TRUE(std::holds_alternative<StatutoryAnswer>(CalculateStatutory(60301, s)));
    StatutorySettings year = s;
    year.period = PayPeriod::Year;
    EXPECT_TRUE(std::holds_alternative<StatutoryError>(CalculateStatutory(723600, year)));
    EXPECT_TRUE(std::holds_alternative<StatutoryAnswer>(CalculateStatutory(723601, year)));
}

// Each kind of employment through the settings, worked out by hand from
// the law's rates (2026: health 14,6 % + 2,9 % average, 2025: + 2,5 %;
// pension 18,6 %, unemployment 2,6 %, care 3,6 % + 0,6 % childless, Saxony
// the employee 2,3 %, the employer 1,3 %; the insolvency levy 0,15 %):
//  - a trainee has no transition range and no Minijob: each insurance's
//    half of the pay itself; up to 325 € a month the employer pays the
//    whole of each (SGB IV § 20 Abs. 3), the trainee nothing;
//  - a working student pays and costs the pension insurance's half alone,
//    of the reduced bases in the transition range;
//  - a civil servant pays the private premiums in full and costs the
//    employer nothing besides the pay;
//  - `--ohne-rv` and `--ohne-av` take that insurance out, for both sides.
struct KindRow {
    const char* tag;
    int year;
    Employment employment;
    std::int64_t gross;
    void (*change)(StatutorySettings&);
    Contributions employee;
    EmployerContributions employer;
};

void Childless(StatutorySettings& /*s*/) {}
void OneChild(StatutorySettings& s) {
    s.children = 1;
    s.parent = true;
}
void InSaxony(StatutorySettings& s) {
    s.land = FindLand("SN");
}
void NoPension(StatutorySettings& s) {
    s.pensionInsured = false;
}
void NoUnemployment(StatutorySettings& s) {
    s.unemploymentInsured = false;
}
void OwnRate(StatutorySettings& s) {
    s.additionalRate = Number("3.5");
}
void Premiums(StatutorySettings& s) {
    s.privateInsurance = PrivateInsurance{.health = 30000, .care = 4000, .subsidy = false};
}

class KindsOfEmployment : public testing::TestWithParam<KindRow> {};

TEST_P(KindsOfEmployment, FollowTheLaw) {
    const KindRow& r = GetParam();
    StatutorySettings s;
    s.year = r.year;
    s.employment = r.employment;
    r.change(s);
    const auto answer = CalculateStatutory(r.gross, s);
    ASSERT_TRUE(std::holds_alternative<StatutoryAnswer>(answer));
    const StatutoryAnswer& a = std::get<StatutoryAnswer>(answer);
    EXPECT_EQ((Contributions{a.deductions.health, a.deductions.pension, a.deductions.unemployment, a.deductions.care}),
              r.employee);
    EXPECT_EQ(a.employer, r.employer);
}

constexpr Employment kTrainee = Employment::Trainee;
constexpr Employment kStudent = Employment::WorkingStudent;

INSTANTIATE_TEST_SUITE_P(
    Rows, KindsOfEmployment,
    testing::Values(
        // 300 € x 17,5 % = 52,50, x 18,6 % = 55,80, x 2,6 % = 7,80, childless
        // x 4,2 % = 12,60; 2025 with a child x 17,1 % = 51,30 and x 3,6 % = 10,80.
        KindRow{"trainee_300", 2026, kTrainee, 30000, Childless, {}, {5250, 5580, 780, 1260, 45, 0, 0}},
        KindRow{"trainee_300_2025_child", 2025, kTrainee, 30000, OneChild, {}, {5130, 5580, 780, 1080, 45, 0, 0}},
        // Up to 325 € the average additional rate, whatever the insurer's
        // (§ 20 Abs. 3 SGB IV); above, the insurer's 3,5 %: 1.000 € x 9,05 %.
        KindRow{"trainee_300_own_rate", 2026, kTrainee, 30000, OwnRate, {}, {5250, 5580, 780, 1260, 45, 0, 0}},
        KindRow{"trainee_1000_own_rate",
                2026,
                kTrainee,
                100000,
                OwnRate,
                {9050, 9300, 1300, 2400},
                {9050, 9300, 1300, 1800, 150, 0, 0}},
        // At 325 € itself still the employer's: 56,875 and 14,7... -> 56,88, 60,45,
        // 8,45, 13,65; in Saxony the same whole care rate, 2,3 + 0,6 + 1,3 %.
        KindRow{"trainee_325", 2026, kTrainee, 32500, Childless, {}, {5688, 6045, 845, 1365, 49, 0, 0}},
        KindRow{"trainee_325_saxony", 2026, kTrainee, 32500, InSaxony, {}, {5688, 6045, 845, 1365, 49, 0, 0}},
        // A cent above, the halves: 325,01 x 8,75 % = 28,44, x 9,3 % = 30,23,
        // x 1,3 % = 4,23, care 2,4 % = 7,80 and the employer's 1,8 % = 5,85;
        // in Saxony 2,9 % = 9,43 and 1,3 % = 4,23.
        KindRow{"trainee_325_01",
                2026,
                kTrainee,
                32501,
                Childless,
                {2844, 3023, 423, 780},
                {2844, 3023, 423, 585, 49, 0, 0}},
        KindRow{"trainee_325_01_saxony",
                2026,
                kTrainee,
                32501,
                InSaxony,
                {2844, 3023, 423, 943},
                {2844, 3023, 423, 423, 49, 0, 0}},
        // In what would be the transition range, the pay itself: 724 € x
        // 8,55 % = 61,90 (2025), x 9,3 % = 67,33, x 1,3 % = 9,41, x 2,4 % = 17,38.
        KindRow{"trainee_724_2025",
                2025,
                kTrainee,
                72400,
                Childless,
                {6190, 6733, 941, 1738},
                {6190, 6733, 941, 1303, 109, 0, 0}},
        KindRow{"trainee_1000_child",
                2026,
                kTrainee,
                100000,
                OneChild,
                {8750, 9300, 1300, 1800},
                {8750, 9300, 1300, 1800, 150, 0, 0}},
        KindRow{"trainee_1500_2025_saxony",
                2025,
                kTrainee,
                150000,
                InSaxony,
                {12825, 13950, 1950, 4350},
                {12825, 13950, 1950, 1950, 225, 0, 0}},
        KindRow{"trainee_2500",
                2026,
                kTrainee,
                250000,
                Childless,
                {21875, 23250, 3250, 6000},
                {21875, 23250, 3250, 4500, 375, 0, 0}},
        // The transition range: 700 € are 2000 / 1397 x 97 = 138,87 € for
        // the student (12,91) and 510,28 € in all (94,91 - 12,91 = 82,00);
        // 2025, 1.000 €: 614,96 € (57,19) and 872,28 € (162,24 - 57,19);
        // the insolvency levy 0,15 % of the total base: 0,77, 0,80 (533,97 €
        // in 2025) and 1,31.
        KindRow{"student_700", 2026, kStudent, 70000, Childless, {0, 1291, 0, 0}, {0, 8200, 0, 0, 77, 0, 0}},
        KindRow{"student_700_2025", 2025, kStudent, 70000, Childless, {0, 1855, 0, 0}, {0, 8077, 0, 0, 80, 0, 0}},
        KindRow{"student_1000_2025", 2025, kStudent, 100000, Childless, {0, 5719, 0, 0}, {0, 10505, 0, 0, 131, 0, 0}},
        KindRow{"student_2500", 2026, kStudent, 250000, Childless, {0, 23250, 0, 0}, {0, 23250, 0, 0, 375, 0, 0}},
        // The premiums in full; no subsidy, levy or share.
        KindRow{"civil_servant_4000",
                2026,
                Employment::CivilServant,
                400000,
                Premiums,
                {30000, 0, 0, 4000},
                {0, 0, 0, 0, 0, 0, 0}},
        // 1.000 € in the transition range as the regular rows have it
        // (568,36 € and 854,06 €), without the pension's parts, the
        // insolvency levy of the total base, 1,28; 5.000 €
        // without the unemployment insurance's.
        KindRow{"no_pension_in_transition_range",
                2026,
                Employment::Regular,
                100000,
                NoPension,
                {4973, 0, 739, 1535},
                {9973, 0, 1482, 2052, 128, 0, 0}},
        KindRow{"no_unemployment",
                2026,
                Employment::Regular,
                500000,
                NoUnemployment,
                {43750, 46500, 0, 12000},
                {43750, 46500, 0, 9000, 750, 0, 0}}),
    RowTag);

// What the plan is told of each kind (the plan's KRV 1: outside the
// statutory pension insurance, ALV 1: outside the unemployment insurance,
// PKV 1: privately insured without a subsidy).
TEST(KindsOfEmployment, TellThePlanWhatTheyAreInsuredIn) {
    struct Told {
        int krv, alv, pkv;
        bool operator==(const Told&) const = default;
    };
    const auto told = [](Employment e, void (*change)(StatutorySettings&)) {
        StatutorySettings s;
        s.year = 2026;
        s.employment = e;
        change(s);
        const WageTaxInput in = PlanInput(s, 400000);
        const auto value = [](const std::optional<Decimal>& v) { return v ? static_cast<int>(v->WholeValue()) : 0; };
        return Told{value(in.KRV), value(in.ALV), value(in.PKV)};
    };
    EXPECT_EQ(told(Employment::Regular, Childless), (Told{0, 0, 0}));
    EXPECT_EQ(told(Employment::Trainee, Childless), (Told{0, 0, 0}));
    EXPECT_EQ(told(Employment::WorkingStudent, Childless), (Told{0, 1, 0}));
    EXPECT_EQ(told(Employment::CivilServant, Premiums), (Told{1, 1, 1}));
    EXPECT_EQ(told(Employment::Regular, NoPension), (Told{1, 0, 0}));
    EXPECT_EQ(told(Employment::Regular, NoUnemployment), (Told{0, 1, 0}));
}

// A trainee's and a civil servant's small pay is no Minijob; a working
// student's is.
TEST(KindsOfEmployment, OnlySomeHaveMinijobs) {
    StatutorySettings s;
    s.year = 2026;
    s.employment = Employment::Trainee;
    EXPECT_TRUE(std::holds_alternative<StatutoryAnswer>(CalculateStatutory(50000, s)));
    s.employment = Employment::WorkingStudent;
    EXPECT_EQ(std::get<StatutoryError>(CalculateStatutory(50000, s)).problem, StatutoryProblem::Minijob);
    s.employment = Employment::CivilServant;
    Premiums(s);
    EXPECT_TRUE(std::holds_alternative<StatutoryAnswer>(CalculateStatutory(50000, s)));
    // The smallest gross for a trainee's net of 200 € is 200 €: nothing is
    // deducted up to 325 €.
    StatutoryTexts t;
    t.year = "2026";
    t.employment = "azubi";
    const auto pay = GrossForNet("200", t, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutoryPay>(pay));
    EXPECT_EQ(std::get<StatutoryPay>(pay).answer.gross, 20000);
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
        // III is read as payslips write it; there is no VII.
        SettingsRow{"tax_class_roman_seven", Texts([](StatutoryTexts& t) { t.taxClass = "VII"; }),
                    StatutoryProblem::TaxClass, "VII"},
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
                    StatutoryProblem::ChildAllowances, "-0,5"},
        SettingsRow{"additional_rate_with_private_insurance", Texts([](StatutoryTexts& t) {
                        t.privateHealth = "400", t.privateCare = "40", t.additionalRate = "2,5";
                    }),
                    StatutoryProblem::StatutoryOnly, "2,5"},
        SettingsRow{"parent_with_private_insurance",
                    Texts([](StatutoryTexts& t) { t.privateHealth = "400", t.privateCare = "40", t.parent = true; }),
                    StatutoryProblem::StatutoryOnly, ""},
        // Private health comes with private care (SGB XI § 23); private care
        // beside statutory health is beyond the plan's inputs.
        SettingsRow{"private_health_without_care", Texts([](StatutoryTexts& t) { t.privateHealth = "400"; }),
                    StatutoryProblem::PrivateCareMissing, ""},
        SettingsRow{"private_care_beside_statutory_health", Texts([](StatutoryTexts& t) { t.privateCare = " 80 "; }),
                    StatutoryProblem::PrivateCareOnly, "80"},
        SettingsRow{"no_subsidy_without_private_insurance", Texts([](StatutoryTexts& t) { t.noSubsidy = true; }),
                    StatutoryProblem::NoSubsidyWithoutPrivate, ""},
        SettingsRow{"private_premium_negative", Texts([](StatutoryTexts& t) { t.privateHealth = "-400"; }),
                    StatutoryProblem::PrivateHealth, "-400"},
        SettingsRow{"factor_outside_class_iv", Texts([](StatutoryTexts& t) { t.factor = "0,9"; }),
                    StatutoryProblem::FactorWithoutClassIV, "0,9"},
        SettingsRow{"factor_of_four_decimals", Texts([](StatutoryTexts& t) { t.taxClass = "4", t.factor = "0,9555"; }),
                    StatutoryProblem::Factor, "0,9555"},
        SettingsRow{"factor_above_one", Texts([](StatutoryTexts& t) { t.taxClass = "4", t.factor = "1,5"; }),
                    StatutoryProblem::Factor, "1,5"},
        SettingsRow{"allowance_of_a_tenth_cent", Texts([](StatutoryTexts& t) { t.allowance = "10,005"; }),
                    StatutoryProblem::Allowance, "10,005"},
        SettingsRow{"addition_negative", Texts([](StatutoryTexts& t) { t.addition = "-5"; }),
                    StatutoryProblem::Addition, "-5"},
        // Exact digits at far scales compare without overflowing: refused,
        // or read as what they are.
        SettingsRow{"year_at_a_tiny_exponent", Texts([](StatutoryTexts& t) { t.year = "1E-30"; }),
                    StatutoryProblem::UnknownYear, "1E-30"},
        SettingsRow{"children_at_a_huge_exponent", Texts([](StatutoryTexts& t) { t.children = "1E+37"; }),
                    StatutoryProblem::Children, "1E+37"},
        SettingsRow{"allowance_at_a_tiny_exponent", Texts([](StatutoryTexts& t) { t.allowance = "5E-35"; }),
                    StatutoryProblem::Allowance, "5E-35"},
        // Read on every digit: a double would keep 15 of them and see 2,9, 2 and 1,5.
        SettingsRow{"additional_rate_at_the_17th_digit",
                    Texts([](StatutoryTexts& t) { t.additionalRate = "2,9000000000000001"; }),
                    StatutoryProblem::AdditionalRate, "2,9000000000000001"},
        SettingsRow{"children_at_the_17th_digit", Texts([](StatutoryTexts& t) { t.children = "2,0000000000000001"; }),
                    StatutoryProblem::Children, "2,0000000000000001"},
        SettingsRow{"child_allowances_at_the_41st_digit",
                    Texts([](StatutoryTexts& t) { t.childAllowances = "1,5000000000000000000000000000000000000001"; }),
                    StatutoryProblem::ChildAllowances, "1,5000000000000000000000000000000000000001"},
        // The kinds of employment, and what each has no place for: the
        // setting's option given, which the message names as its reader
        // knows it.
        SettingsRow{"employment_unknown", Texts([](StatutoryTexts& t) { t.employment = "praktikant"; }),
                    StatutoryProblem::UnknownEmployment, "praktikant"},
        SettingsRow{"trainee_privately_insured", Texts([](StatutoryTexts& t) {
                        t.employment = "Azubi";
                        t.privateHealth = "300";
                        t.privateCare = "40";
                    }),
                    StatutoryProblem::NotForEmployment, "pkv-kranken"},
        SettingsRow{"trainee_without_pension", Texts([](StatutoryTexts& t) {
                        t.employment = "azubi";
                        t.noPension = true;
                    }),
                    StatutoryProblem::NotForEmployment, "ohne-rv"},
        SettingsRow{"student_without_subsidy", Texts([](StatutoryTexts& t) {
                        t.employment = "werkstudent";
                        t.privateHealth = "300";
                        t.privateCare = "40";
                        t.noSubsidy = true;
                    }),
                    StatutoryProblem::NotForEmployment, "ohne-zuschuss"},
        SettingsRow{"civil_servant_with_a_levy", Texts([](StatutoryTexts& t) {
                        t.employment = "beamter";
                        t.privateHealth = "300";
                        t.privateCare = "40";
                        t.levy1 = "1,6";
                    }),
                    StatutoryProblem::NotForEmployment, "umlage1"},
        SettingsRow{"civil_servant_without_premiums", Texts([](StatutoryTexts& t) { t.employment = "beamter"; }),
                    StatutoryProblem::CivilServantWithoutPrivate, ""},
        SettingsRow{"civil_servant_without_care", Texts([](StatutoryTexts& t) {
                        t.employment = "beamter";
                        t.privateHealth = "300";
                    }),
                    StatutoryProblem::PrivateCareMissing, ""},
        SettingsRow{"civil_servant_with_children", Texts([](StatutoryTexts& t) {
                        t.employment = "beamter";
                        t.privateHealth = "300";
                        t.privateCare = "40";
                        t.children = "2";
                    }),
                    StatutoryProblem::StatutoryOnly, "2"},
        // A one-off payment: an amount, with a month's pay, its months only with it.
        SettingsRow{"one_off_not_an_amount", Texts([](StatutoryTexts& t) { t.oneOff = "1.000,005"; }),
                    StatutoryProblem::OneOff, "1.000,005"},
        SettingsRow{"one_off_negative", Texts([](StatutoryTexts& t) { t.oneOff = "-500"; }), StatutoryProblem::OneOff,
                    "-500"},
        SettingsRow{"paid_month_13", Texts([](StatutoryTexts& t) {
                        t.oneOff = "500";
                        t.paidMonth = "13";
                    }),
                    StatutoryProblem::PaidMonth, "13"},
        SettingsRow{"paid_month_0", Texts([](StatutoryTexts& t) {
                        t.oneOff = "500";
                        t.paidMonth = "0";
                    }),
                    StatutoryProblem::PaidMonth, "0"},
        SettingsRow{"start_month_half", Texts([](StatutoryTexts& t) {
                        t.oneOff = "500";
                        t.startMonth = "3,5";
                    }),
                    StatutoryProblem::StartMonth, "3,5"},
        SettingsRow{"one_off_with_a_year", Texts([](StatutoryTexts& t) {
                        t.oneOff = "500";
                        t.period = "jahr";
                    }),
                    StatutoryProblem::OneOffYearly, "500"},
        SettingsRow{"paid_month_without_one_off", Texts([](StatutoryTexts& t) { t.paidMonth = "6"; }),
                    StatutoryProblem::OneOffMonthsWithoutOne, ""},
        SettingsRow{"start_month_with_one_off_0", Texts([](StatutoryTexts& t) {
                        t.oneOff = "0";
                        t.startMonth = "4";
                    }),
                    StatutoryProblem::OneOffMonthsWithoutOne, ""},
        SettingsRow{"paid_before_the_job_began", Texts([](StatutoryTexts& t) {
                        t.oneOff = "500";
                        t.paidMonth = "3";
                        t.startMonth = "4";
                    }),
                    StatutoryProblem::PaidBeforeStart, "3"}),
    RowTag);

TEST(Statutory, SettingsReadInTheLocaleWithDefaults) {
    StatutoryTexts t;
    t.year = "";
    t.period = "Jahr";
    t.taxClass = "3";
    t.land = "sn";
    t.church = true;
    t.childAllowances = "1,5";
    t.children = "2";
    t.additionalRate = "2,45 %";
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
    EXPECT_EQ(PlanInput(std::get<StatutorySettings>(ReadStatutorySettings({}, 2026, kGerman)), 1).KVZ.value(),
              Number("2.9"));
    EXPECT_EQ(std::get<StatutoryError>(ReadStatutorySettings({}, 2027, kGerman)).given, "2027");
}

// The childless surcharge ends with a child of any age (SGB XI § 55 Abs. 3):
// at 3.500 € a month, care is 2,4 % (84,00) without a child and 1,8 %
// (63,00) for a parent, whether of a grown-up child or of one under 25.
TEST(Statutory, AParentOfAGrownUpChildPaysNoSurcharge) {
    const auto care = [](const StatutoryTexts& texts) {
        const StatutorySettings s = std::get<StatutorySettings>(ReadStatutorySettings(texts, 2026, kGerman));
        return std::get<StatutoryAnswer>(CalculateStatutory(350000, s)).deductions.care;
    };
    StatutoryTexts texts;
    EXPECT_EQ(care(texts), 8400);
    texts.parent = true;
    EXPECT_EQ(care(texts), 6300);
    texts.parent = false;
    texts.children = "1";
    EXPECT_EQ(care(texts), 6300);
}

// The salary calculator's fields from the gross salary's text and the
// settings as typed, as "Einsetzen" fills them in; or why not.
std::variant<FieldTexts, StatutoryRefusal> StatutorySalary(std::string_view gross, const StatutoryTexts& settings,
                                                           int currentYear, std::string_view other,
                                                           const NumberFormat& format) {
    auto pay = StatutoryFor(gross, settings, currentYear, format);
    if (auto* refusal = std::get_if<StatutoryRefusal>(&pay)) return std::move(*refusal);
    return StatutoryFieldTexts(std::get<StatutoryPay>(pay), other, format);
}

// The one way from the gross salary's text and the settings as typed to the
// salary calculator's fields, for the window, the command line and tables:
// the gross first, then the settings, then the law.
TEST(StatutorySalary, FillsTheFieldsOrSaysWhatAndWhere) {
    StatutoryTexts family;
    family.year = "2026";
    family.taxClass = "III";
    family.land = "BY";
    family.church = true;
    family.childAllowances = "2";
    family.children = "2";
    const auto filled = StatutorySalary("4.000,00 €", family, 2026, "12", kGerman);
    ASSERT_TRUE(std::holds_alternative<FieldTexts>(filled));
    const FieldTexts& texts = std::get<FieldTexts>(filled);
    EXPECT_EQ(texts[kGrossField], "4.000,00 €");
    const std::vector<std::string> deductions{"210,00", "350,00", "372,00", "52,00", "62,00", "0,00", "0,00", "12"};
    for (std::size_t k = 0; k < deductions.size(); ++k) EXPECT_EQ(texts[DeductionField(k)], deductions[k]) << k;

    // A gross that does not read, then a Minijob, then a bad setting with a
    // bad gross: the gross is told of first, and is no setting.
    const auto refusal = [&](std::string_view gross, const StatutoryTexts& t) {
        return std::get<StatutoryRefusal>(StatutorySalary(gross, t, 2026, "0", kGerman));
    };
    EXPECT_EQ(refusal("viel", family).setting, std::nullopt);
    EXPECT_TRUE(
        refusal("viel", family)
            .message.starts_with("\u201Eviel\u201C ist kein gültiger Betrag im Feld \u201EBruttogehalt\u201C."));
    EXPECT_EQ(refusal("500", family).setting, std::nullopt);
    EXPECT_NE(refusal("500", family).message.find("Minijob"), std::string::npos);
    StatutoryTexts seventh = family;
    seventh.taxClass = "7";
    EXPECT_EQ(refusal("viel", seventh).setting, std::nullopt);
    EXPECT_EQ(refusal("4000", seventh).setting, StatutoryProblem::TaxClass);
}

// The default year is decided once: the current one where there is a plan,
// else the latest, which the window names and the command line refuses.
// What remains of 100 € more at 4.000 € a month, 2026, class I, childless:
// the contributions take 8,75 + 9,3 + 1,3 + 2,4 % of it, 21,75 €, and the
// plan's wage tax rises from 524,50 € to 549,08 €, by 24,58 €; 53,67 € remain.
TEST(StatutorySalary, WhatRemainsOfARaise) {
    const StatutoryTexts unnamed;
    const auto pay = std::get<StatutoryPay>(StatutoryFor("4000", unnamed, 2026, kGerman));
    EXPECT_EQ(RemainingOfRaise(pay, 10000), 5367);
    const auto line = [&pay](std::int64_t raise, const NumberFormat& format) {
        const AnswerAsked asked{.raise = raise};
        return AnswerLines(std::get<ShownAnswer>(ShowAnswer(pay, format.ZeroText(), asked, format)), asked, format)
            .back();
    };
    EXPECT_EQ(line(10000, kGerman), (CalculationRow{{"Von 100 € mehr bleiben:", "53,67", "Euro", "53,67", "%"}}));
    // The raise named as money is written, its share rounded half away
    // from zero: of 150,50 €, 80,68 € remain, 53,6079... %.
    EXPECT_EQ(line(15050, formats::kUnitedStates),
              (CalculationRow{{"Von 150.50 € mehr bleiben:", "80.68", "Euro", "53.61", "%"}}));
    // Beyond the largest gross Quotello calculates, and no raise at all.
    EXPECT_EQ(RemainingOfRaise(pay, kGrossLimitCents), std::nullopt);
    EXPECT_EQ(RemainingOfRaise(pay, 0), std::nullopt);
}

TEST(StatutorySalary, DefaultYear) {
    EXPECT_EQ(DefaultStatutoryYear(2025).year, 2025);
    EXPECT_TRUE(DefaultStatutoryYear(2026).planned);
    EXPECT_EQ(DefaultStatutoryYear(2031).year, 2026);
    EXPECT_FALSE(DefaultStatutoryYear(2031).planned);
    const StatutoryTexts unnamed;
    const StatutoryRefusal refusal = std::get<StatutoryRefusal>(StatutorySalary("4000", unnamed, 2031, "0", kGerman));
    // What a year needs, and where the user puts it: the test's own data folder.
    const std::string goes =
        "Ein Jahr kommt als Ordner \u201E2031\u201C hinzu, mit dem Lohnsteuerplan des "
        "Bundesfinanzministeriums (Lohnsteuer2031.xml) und den Werten des Jahres (figures.toml), "
        "in \u201E" +
        std::string(std::getenv("XDG_DATA_HOME")) + "/quotello/years\u201C.";
    EXPECT_EQ(
        refusal.message,
        "Für das Jahr \u201E2031\u201C kennt Quotello die gesetzlichen Abzüge nicht, nur für 2025 und 2026. " + goes);
    EXPECT_EQ(CommandLineMessage(refusal, kGerman),
              "Für das Jahr \u201E2031\u201C kennt Quotello die gesetzlichen Abzüge nicht, nur für 2025 und 2026: "
              "etwa mit \u201E--jahr 2026\u201C. " +
                  goes + " \u201E--jahre\u201C zeigt die Jahre, die Quotello kennt.");
}

// Every refusal of a setting names the setting the dialog puts the focus on
// and the command line's option; the gross's refusals name none.
TEST(StatutorySettings, EachRefusalIsAboutOneSetting) {
    using P = StatutoryProblem;
    const std::vector<std::pair<P, std::string_view>> about{{P::UnknownYear, "jahr"},
                                                            {P::UnknownPeriod, "zeitraum"},
                                                            {P::TaxClass, "steuerklasse"},
                                                            {P::UnknownLand, "bundesland"},
                                                            {P::ChurchWithoutLand, "bundesland"},
                                                            {P::AdditionalRate, "zusatzbeitrag"},
                                                            {P::Children, "kinder"},
                                                            {P::ChildAllowances, "kinderfreibetraege"},
                                                            {P::UnknownEmployment, "beschaeftigung"},
                                                            {P::NotForEmployment, "beschaeftigung"},
                                                            {P::CivilServantWithoutPrivate, "pkv-kranken"}};
    for (const auto& [problem, option] : about) {
        ASSERT_NE(SettingOf(problem), nullptr) << option;
        EXPECT_EQ(SettingOf(problem)->option, option);
    }
    for (const P problem : {P::GrossNegative, P::GrossTooLarge, P::Minijob}) EXPECT_EQ(SettingOf(problem), nullptr);
    // A setting with an argument has a text to go into, a flag a flag.
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        EXPECT_EQ(setting.argument.empty(), setting.text == nullptr) << setting.option;
        EXPECT_EQ(setting.argument.empty(), setting.flag != nullptr) << setting.option;
        EXPECT_EQ(FindStatutorySetting(setting.option), &setting);
    }
}

TEST(Statutory, GrossInCentsAsTheFieldShowsIt) {
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents(" 4.000,00 €", kGerman)), 400000);
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents("4 000,50", kGerman)), 400050);  // DIN 5008
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents("1,050", kGerman)), 105);
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents("4,000.5", formats::kUnitedStates)), 400050);
    EXPECT_EQ(std::get<FieldError>(ReadGrossCents("12.50", kGerman)), (FieldError{kGrossField, Problem::NotANumber}));
    EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents("\u2212500", kGerman)).problem, StatutoryProblem::GrossNegative);
    EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents("1E+300", kGerman)).problem, StatutoryProblem::GrossTooLarge);
    // 0 is no Minijob, and no gross either.
    EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents("0,00", kGerman)).problem, StatutoryProblem::GrossZero);
    // An amount of cents: a third decimal is refused, not rounded, however
    // many digits follow it.
    for (const char* text : {"1,005", "4000,555", "1234,5649999999999999", "0,001"}) {
        EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents(text, kGerman)),
                  (StatutoryError{StatutoryProblem::GrossCents, text}))
            << text;
    }
    EXPECT_EQ(std::get<std::int64_t>(ReadGrossCents("1.000.000.000,00", kGerman)), 100'000'000'000);
    EXPECT_EQ(std::get<StatutoryError>(ReadGrossCents("1.000.000.000,01", kGerman)).problem,
              StatutoryProblem::GrossTooLarge);
}

// What remains of a gross in cents after the deductions of the settings.
std::int64_t Left(std::int64_t gross, const StatutorySettings& settings) {
    std::int64_t rest = gross;
    for (const std::int64_t d : std::get<StatutoryAnswer>(CalculateStatutory(gross, settings)).deductions.InOrder())
        rest -= d;
    return rest;
}

// The gross found for a net leaves it, and no gross in the three euros
// below it does (36 € below a year's): what remains is not monotone to the
// cent, so the cent below alone proves nothing.
void ExpectSmallestGross(std::string_view netText, const StatutoryTexts& texts, const std::string& where) {
    const auto found = GrossForNet(netText, texts, 2026, kGerman);
    ASSERT_TRUE(std::holds_alternative<StatutoryPay>(found)) << where;
    const StatutoryPay& pay = std::get<StatutoryPay>(found);
    const std::int64_t gross = std::get<std::int64_t>(ReadGrossCents(pay.grossText, kGerman));
    // Its answer is the gross's own.
    EXPECT_EQ(pay.answer.gross, gross) << where;
    EXPECT_EQ(pay.answer.Remaining(), Left(gross, pay.settings)) << where;
    const auto settings = std::get<StatutorySettings>(ReadStatutorySettings(texts, 2026, kGerman));
    const std::int64_t net = std::get<std::int64_t>(ReadGrossCents(netText, kGerman));
    EXPECT_GE(Left(gross, settings), net) << where;
    const std::int64_t minijob = MinijobLimitCents(*FindStatutoryYear(settings.year), settings.period);
    const std::int64_t below = std::max(minijob + 1, gross - ForPeriod(300, settings.period));
    for (std::int64_t g = below; g < gross; ++g) {
        ASSERT_LT(Left(g, settings), net) << where << ": " << g << " cents leave it too";
    }
}

// Months and a year, class III, the transition range.
TEST(StatutorySalary, GrossForNetIsTheSmallestThatLeavesIt) {
    struct Row {
        const char* net;
        StatutoryTexts texts;
    };
    StatutoryTexts year;
    year.period = "jahr";
    StatutoryTexts classThree;
    classThree.taxClass = "3";
    classThree.land = "BY";
    classThree.church = true;
    const Row rows[] = {{"2500", {}}, {"2.500,00 €", classThree}, {"30000", year}, {"900", {}}, {"12345,67", {}}};
    for (const Row& r : rows) ExpectSmallestGross(r.net, r.texts, r.net);
    EXPECT_EQ(std::get<StatutoryPay>(GrossForNet("2500", {}, 2026, kGerman)).grossText, "3804,78");
    // Class III in 2026: 3.293,49 € leaves 2.500,00 €, and so do 3.293,29 €
    // (2.500,00 €) and every cent up to 3.293,33 €; 3.293,28 € leaves
    // 2.499,99 €. Halving the span found the first.
    StatutoryTexts three;
    three.taxClass = "3";
    EXPECT_EQ(std::get<StatutoryPay>(GrossForNet("2500", three, 2026, kGerman)).grossText, "3293,29");
    // Each refusal says what is wrong with the net.
    const auto problem = [](const char* net) {
        const auto found = GrossForNet(net, {}, 2026, kGerman);
        return std::get<StatutoryRefusal>(found).message;
    };
    EXPECT_EQ(problem("500"), StatutoryMessage({StatutoryProblem::NetMinijob, "500", 2026}, kGerman));
    EXPECT_EQ(problem("x"), StatutoryMessage({StatutoryProblem::NetInvalid, "x"}, kGerman));
    EXPECT_EQ(problem("-5"), StatutoryMessage({StatutoryProblem::NetInvalid, "-5"}, kGerman));
    EXPECT_EQ(problem("1E+12"), StatutoryMessage({StatutoryProblem::NetTooLarge, "1E+12"}, kGerman));
}

// The same for many settings and nets, drawn with a fixed seed: classes,
// church, children, years, months and years' pay, private premiums.
TEST(StatutorySalary, GrossForManyNetsIsTheSmallestThatLeavesThem) {
    std::mt19937 draw(20261214);
    const auto pick = [&draw](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
    for (int i = 0; i < 300; ++i) {
        StatutoryTexts t;
        t.year = pick(0, 1) == 0 ? "2025" : "2026";
        const bool yearly = pick(0, 3) == 0;
        t.period = yearly ? "jahr" : "monat";
        t.taxClass = std::to_string(pick(1, 6));
        t.land = pick(0, 1) == 0 ? "BY" : "SN";
        t.church = pick(0, 1) == 1;
        t.childAllowances = std::to_string(pick(0, 2));
        if (pick(0, 3) == 0) {
            t.privateHealth = std::to_string(pick(200, 900));
            t.privateCare = std::to_string(pick(20, 150));
        } else {
            t.children = std::to_string(pick(0, 3));
        }
        const std::int64_t net = static_cast<std::int64_t>(pick(60000, 2000000)) * (yearly ? 12 : 1);
        const std::string netText = CentsText(net, kGerman);
        ExpectSmallestGross(netText, t, netText + " (draw " + std::to_string(i) + ")");
    }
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
    // The window's user sees controls, the command line's types options.
    EXPECT_TRUE(StatutoryMessage({StatutoryProblem::UnknownYear, "2024"}, kGerman)
                    .starts_with("Für das Jahr \u201E2024\u201C kennt Quotello die gesetzlichen Abzüge nicht, nur "
                                 "für 2025 und 2026. Ein Jahr kommt"));
    EXPECT_TRUE(StatutoryMessage({StatutoryProblem::UnknownYear, "2024"}, kGerman, Audience::CommandLine)
                    .starts_with("Für das Jahr \u201E2024\u201C kennt Quotello die gesetzlichen Abzüge nicht, nur "
                                 "für 2025 und 2026: etwa mit \u201E--jahr 2026\u201C. Ein Jahr kommt"));
    EXPECT_TRUE(StatutoryMessage({StatutoryProblem::Minijob, "", 2026}, kGerman)
                    .ends_with("Bitte die Abzüge von der Lohnabrechnung eintragen."));
    EXPECT_TRUE(StatutoryMessage({StatutoryProblem::Minijob, "", 2026}, kGerman, Audience::CommandLine)
                    .ends_with("Die Abzüge von der Lohnabrechnung nimmt \u201E--abzug\u201C an."));
    EXPECT_NE(StatutoryMessage({StatutoryProblem::Minijob, "", 2025}, kGerman).find("bis 556,00 Euro im Monat"),
              std::string::npos);
    EXPECT_NE(StatutoryMessage({StatutoryProblem::AdditionalRate, "12"}, formats::kUnitedStates).find("2.9"),
              std::string::npos);
    const StatutoryError levy{
        .problem = StatutoryProblem::NotForEmployment, .given = "umlage1", .employment = Employment::CivilServant};
    EXPECT_EQ(StatutoryMessage(levy, kGerman),
              "\u201EUmlage U1 (Krankheit)\u201C gibt es für Beamte nicht: Sie sind nicht sozialversichert, und der "
              "Dienstherr zahlt weder Beiträge noch Umlagen noch einen Zuschuss; an dessen Stelle tritt die Beihilfe.");
    EXPECT_TRUE(StatutoryMessage(levy, kGerman, Audience::CommandLine).starts_with("\u201E--umlage1\u201C gibt es"));
    EXPECT_EQ(StatutoryMessage({StatutoryProblem::UnknownEmployment, "x"}, kGerman),
              "Die Beschäftigung \u201Ex\u201C kennt Quotello nicht: Beschäftigt ist man \u201Eangestellt\u201C, "
              "\u201Eazubi\u201C, \u201Ewerkstudent\u201C oder \u201Ebeamter\u201C.");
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

// From the digits the number reader takes apart (0.D x 10^point) to a decimal
// at a scale, rounded as told.
struct DigitsRow {
    const char* tag;
    bool negative;
    const char* digits;
    std::int64_t point;
    int scale;
    Rounding rounding;
    const char* expected;  // "" where it does not fit
};

class DecimalFromDigits : public testing::TestWithParam<DigitsRow> {};

TEST_P(DecimalFromDigits, KeepsEveryDigitOrRoundsAsTold) {
    const DigitsRow& r = GetParam();
    const std::optional<Decimal> d = Decimal::FromDigits(r.negative, r.digits, r.point, r.scale, r.rounding);
    EXPECT_EQ(d ? d->Text() : "", r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecimalFromDigits,
    testing::Values(DigitsRow{"padded_with_zeros", false, "25", 1, 2, Rounding::Down, "2.50"},
                    DigitsRow{"half_up_at_the_cent", false, "4000005", 4, 2, Rounding::HalfUp, "4000.01"},
                    DigitsRow{"half_up_below_half", false, "400000499", 4, 2, Rounding::HalfUp, "4000.00"},
                    DigitsRow{"down_drops", false, "19999", 1, 2, Rounding::Down, "1.99"},
                    DigitsRow{"up_far_below", true, "1", -400, 2, Rounding::Up, "-0.01"},
                    DigitsRow{"half_up_far_below", false, "9", -3, 2, Rounding::HalfUp, "0.00"},
                    DigitsRow{"half_up_just_below", false, "5", -2, 2, Rounding::HalfUp, "0.01"},
                    DigitsRow{"zero", false, "", 0, 2, Rounding::Up, "0.00"},
                    DigitsRow{"negative_half_up", true, "125", 1, 1, Rounding::HalfUp, "-1.3"},
                    DigitsRow{"carry_to_a_new_place", false, "9995", 1, 2, Rounding::HalfUp, "10.00"},
                    DigitsRow{"largest", false, "170141183460469231731687303715884105727", 39, 0, Rounding::Down,
                              "170141183460469231731687303715884105727"},
                    DigitsRow{"beyond_128_bits", false, "170141183460469231731687303715884105728", 39, 0,
                              Rounding::Down, ""},
                    DigitsRow{"beyond_by_the_point", false, "1", 41, 0, Rounding::Down, ""},
                    DigitsRow{"scale_beyond", false, "1", 1, 38, Rounding::Down, ""}),
    RowTag);

// Division in every rounding mode, each sign of dividend and divisor:
// Down goes towards zero, Up away from it, HalfUp away from it from the half.
struct DivisionRow {
    const char* tag;
    const char* dividend;
    const char* divisor;
    Rounding rounding;
    const char* expected;  // at scale 0
};

class DecimalDivision : public testing::TestWithParam<DivisionRow> {};

TEST_P(DecimalDivision, RoundsEachSignAlike) {
    const DivisionRow& r = GetParam();
    EXPECT_EQ(Number(r.dividend).Divided(Number(r.divisor), 0, r.rounding).Text(), r.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalDivision,
                         testing::Values(DivisionRow{"down_pos_pos", "7", "2", Rounding::Down, "3"},
                                         DivisionRow{"down_neg_pos", "-7", "2", Rounding::Down, "-3"},
                                         DivisionRow{"down_pos_neg", "7", "-2", Rounding::Down, "-3"},
                                         DivisionRow{"down_neg_neg", "-7", "-2", Rounding::Down, "3"},
                                         DivisionRow{"up_pos_pos", "7", "3", Rounding::Up, "3"},
                                         DivisionRow{"up_neg_pos", "-7", "3", Rounding::Up, "-3"},
                                         DivisionRow{"up_pos_neg", "7", "-3", Rounding::Up, "-3"},
                                         DivisionRow{"up_neg_neg", "-7", "-3", Rounding::Up, "3"},
                                         DivisionRow{"half_up_pos_pos", "7", "2", Rounding::HalfUp, "4"},
                                         DivisionRow{"half_up_pos_neg", "7", "-2", Rounding::HalfUp, "-4"},
                                         DivisionRow{"half_up_neg_neg", "-7", "-2", Rounding::HalfUp, "4"},
                                         DivisionRow{"half_up_below_half_neg", "-7", "-3", Rounding::HalfUp, "2"},
                                         DivisionRow{"half_up_above_half_neg", "8", "-3", Rounding::HalfUp, "-3"},
                                         DivisionRow{"exact_neg", "-6", "-3", Rounding::Up, "2"},
                                         // By a power of ten, the point moves.
                                         DivisionRow{"ten_down_neg", "-1999", "1000", Rounding::Down, "-1"},
                                         DivisionRow{"ten_up_neg", "-1001", "1000", Rounding::Up, "-2"},
                                         DivisionRow{"ten_half_up", "149.5", "100", Rounding::HalfUp, "1"},
                                         DivisionRow{"ten_half_up_neg", "-150", "100", Rounding::HalfUp, "-2"},
                                         DivisionRow{"by_one", "2.5", "1", Rounding::HalfUp, "3"}),
                         RowTag);

TEST(Decimal, ExactDivisionEndsOrSaysSo) {
    EXPECT_EQ(Number("3").DividedExactly(Number("8")).Text(), "0.375");
    EXPECT_EQ(Number("342").DividedExactly(Number("12")).Text(), "28.5");
    EXPECT_EQ(Number("-2.9").DividedExactly(Number("-0.02")).Text(), "145");
    // By a power of ten, as few decimals as end it, never fewer than the
    // dividend's (Java's preferred scale).
    EXPECT_EQ(Number("500000").DividedExactly(Number("100")).Text(), "5000");
    EXPECT_EQ(Number("123456").DividedExactly(Number("100")).Text(), "1234.56");
    EXPECT_EQ(Number("12345.60").DividedExactly(Number("100")).Text(), "123.456");
    EXPECT_EQ(Number("-7").DividedExactly(Number("10000")).Text(), "-0.0007");
    EXPECT_THROW((void)Number("1").DividedExactly(Number("3")), std::domain_error);
    EXPECT_THROW((void)Number("1").DividedExactly(Number("0")), std::domain_error);
}

// 128 bits hold about 38 digits: what fits is exact, what does not throws
// rather than wrapping round.
// Comparison aligns no scales, so no pair of decimals can overflow it.
TEST(Decimal, ComparesAcrossAnyScales) {
    EXPECT_LT(Decimal(1, 37), Decimal::Whole(1'000'000'000));
    EXPECT_LT(Decimal(-1, 37), Decimal(0, 37));
    EXPECT_LT(Number("-170141183460469231731687303715884105727"), Decimal(1, 37));
    EXPECT_EQ(Decimal(0, 37), Decimal::Whole(0));
    EXPECT_EQ(Decimal(25, 1), Number("2.5000000000000000000000000000000000000"));
    EXPECT_LT(Number("2.4999999999999999999999999999999999999"), Decimal(25, 1));
    EXPECT_GT(Number("-0.5"), Number("-1"));
    EXPECT_LT(Number("-0.5"), Number("0.3"));
}

TEST(Decimal, RefusesWhatWouldOverflow) {
    const Decimal largest = Number("170141183460469231731687303715884105727");  // 2^127 - 1
    EXPECT_EQ(largest.Text(), "170141183460469231731687303715884105727");
    EXPECT_EQ((largest - Number("1") + Number("1")), largest);
    EXPECT_THROW((void)(largest + Number("1")), std::overflow_error);
    EXPECT_THROW((void)(Number("-170141183460469231731687303715884105727") - Number("2")), std::overflow_error);
    EXPECT_THROW((void)(Number("10000000000000000000") * Number("100000000000000000000")), std::overflow_error);
    EXPECT_THROW((void)Number("1").Scaled(39, Rounding::Down), std::overflow_error);
    EXPECT_THROW((void)Number("100000000000000000000").WholeValue(), std::overflow_error);
    // A yearly pay of a billion euro in cents, times a rate at scale 6, at scale 14.
    EXPECT_EQ((Number("100000000000.00") * Number("0.123456")).Scaled(14, Rounding::Down).Text(),
              "12345600000.00000000000000");
}

}  // namespace
}  // namespace quotello
