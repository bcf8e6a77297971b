// SPDX-License-Identifier: GPL-3.0-or-later
#include "localeformat.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace quotello::app {

namespace {

// Finds the number separators for the user's locale. The first environment variable that is set
// gives the name, which is cut down to language and country and looked up in a table compiled into
// the program; where nothing is found, the German format is used.
struct LocaleSeparators {
    std::string_view name;  // "de_DE", or a language alone: "de"
    std::string_view decimal;
    std::string_view group;
};

// Generated at build time from Qt's data, sorted by name.
constexpr LocaleSeparators kLocales[] = {
#include "localeformats.inc"
};

const LocaleSeparators* Find(std::string_view name) {
    const auto* found = std::ranges::lower_bound(kLocales, name, {}, &LocaleSeparators::name);
    // lower_bound stops at the next larger name when the wanted one is missing, hence the
    // comparison.
    return found != std::end(kLocales) && found->name == name ? found : nullptr;
}

}  // namespace

std::string_view NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    for (const char* name : {lcAll, lcNumeric, lang}) {
        // An empty variable counts as unset, so an empty LC_ALL lets LC_NUMERIC decide.
        if (name != nullptr && *name != '\0') return name;
    }
    return "C";
}

NumberFormat FormatForLocaleName(std::string_view name) {
    // "de_DE.UTF-8@euro" -> "de_DE"; "de-DE" -> "de_DE"
    std::string bare(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(bare, '-', '_');
    const LocaleSeparators* found = Find(bare);
    // Falls back to the language alone, from "de_XX" to "de".
    if (found == nullptr) found = Find(std::string_view(bare).substr(0, bare.find('_')));
    if (found == nullptr) return NumberFormat::German();
    return NumberFormat{std::string(found->decimal), std::string(found->group)};
}

NumberFormat FormatFromEnvironment() {
    return FormatForLocaleName(
        NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}

}  // namespace quotello::app
