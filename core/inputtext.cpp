// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputtext.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace quotello {

namespace {

// Unicode's white space, and the byte order mark that some programs put in
// front of what they copy.
// U+2028 and U+2029, in UTF-8.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
constexpr std::array<std::string_view, 25> kSpaces{
    "\t",           "\n",
    "\v",           "\f",
    "\r",           " ",
    "\u0085",       "\u00A0",
    "\u1680",       "\u2000",
    "\u2001",       "\u2002",
    "\u2003",       "\u2004",
    "\u2005",       "\u2006",
    "\u2007",       "\u2008",
    "\u2009",       "\u200A",
    kLineSeparator, kParagraphSeparator,
    "\u202F",       "\u205F",
    "\u3000",
};
constexpr std::string_view kByteOrderMark = "\uFEFF";

// Group separators that look like a blank; each stands in for the others.
constexpr std::array<std::string_view, 5> kSpaceLike{" ", "\u00A0", "\u2007", "\u2009", "\u202F"};
constexpr std::string_view kApostrophe = "'";
constexpr std::string_view kRightQuote = "\u2019";
constexpr std::string_view kArabicDecimal = "\u066B";
constexpr std::string_view kArabicGroup = "\u066C";
constexpr std::string_view kTypographicMinus = "\u2212";

bool IsSpaceLike(std::string_view s) {
    return std::ranges::find(kSpaceLike, s) != kSpaceLike.end();
}

// ASCII letters only, by hand: the C library's case mapping follows the
// process's locale, and in a single-byte one it would fold bytes of UTF-8.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Takes one unit sign off either end of the text, with the blanks between.
std::string_view StripUnit(std::string_view s, Unit unit) {
    static constexpr std::array<std::string_view, 3> kEuro{"\u20AC", "euro", "eur"};
    static constexpr std::array<std::string_view, 1> kPercent{"%"};
    const auto signs =
        unit == Unit::Euro ? std::span<const std::string_view>(kEuro) : std::span<const std::string_view>(kPercent);
    for (const std::string_view sign : signs) {
        if (s.size() > sign.size() && EqualsIgnoringAsciiCase(s.substr(s.size() - sign.size()), sign)) {
            return TrimWhitespace(s.substr(0, s.size() - sign.size()));
        }
        if (s.size() > sign.size() && EqualsIgnoringAsciiCase(s.substr(0, sign.size()), sign)) {
            return TrimWhitespace(s.substr(sign.size()));
        }
    }
    return s;
}

// What a keyboard types for a separator, besides the separator itself; the
// first is the one it types most plainly.
std::vector<std::string_view> StandIns(std::string_view separator, bool decimal) {
    if (decimal) {
        if (separator == kArabicDecimal) return {"."};
        return {};
    }
    if (IsSpaceLike(separator)) return {kSpaceLike.begin(), kSpaceLike.end()};
    if (separator == kRightQuote || separator == kApostrophe) return {kApostrophe, kRightQuote};
    if (separator == kArabicGroup) return {","};
    return {};
}

struct Replacement {
    std::string_view from;
    std::string_view to;
};

// The stand-ins of both separators, leaving out any that could be taken for
// the other separator: such a text stays as it is, and is refused.
// Whether a blank can stand for the format's own digit group: the format
// groups, with a mark other than a blank.
bool BlankGroups(const NumberFormat& format) {
    return !format.group.empty() && !IsSpaceLike(format.group) && !IsSpaceLike(format.decimal);
}

std::vector<Replacement> SeparatorReplacements(const NumberFormat& format, bool blankGroups) {
    const std::vector<std::string_view> forDecimal = StandIns(format.decimal, true);
    std::vector<std::string_view> forGroup =
        format.group.empty() ? std::vector<std::string_view>{} : StandIns(format.group, false);
    // Where the decimal separator is a comma and the group a blank (de_AT,
    // fr_FR), people also group with a point, as invoices write "2.500,00":
    // beside a decimal comma, a point can only be a group.
    if (PointGroups(format)) forGroup.emplace_back(".");
    // Where the group is a point, a comma or an apostrophe, a blank between
    // groups of three is how DIN 5008 writes large numbers: "4 000,00".
    if (blankGroups && BlankGroups(format)) forGroup.insert(forGroup.end(), kSpaceLike.begin(), kSpaceLike.end());
    const auto clashes = [](std::string_view standIn, std::string_view other,
                            const std::vector<std::string_view>& otherStandIns) {
        return standIn == other || std::ranges::find(otherStandIns, standIn) != otherStandIns.end();
    };
    std::vector<Replacement> out;
    for (const std::string_view s : forDecimal) {
        if (s != format.decimal && !clashes(s, format.group, forGroup)) out.push_back({s, format.decimal});
    }
    for (const std::string_view s : forGroup) {
        if (s != format.group && !clashes(s, format.decimal, forDecimal)) out.push_back({s, format.group});
    }
    out.push_back({kTypographicMinus, "-"});
    return out;
}

// Takes the dash of "2.500,-", "2.500,--" or "2.500,\u2013" off the number,
// leaving its decimal separator (or a stand-in for it) last. Only after a
// digit and a decimal separator does a dash mean no cents.
void TakeNoCents(std::string_view& number, const NumberFormat& format) {
    static constexpr std::array<std::string_view, 3> kDashes{"--", "\u2013", "-"};
    const auto* const dash = std::ranges::find_if(kDashes, [&](std::string_view d) { return number.ends_with(d); });
    if (dash == kDashes.end()) return;
    const std::string_view rest = number.substr(0, number.size() - dash->size());
    std::vector<std::string_view> decimals = StandIns(format.decimal, true);
    decimals.insert(decimals.begin(), format.decimal);
    for (const std::string_view decimal : decimals) {
        if (decimal.empty() || !rest.ends_with(decimal)) continue;
        const std::string_view digits = rest.substr(0, rest.size() - decimal.size());
        if (!digits.empty() && digits.back() >= '0' && digits.back() <= '9') number = rest;
        return;
    }
}

}  // namespace

