// SPDX-License-Identifier: GPL-3.0-or-later
// The number formats that the tests (core, window and fuzz) calculate in:
// real locales whose separators differ in kind, and two made up to reach
// what common locales leave out. Each test names the format it means rather
// than reading one from the machine's locale.
#pragma once

#include <array>

#include "numbertext.h"

namespace quotello::formats {

inline const NumberFormat kGerman = NumberFormat::German();      // "1.234,56"
inline const NumberFormat kUnitedStates{".", ","};               // "1,234.56"
inline const NumberFormat kFrance{",", "\u202F"};                // narrow no-break space
inline const NumberFormat kSwitzerland{".", "\u2019"};           // right single quotation mark
inline const NumberFormat kEgypt{"\u066B", "\u066C"};            // Arabic decimal and thousands separators
inline const NumberFormat kAustria{",", "\u00A0"};               // no-break space
inline const NumberFormat kMadeUpMultiByte{"\u2396", "\u00B7"};  // three and two bytes, typed by no keyboard
inline const NumberFormat kNoGrouping{",", ""};                  // no digit groups at all

// In a fixed order: a fuzz input's first byte picks one by its place.
inline const std::array<const NumberFormat*, 8> kAll{&kGerman, &kUnitedStates, &kFrance,          &kSwitzerland,
                                                     &kEgypt,  &kAustria,      &kMadeUpMultiByte, &kNoGrouping};

}  // namespace quotello::formats
