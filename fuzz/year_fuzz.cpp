// SPDX-License-Identifier: GPL-3.0-or-later
// A year's two files on any bytes: a plan ("P" and its XML) is read or
// refused with a PlanError, and one that reads runs to its end or faults
// with a PlanFault; a figures file ("F" and its TOML) is read or refused
// with a FiguresError, and one that reads holds each figure in its range.
// Nothing else may come out of either: no other exception, no crash, no hang.
#include <exception>
#include <string>

#include "fuzz_support.h"
#include "statutory/plan/wagetaxplan.h"
#include "statutory/yearfigures.h"

namespace {

using namespace quotello;

void Plan(const std::string& text) {
    try {
        const plan::WageTaxPlan p = plan::ReadWageTaxPlan(text, "Lohnsteuer.xml");
        plan::WageTaxPlan::Frame frame = p.Start();
        // Every input a small whole number, as the program sets them.
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (p.VariableAt(static_cast<int>(i)).kind == plan::VariableKind::Input) frame[i] = Decimal::Whole(2);
        }
        p.Run(frame);
    } catch (const plan::PlanError&) {
    } catch (const plan::PlanFault&) {
    } catch (const std::exception& e) {
        fuzz::Fail("a plan's reading or run threw something else", e.what());
    }
}

void Figures(const std::string& text) {
    try {
        const StatutoryYear year = ReadYearFigures(text, "figures.toml", 2026);
        for (const FigureRow& row : kFigureRows) {
            const Decimal& figure = year.*row.member;
            if (figure < Decimal()) fuzz::Fail("a negative figure", row.key);
            if (row.kind == FigureKind::Percent && Decimal::Whole(1) < figure)
                fuzz::Fail("a rate above 100 %", row.key);
            if (row.kind == FigureKind::Euro && figure == Decimal()) fuzz::Fail("an amount of 0", row.key);
        }
    } catch (const FiguresError&) {
    } catch (const std::exception& e) {
        fuzz::Fail("reading a year's figures threw something else", e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 'F') {
        Figures(text);
    } else {
        Plan(text);
    }
    return 0;
}
