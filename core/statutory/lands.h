// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen Länder, for the church tax's rate and Saxony's care
// insurance:
//   FindLand("by") -> Bayern, church tax 8 %;  FindLand("SN") -> Sachsen,
//   its own care shares;  FindLand("XY") -> nullptr
#pragma once

#include <span>
#include <string_view>

namespace quotello {

struct Land {
    std::string_view code;      // "BY"
    std::string_view name;      // "Bayern"
    int churchTaxPercent;       // 8 or 9
    bool ownCareShare = false;  // Saxony: the employee's larger care share
};

// The Länder, in the order of their codes' usual listing (BW, BY, BE ... TH).
std::span<const Land> Lands();

// The Land of a two-letter code, in either case:  "by" -> Bayern;  "XY" -> nullptr
const Land* FindLand(std::string_view code);

// Whether two texts have the same letters, whatever their case:
//   ("Jahr", "jahr") -> true;  ("III", "iii") -> true
bool SameLetters(std::string_view a, std::string_view b);

}  // namespace quotello
