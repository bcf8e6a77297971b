// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the number conversions and the two calculations.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "calculationrows.h"
#include "netprice.h"
#include "numbertext.h"
#include "salary.h"
#include "statutory/readsettings.h"
#include "statutory/salarystatutory.h"
#include "statutory/statutory.h"
#include "statutory/yearcatalog.h"
#include "statutory/yearfigures.h"

namespace {

using namespace quotello;

const NumberFormat kGerman = NumberFormat::German();

// A file of a year Quotello brings, as the build tree holds it.
std::string YearFile(int year, const std::string& name) {
    const YearFolder* folder = Years().Folder(year);
    std::ifstream file(folder == nullptr ? std::string() : folder->folder + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reading a year's plan as a calculation of that year first does: the XML
// parsed, every expression read and checked, the inputs bound.
void BM_ReadPlan(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    const std::string xml = YearFile(year, "Lohnsteuer" + std::to_string(year) + ".xml");
    for (auto _ : state) benchmark::DoNotOptimize(ReadYearPlan(xml, "plan"));
}
BENCHMARK(BM_ReadPlan)->Arg(2025)->Arg(2026)->Unit(benchmark::kMicrosecond);

void BM_ReadFigures(benchmark::State& state) {
    const std::string toml = YearFile(2026, "figures.toml");
    for (auto _ : state) benchmark::DoNotOptimize(ReadYearFigures(toml, "figures.toml", 2026));
}
BENCHMARK(BM_ReadFigures)->Unit(benchmark::kMicrosecond);

void BM_ReadNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumber("2.100,84033613445", kGerman));
}
BENCHMARK(BM_ReadNumber);

void BM_NumberToText(benchmark::State& state) {
    double v = 2500.0 / 119 * 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(NumberToText(v, kGerman));
    }
}
BENCHMARK(BM_NumberToText);

void BM_FormatDisplay(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatDisplay("2100,84033613445", kGerman));
}
BENCHMARK(BM_FormatDisplay);

void BM_CalculateNetPrice(benchmark::State& state) {
    const FieldTexts texts{"2500", "19", "0,00", "0,00"};
    for (auto _ : state) benchmark::DoNotOptimize(CalculateNetPrice(texts, kGerman));
}
BENCHMARK(BM_CalculateNetPrice);

void BM_CalculateSalaryShares(benchmark::State& state) {
    FieldTexts texts = InitialSalary(kGerman);
    const std::array<std::string, kDeductionCount> deductions{"321,09", "191,23", "228,70", "76,23",
                                                              "23,46",  "28,90",  "17,66",  "50"};
    texts[kGrossField] = "2345,67";
    for (std::size_t k = 0; k < deductions.size(); ++k) texts[DeductionField(k)] = deductions[k];
    for (auto _ : state) benchmark::DoNotOptimize(CalculateSalaryShares(texts, kGerman));
}
BENCHMARK(BM_CalculateSalaryShares);

// 4.000 € a month in class III with church tax in Bayern and two children.
StatutorySettings FamilyInBavaria() {
    StatutorySettings settings;
    settings.year = 2026;
    settings.taxClass = 3;
    settings.land = FindLand("BY");
    settings.church = true;
    settings.children = 2;
    settings.childAllowances = Decimal::Whole(2);
    return settings;
}

// One statutory calculation: the wage tax plan and the four insurances.
void BM_CalculateStatutory(benchmark::State& state) {
    const StatutorySettings settings = FamilyInBavaria();
    for (auto _ : state) benchmark::DoNotOptimize(CalculateStatutory(400000, settings));
}
BENCHMARK(BM_CalculateStatutory);

// The same at 6.000 € with a payment of 4.000 €: in December (12), the
// plan's tax on it and its contributions in the year; in February (2),
// under the March clause, in December of the year before.
void BM_CalculateStatutoryWithOneOff(benchmark::State& state) {
    StatutorySettings settings = FamilyInBavaria();
    settings.oneOff = 400000;
    settings.paidMonth = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(CalculateStatutory(600000, settings));
}
BENCHMARK(BM_CalculateStatutoryWithOneOff)->Arg(12)->Arg(2);

// The Christmas payment people ask about: 4.000 € with 4.000 € a month,
// class I, no church, in December (12) and in February (2).
void BM_ChristmasPayment(benchmark::State& state) {
    StatutorySettings settings;
    settings.year = 2026;
    settings.oneOff = 400000;
    settings.paidMonth = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(CalculateStatutory(400000, settings));
}
BENCHMARK(BM_ChristmasPayment)->Arg(12)->Arg(2);

// Every extra of a payslip at once: 4.500 € with 200 € converted into a
// company pension, a car of 45.000 € and 18 km, a bonus of 3.000 € and a
// severance of 20.000 € in June, the job begun in March after 8.000 € of
// earlier pay: the severance's share worked out apart.
void BM_EveryExtra(benchmark::State& state) {
    StatutorySettings settings;
    settings.year = 2026;
    settings.converted = 20000;
    settings.carPrice = 4500000;
    settings.carKilometres = 18;
    settings.oneOff = 300000;
    settings.severance = 2000000;
    settings.paidMonth = 6;
    settings.startMonth = 3;
    settings.earlierPay = 800000;
    for (auto _ : state) benchmark::DoNotOptimize(CalculateStatutory(450000, settings));
}
BENCHMARK(BM_EveryExtra);

// A table of 10.000 gross salaries from 2.000,00 € up, each as the command
// line does it: the gross and the settings read from their texts, the
// deductions calculated, the salary calculator run over them, and its rows
// written out.
// 2026, Nordrhein-Westfalen, a church member with a child.
StatutoryTexts ChurchMemberWithAChild() {
    StatutoryTexts texts;
    texts.year = std::string("2026");
    texts.land = std::string("NW");
    texts.church = true;
    texts.children = std::string("1");
    return texts;
}

// The smallest gross that leaves 2.500 € a month, class III, church tax.
void BM_GrossForNet(benchmark::State& state) {
    StatutoryTexts texts = ChurchMemberWithAChild();
    texts.taxClass = std::string("3");
    for (auto _ : state) benchmark::DoNotOptimize(GrossForNet("2500", texts, 2026, kGerman));
}
BENCHMARK(BM_GrossForNet);

void BM_StatutoryTable10000(benchmark::State& state) {
    std::vector<std::string> grosses;
    for (int i = 0; i < 10000; ++i) grosses.push_back(std::to_string(2000 + i).append(",00"));
    const StatutoryTexts texts = ChurchMemberWithAChild();
    for (auto _ : state) {
        std::size_t written = 0;
        for (const std::string& gross : grosses) {
            const auto settings = std::get<StatutorySettings>(ReadStatutorySettings(texts, 2026, kGerman));
            const auto cents = std::get<std::int64_t>(ReadGrossCents(gross, kGerman));
            const auto deductions = std::get<StatutoryAnswer>(CalculateStatutory(cents, settings)).deductions;
            const FieldTexts fields = StatutoryFieldTexts(gross, deductions, kGerman.ZeroText(), kGerman);
            const Calculation calculation = kSalary.calculate(fields, kGerman);
            written += RowsAsText(CalculationRows(kSalary.fields, calculation.values)).size();
        }
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_StatutoryTable10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
