// SPDX-License-Identifier: GPL-3.0-or-later
// A year's figures beside its plan: one TOML file (figures.toml), each
// figure one key of one table, money in euro and rates in percent as the
// ordinances write them, the source of each as a comment beside it:
//   [health]
//   ceiling = 69750   # Sozialversicherungs-Rechengrößenverordnung 2026
//   rate = 7.3        # half of 14,6 %, § 241 SGB V
//     -> healthCeiling 69750, healthRate 0.073
// A figure missing, written twice, unknown (a misspelled key), not a number
// or outside its range is refused with the file, the line and the figure:
//   "…/figures.toml, Zeile 5: [health] rate = 150 ist mehr als 100 %"
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "statutory/years.h"

namespace quotello {

class FiguresError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FigureKind : std::uint8_t {
    Euro,     // an amount above 0
    Percent,  // 0 to 100, kept as a fraction: 7.3 -> 0.073
    Points,   // 0 to 100, kept in percent, as the plan takes it: 2.9 -> 2.9
    Factor,   // above 0, at most 1
};

using FigureMember = Decimal StatutoryYear::*;

struct FigureRow {
    std::string_view table;
    std::string_view key;
    FigureMember member;
    FigureKind kind;
};
extern const std::array<FigureRow, 19> kFigureRows;

// The figures of `year` from the file's text; `file` names it in a refusal.
StatutoryYear ReadYearFigures(std::string_view text, const std::string& file, int year);

}  // namespace quotello