bool PointGroups(const NumberFormat& format) {
    return format.decimal == "," && IsSpaceLike(format.group);
}

std::string_view TrimWhitespace(std::string_view text) {
    std::string_view s = text;
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : kSpaces) {
            while (s.starts_with(space)) s.remove_prefix(space.size()), trimmed = true;
            while (s.ends_with(space)) s.remove_suffix(space.size()), trimmed = true;
        }
        while (s.starts_with(kByteOrderMark)) s.remove_prefix(kByteOrderMark.size()), trimmed = true;
    }
    return s;
}

std::string_view NumberPart(std::string_view text, Unit unit) {
    return StripUnit(TrimWhitespace(text), unit);
}

ReadResult ReadInput(std::string_view text, const NumberFormat& format, Unit unit) {
    std::string_view number = NumberPart(text, unit);
    // "2.500," then reads as 2.500 does.
    TakeNoCents(number, format);
    // A number grouped with blanks and the format's own mark at once is
    // refused, not read as either: "1 000.000".
    const bool ownGroups = !format.group.empty() && number.find(format.group) != std::string_view::npos;
    const std::vector<Replacement> replacements = SeparatorReplacements(format, !ownGroups);
    std::string strict;
    strict.reserve(number.size());
    for (std::size_t i = 0; i < number.size();) {
        const auto r = std::ranges::find_if(
            replacements, [&](const Replacement& x) { return number.substr(i, x.from.size()) == x.from; });
        if (r != replacements.end()) {
            strict += r->to;
            i += r->from.size();
        } else {
            strict += number[i++];
        }
    }
    return ReadNumber(strict, format);
}

NumberFormat TypedFormat(const NumberFormat& format) {
    const auto typed = [](std::string_view separator, bool decimal) {
        const std::vector<std::string_view> standIns = StandIns(separator, decimal);
        return standIns.empty() ? separator : standIns.front();
    };
    const std::string_view decimal = typed(format.decimal, true);
    const std::string_view group = typed(format.group, false);
    if (group == decimal) return format;
    return NumberFormat{std::string(decimal), std::string(group)};
}

}  // namespace quotello
