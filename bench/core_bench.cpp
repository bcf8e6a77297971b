// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the number conversions and the two calculations.
#include <benchmark/benchmark.h>

#include "netprice.h"
#include "numbertext.h"
#include "salary.h"

namespace {

using namespace quotello;

const NumberFormat kGerman = NumberFormat::German();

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
    for (auto _ : state) {
        NetPriceFields f{"2500", "19", "0,00", "0,00"};
        benchmark::DoNotOptimize(CalculateNetPrice(f, kGerman));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_CalculateNetPrice);

void BM_CalculateSalaryShares(benchmark::State& state) {
    SalaryFields input = SalaryFields::Initial(kGerman);
    input.gross = "2345,67";
    input.deductions = {"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"};
    for (auto _ : state) {
        SalaryFields f = input;
        benchmark::DoNotOptimize(CalculateSalaryShares(f, kGerman));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_CalculateSalaryShares);

}  // namespace

BENCHMARK_MAIN();
