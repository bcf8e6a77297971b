// SPDX-License-Identifier: GPL-3.0-or-later
// The wage tax, the solidarity surcharge and the church tax's base, as the
// Federal Ministry of Finance's plan (Programmablaufplan) for the year
// computes them. The plan is the ministry's own XML, read when the year's
// first calculation needs it (plan/wagetaxplan.h); its inputs and outputs
// carry the plan's names, and money is in cents:
//   2026, LZZ 2 (a month), RE4 500000 (5.000 €), STKL 1, KVZ 2.5, PVZ 1, R 1
//     -> LSTLZZ 78583, SOLZLZZ 0, BK 78583
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "decimal.h"
#include "statutory/plan/wagetaxplan.h"

namespace quotello {

// The inputs Quotello sets, by the plans' names; one left unset keeps the
// plan's default.
// NOLINTBEGIN(readability-identifier-naming): the plan's own names
struct WageTaxInput {
    std::optional<Decimal> LZZ, RE4, STKL, KVZ, PVZ, PVA, PVS, ZKF, R, KRV, ALV, LZZFREIB, LZZHINZU, af, f, SONSTB,
        SONSTENT, JRE4, JFREIB, JHINZU, PKV, PKPV, PKPVAGZ;
};
// NOLINTEND(readability-identifier-naming)

using WageTaxInputMember = std::optional<Decimal> WageTaxInput::*;

struct ProgramInput {
    std::string_view name;
    WageTaxInputMember member;
    // Whether every plan must read it; one that came with a later plan
    // may be missing from an earlier one: ALV and PKPVAGZ came with 2026's
    // (2025's works the employer's subsidy out itself, from PKV 2).
    bool everyPlan;
};
extern const std::array<ProgramInput, 23> kProgramInputs;

struct WageTaxResult {
    std::int64_t lstlzz = 0;   // wage tax for the period, in cents
    std::int64_t solzlzz = 0;  // solidarity surcharge for the period, in cents
    std::int64_t bk = 0;       // the church tax's base for the period, in cents
    std::int64_t sts = 0;      // wage tax on a one-off payment (SONSTB), in cents
    std::int64_t solzs = 0;    // its solidarity surcharge
    std::int64_t bks = 0;      // its church tax's base

    bool operator==(const WageTaxResult&) const = default;
};

// A year's plan with the places of the inputs Quotello sets and of the
// outputs it reads.
struct YearPlan {
    plan::WageTaxPlan plan;
    std::array<std::optional<int>, std::tuple_size_v<decltype(kProgramInputs)>> inputs;
    std::array<int, 6> outputs;  // LSTLZZ, SOLZLZZ, BK, STS, SOLZS, BKS
};

// Reads a plan and checks that it reads what Quotello sets and has what it
// reads. Throws plan::PlanError.
YearPlan ReadYearPlan(std::string_view xml, const std::string& file);

// The plan run on the inputs. Throws plan::PlanFault.
WageTaxResult RunYearPlan(const YearPlan& plan, const WageTaxInput& input);

// The plan of a year whose folder reads, run on the inputs.
WageTaxResult CalculateWageTax(int year, const WageTaxInput& input);

}  // namespace quotello
