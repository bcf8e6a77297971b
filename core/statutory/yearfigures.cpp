// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/yearfigures.h"

#include <toml++/toml.h>

#include <algorithm>
#include <map>
#include <vector>

namespace quotello {

namespace {

using Y = StatutoryYear;
using K = FigureKind;

// The line is left out where the position has none, as toml++ counts lines from 1: "figures.toml,
// Zeile 5: " or just "figures.toml: ".
std::string Where(const std::string& file, const toml::source_region& at) {
    return file + (at.begin.line > 0 ? ", Zeile " + std::to_string(at.begin.line) : "") + ": ";
}

// The value's own digits, as the file writes them: TOML reads a decimal
// fraction as a binary double, which would not keep 0.6619 exact.
std::string_view Written(const std::vector<std::string_view>& lines, const toml::source_region& at) {
    // Positions count from 1 and the end column is taken as one past the value: in "rate = 7.3"
    // the value spans columns 8 to 11, so substr(7, 3) gives "7.3". A value over several lines, or
    // a position outside the text, gives an empty view.
    if (at.begin.line == 0 || at.begin.line != at.end.line || at.begin.line > lines.size()) return {};
    const std::string_view line = lines[at.begin.line - 1];
    const std::size_t begin = at.begin.column - 1;
    if (begin > line.size() || at.end.column < at.begin.column) return {};
    return line.substr(begin, at.end.column - at.begin.column);
}

// Element n - 1 is line n of the file. The views point into `text`, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The <= keeps the empty piece after a final newline: "a\n" gives "a" and "", and an empty
    // text one empty line.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Figure(const FigureRow& row) {
    return "[" + std::string(row.table) + "] " + std::string(row.key);
}

// A whole number comes from the parser's integer, a fraction is parsed again from its written
// digits. Any other node, such as a string or a table, leaves `value` empty and is refused.
Decimal Value(const FigureRow& row, const toml::node& node, const std::vector<std::string_view>& lines,
              const std::string& where) {
    std::optional<Decimal> value;
    if (const auto* whole = node.as_integer()) {
        value = Decimal::Whole(whole->get());
    } else if (node.is_floating_point()) {
        value = Decimal::Parse(Written(lines, node.source()));
    }
    const std::string written(Written(lines, node.source()));
    if (!value) throw FiguresError(where + Figure(row) + " = " + written + " ist keine Zahl wie 69750 oder 7.3");
    const Decimal zero;
    const Decimal hundred = Decimal::Whole(100);
    switch (row.kind) {
        case K::Euro:
            if (!(zero < *value)) throw FiguresError(where + Figure(row) + " = " + written + " ist kein Betrag über 0");
            return *value;
        // Both kinds are checked as the percent written, before any division, and 0 and 100
        // themselves pass. Only Percent is then divided: 0.25 becomes 0.0025, while Points keeps
        // 2.9.
        case K::Percent:
        case K::Points:
            if (*value < zero) throw FiguresError(where + Figure(row) + " = " + written + " ist negativ");
            if (hundred < *value) throw FiguresError(where + Figure(row) + " = " + written + " ist mehr als 100 %");
            return row.kind == K::Points ? *value : value->DividedExactly(hundred);
        case K::Factor:
            if (!(zero < *value) || Decimal::Whole(1) < *value) {
                throw FiguresError(where + Figure(row) + " = " + written + " liegt nicht über 0 und bis 1");
            }
            return *value;
    }
    return *value;
}

// The reading loop goes by kFigureRows and would pass over an extra key in silence, so this goes
// the other way, from the file to the rows. Missing figures are left to that loop.
void CheckKnown(const toml::table& root, const std::string& file) {
    for (const auto& tableEntry : root) {
        const toml::key& table = tableEntry.first;
        const toml::node& node = tableEntry.second;
        const auto* entries = node.as_table();
        const bool known = std::ranges::any_of(kFigureRows, [&](const FigureRow& r) { return r.table == table.str(); });
        // A bare top-level key is refused too, even one named like a table: `health = 5` has no
        // entries to check.
        if (!known || entries == nullptr) {
            throw FiguresError(Where(file, table.source()) + "„" + std::string(table.str()) +
                               "“ ist keine Tabelle der Werte eines Jahres");
        }
        for (const auto& keyEntry : *entries) {
            const toml::key& key = keyEntry.first;
            const bool row = std::ranges::any_of(
                kFigureRows, [&](const FigureRow& r) { return r.table == table.str() && r.key == key.str(); });
            if (!row) {
                throw FiguresError(Where(file, key.source()) + "[" + std::string(table.str()) + "] " +
                                   std::string(key.str()) + " ist kein Wert, den Quotello kennt");
            }
        }
    }
}

}  // namespace

// Drives both the check for unknown keys and the reading. A new figure needs its row here and the
// count raised here and in the header; the order decides which of several bad figures is reported
// first.
const std::array<FigureRow, 19> kFigureRows{{
    {"health", "ceiling", &Y::healthCeiling, K::Euro},
    {"health", "compulsory_limit", &Y::compulsoryHealthLimit, K::Euro},
    {"health", "rate", &Y::healthRate, K::Percent},
    {"health", "average_additional_rate", &Y::averageAdditionalRate, K::Points},
    {"care", "ceiling", &Y::careCeiling, K::Euro},
    {"care", "rate", &Y::careRate, K::Percent},
    {"care", "rate_saxony", &Y::careRateSaxony, K::Percent},
    {"care", "childless_surcharge", &Y::careChildlessSurcharge, K::Percent},
    {"care", "discount_per_child", &Y::careDiscountPerChild, K::Percent},
    {"care", "employer_rate", &Y::employerCareRate, K::Percent},
    {"care", "employer_rate_saxony", &Y::employerCareRateSaxony, K::Percent},
    {"pension", "ceiling", &Y::pensionCeiling, K::Euro},
    {"pension", "rate", &Y::pensionRate, K::Percent},
    {"unemployment", "rate", &Y::unemploymentRate, K::Percent},
    {"employer", "insolvency_rate", &Y::insolvencyRate, K::Percent},
    {"pay", "minijob_limit", &Y::minijobLimit, K::Euro},
    {"pay", "transition_top", &Y::transitionTop, K::Euro},
    {"pay", "transition_factor", &Y::transitionFactor, K::Factor},
    {"pay", "trainee_low_pay_limit", &Y::traineeLowPayLimit, K::Euro},
}};

// Parses, refuses unknown keys, then fills one member per row. The first problem ends it with a
// FiguresError, so no partly filled year is returned.
StatutoryYear ReadYearFigures(std::string_view text, const std::string& file, int year) {
    toml::table root;
    try {
        root = toml::parse(text, std::string_view(file));
    } catch (const toml::parse_error& e) {
        throw FiguresError(Where(file, e.source()) + std::string(e.description()));
    }
    // Before the reading, so that a misspelled "cieling" is reported at its own line and not as a
    // missing "ceiling".
    CheckKnown(root, file);
    // Must split the same text that was parsed, or the nodes' positions would point at other
    // digits.
    const std::vector<std::string_view> lines = Lines(text);
    StatutoryYear out{};
    out.year = year;
    for (const FigureRow& row : kFigureRows) {
        const toml::node* node = root.at_path(std::string(row.table) + "." + std::string(row.key)).node();
        // A missing figure has no position, so this refusal names the file without a line.
        if (node == nullptr) throw FiguresError(file + ": " + Figure(row) + " fehlt");
        out.*row.member = Value(row, *node, lines, Where(file, node->source()));
    }
    return out;
}

}  // namespace quotello
