// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/wagetax.h"

#include "statutory/years.h"

namespace quotello {

namespace {

using I = WageTaxInput;

constexpr std::array<std::string_view, 6> kOutputs{"LSTLZZ", "SOLZLZZ", "BK", "STS", "SOLZS", "BKS"};

}  // namespace

const std::array<ProgramInput, 23> kProgramInputs{{
    {"LZZ", &I::LZZ, true},
    {"RE4", &I::RE4, true},
    {"STKL", &I::STKL, true},
    {"KVZ", &I::KVZ, true},
    {"PVZ", &I::PVZ, true},
    {"PVA", &I::PVA, true},
    {"PVS", &I::PVS, true},
    {"ZKF", &I::ZKF, true},
    {"R", &I::R, true},
    {"KRV", &I::KRV, true},
    {"ALV", &I::ALV, false},
    {"LZZFREIB", &I::LZZFREIB, true},
    {"LZZHINZU", &I::LZZHINZU, true},
    {"af", &I::af, true},
    {"f", &I::f, true},
    {"SONSTB", &I::SONSTB, true},
    {"SONSTENT", &I::SONSTENT, true},
    {"JRE4", &I::JRE4, true},
    {"JFREIB", &I::JFREIB, true},
    {"JHINZU", &I::JHINZU, true},
    {"PKV", &I::PKV, true},
    {"PKPV", &I::PKPV, true},
    {"PKPVAGZ", &I::PKPVAGZ, false},
}};

YearPlan ReadYearPlan(std::string_view xml, const std::string& file) {
    YearPlan out{plan::ReadWageTaxPlan(xml, file), {}, {}};
    for (std::size_t i = 0; i < kProgramInputs.size(); ++i) {
        const ProgramInput& input = kProgramInputs[i];
        const std::string name(input.name);
        const std::optional<int> slot = out.plan.Slot(name);
        const bool declared = slot && out.plan.VariableAt(*slot).kind == plan::VariableKind::Input;
        if (!declared && input.everyPlan) {
            throw plan::PlanError(file, 0, "der Plan hat keine Eingabe " + name + ", die Quotello setzt");
        }
        if (declared && !out.plan.VariableAt(*slot).read && input.everyPlan) {
            throw plan::PlanError(file, 0, "der Plan liest seine Eingabe " + name + " nie, die Quotello setzt");
        }
        if (declared) out.inputs[i] = slot;
    }
    for (std::size_t i = 0; i < kOutputs.size(); ++i) {
        const std::optional<int> slot = out.plan.Slot(kOutputs[i]);
        if (!slot || out.plan.VariableAt(*slot).kind != plan::VariableKind::Output) {
            throw plan::PlanError(file, 0, "der Plan hat keine Ausgabe " + std::string(kOutputs[i]));
        }
        out.outputs[i] = *slot;
    }
    return out;
}

WageTaxResult RunYearPlan(const YearPlan& plan, const WageTaxInput& input) {
    // One frame a thread, its room kept from run to run: a run allocates nothing.
    static thread_local plan::WageTaxPlan::Frame frame;
    frame.assign(plan.plan.Start().begin(), plan.plan.Start().end());
    for (std::size_t i = 0; i < kProgramInputs.size(); ++i) {
        const std::optional<Decimal>& value = input.*kProgramInputs[i].member;
        const std::optional<int>& slot = plan.inputs[i];
        if (value.has_value() && slot.has_value()) frame[static_cast<std::size_t>(*slot)] = *value;
    }
    plan.plan.Run(frame);
    const auto out = [&](std::size_t i) { return frame[static_cast<std::size_t>(plan.outputs[i])].WholeValue(); };
    return {out(0), out(1), out(2), out(3), out(4), out(5)};
}

WageTaxResult CalculateWageTax(int year, const WageTaxInput& input) {
    return RunYearPlan(*FindYearPlan(year), input);
}

}  // namespace quotello
