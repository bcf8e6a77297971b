// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/lands.h"

#include <algorithm>
#include <array>

namespace quotello {

namespace {

// Keeps the Länder in one constant table and finds an entry by its code, comparing letters through
// the same case folding that callers can use on their own texts. The pointers and the span handed
// out refer to this table, so they stay valid for the whole run.
constexpr std::array<Land, 16> kLands{{
    {"BW", "Baden-Württemberg", 8},
    {"BY", "Bayern", 8},
    {"BE", "Berlin", 9},
    {"BB", "Brandenburg", 9},
    {"HB", "Bremen", 9},
    {"HH", "Hamburg", 9},
    {"HE", "Hessen", 9},
    {"MV", "Mecklenburg-Vorpommern", 9},
    {"NI", "Niedersachsen", 9},
    {"NW", "Nordrhein-Westfalen", 9},
    {"RP", "Rheinland-Pfalz", 9},
    {"SL", "Saarland", 9},
    {"SN", "Sachsen", 9, true},
    {"ST", "Sachsen-Anhalt", 9},
    {"SH", "Schleswig-Holstein", 9},
    {"TH", "Thüringen", 9},
}};

// Folds only a to z, whatever the locale: the bytes of a UTF-8 "ü" pass unchanged, so "ü" and "Ü"
// differ.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

std::span<const Land> Lands() {
    return kLands;
}

const Land* FindLand(std::string_view code) {
    const auto* found = std::ranges::find_if(kLands, [code](const Land& l) { return SameLetters(l.code, code); });
    return found == kLands.end() ? nullptr : &*found;
}

}  // namespace quotello
