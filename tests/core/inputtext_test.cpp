// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "rowtag.h"
#include "testformats.h"

namespace quotello {
namespace {

// Each locale's separators as Qt reports them, written out so that no test
// depends on the locales installed on the machine.
const NumberFormat& kGermany = formats::kGerman;
using formats::kAustria;
using formats::kEgypt;
using formats::kFrance;
using formats::kSwitzerland;
using formats::kUnitedStates;

// A text, the format and unit it is read in, and what must come of it. The suites below share this
// row, each for one kind of input.
struct InputRow {
    const char* tag;
    const NumberFormat* format;
    Unit unit;
    std::string text;
    // Compared for refused texts too, so a row fixes the reason for the refusal and not just that
    // there was one.
    ReadStatus status;
    // Compared only where the text is read; the 0 in the refused rows is a filler that no check
    // looks at.
    double value;
};

// A single fixture for all the suites in this file: a new kind of input needs another
// INSTANTIATE_TEST_SUITE_P with its own prefix, not another test. A tag may come back under
// another prefix, but not twice under the same one.
class ReadInputRows : public testing::TestWithParam<InputRow> {};

// The text is printed in quotes with each failure, as blanks and line breaks at its ends would
// otherwise go unnoticed.
TEST_P(ReadInputRows, ReadsOrRefuses) {
    const InputRow& row = GetParam();
    const ReadResult r = ReadInput(row.text, *row.format, row.unit);
    // An assertion rather than an expectation: with the wrong status there is no point in
    // comparing the value.
    ASSERT_EQ(r.status, row.status) << '"' << row.text << '"';
    if (r.ok()) {
        // Exact equality of doubles, with no tolerance: reading "1 234,56" must give the very
        // double that the compiler makes of 1234.56.
        EXPECT_EQ(r.value, row.value) << '"' << row.text << '"';
    }
}

constexpr ReadStatus kOk = ReadStatus::Ok;
// Stands for NotANumber alone. A text refused for another reason, such as a number beyond the
// range of a double, does not match it.
constexpr ReadStatus kRefused = ReadStatus::NotANumber;

// Leniency ends where a text could mean two numbers. In de_AT a point beside the decimal comma can
// only group, so "1.000" is 1000, but "12.50" is refused because a group has three digits. In
// ar_EG the typed comma stands for the group separator, so "12,50" is refused for the same reason,
// while "12.50" is 12,5. Different blanks may mix in one number, as in fr_figure_space, but a
// blank and a point may not both group, as in "1 000.000".
INSTANTIATE_TEST_SUITE_P(
    Separators, ReadInputRows,
    testing::Values(
        // fr_FR: any blank-like group separator, and only between groups.
        InputRow{"fr_own_separator", &kFrance, Unit::Euro, "2\u202F500,00", kOk, 2500},
        InputRow{"fr_typed_space", &kFrance, Unit::Euro, "2 500,00", kOk, 2500},
        InputRow{"fr_no_break_space", &kFrance, Unit::Euro, "2\u00A0500,00", kOk, 2500},
        InputRow{"fr_figure_space", &kFrance, Unit::Euro, "1\u2007234\u2009567", kOk, 1234567},
        InputRow{"fr_space_not_between_groups", &kFrance, Unit::Euro, "25 00,00", kRefused, 0},
        InputRow{"fr_point_stays_refused", &kFrance, Unit::Euro, "12.50", kRefused, 0},
        InputRow{"fr_space_after_sign", &kFrance, Unit::Euro, "- 5", kRefused, 0},
        // de_AT: the same for its no-break space.
        InputRow{"at_typed_space", &kAustria, Unit::Euro, "1 234,56", kOk, 1234.56},
        InputRow{"at_narrow_no_break_space", &kAustria, Unit::Euro, "1\u202F234,56", kOk, 1234.56},
        // Beside a decimal comma, a point can only be a digit group.
        InputRow{"at_point_groups", &kAustria, Unit::Euro, "2.500,00", kOk, 2500},
        InputRow{"at_point_groups_no_cents", &kAustria, Unit::Euro, "2.500,-", kOk, 2500},
        InputRow{"at_point_group_whole", &kAustria, Unit::Euro, "1.000", kOk, 1000},
        InputRow{"at_point_groups_millions", &kAustria, Unit::Euro, "1.234.567,5 €", kOk, 1234567.5},
        InputRow{"at_point_lead_zero_group", &kAustria, Unit::Euro, "0.500", kRefused, 0},
        InputRow{"at_point_grouped_exponent", &kAustria, Unit::Euro, "1.500E3", kRefused, 0},
        InputRow{"at_point_not_between_groups", &kAustria, Unit::Euro, "12.50", kRefused, 0},
        InputRow{"fr_point_groups", &kFrance, Unit::Euro, "2.500,00", kOk, 2500},
        // de_CH: the keyboard's apostrophe for U+2019.
        InputRow{"ch_own_separator", &kSwitzerland, Unit::Euro, "2\u2019500.50", kOk, 2500.5},
        InputRow{"ch_typed_apostrophe", &kSwitzerland, Unit::Euro, "2'500.50", kOk, 2500.5},
        InputRow{"ch_comma_stays_refused", &kSwitzerland, Unit::Euro, "12,50", kRefused, 0},
        // ar_EG: the point for U+066B, the comma for U+066C.
        InputRow{"eg_own_separators", &kEgypt, Unit::Euro, "1\u066C234\u066B5", kOk, 1234.5},
        InputRow{"eg_typed_point", &kEgypt, Unit::Euro, "12.50", kOk, 12.5},
        InputRow{"eg_typed_comma_group", &kEgypt, Unit::Euro, "1,234.5", kOk, 1234.5},
        InputRow{"eg_comma_as_decimal_refused", &kEgypt, Unit::Euro, "12,50", kRefused, 0},
        // de_DE and en_US separators are typed as they are; nothing else.
        InputRow{"de_point_stays_refused", &kGermany, Unit::Euro, "12.50", kRefused, 0},
        InputRow{"de_din5008_blank_group", &kGermany, Unit::Euro, "1 000", kOk, 1000},
        InputRow{"de_din5008_no_break_group", &kGermany, Unit::Euro, "4\u00A0000,50 €", kOk, 4000.5},
        InputRow{"de_blank_and_point_groups", &kGermany, Unit::Euro, "1 000.000", kRefused, 0},
        InputRow{"de_blank_group_not_of_three", &kGermany, Unit::Euro, "10 00", kRefused, 0},
        InputRow{"us_din5008_blank_group", &kUnitedStates, Unit::Euro, "4 000.50", kOk, 4000.5},
        InputRow{"de_apostrophe_is_no_group", &kGermany, Unit::Euro, "1'000", kRefused, 0},
        InputRow{"us_grouped", &kUnitedStates, Unit::Euro, "1,234.50", kOk, 1234.5},
        InputRow{"us_comma_decimal_refused", &kUnitedStates, Unit::Euro, "12,50", kRefused, 0}),
    RowTag);

// Whole amounts as price tags and invoices write them: a dash for the cents.
INSTANTIATE_TEST_SUITE_P(
    NoCents, ReadInputRows,
    testing::Values(InputRow{"de_dash", &kGermany, Unit::Euro, "2.500,-", kOk, 2500},
                    InputRow{"de_two_dashes", &kGermany, Unit::Euro, "2.500,--", kOk, 2500},
                    InputRow{"de_en_dash", &kGermany, Unit::Euro, "2.500,\u2013", kOk, 2500},
                    InputRow{"de_dash_with_unit", &kGermany, Unit::Euro, " 12,- \u20AC", kOk, 12},
                    InputRow{"de_negative", &kGermany, Unit::Euro, "\u22125,-", kOk, -5},
                    InputRow{"de_rate", &kGermany, Unit::Percent, "19,-", kOk, 19},
                    InputRow{"ch_dash", &kSwitzerland, Unit::Euro, "2'500.-", kOk, 2500},
                    InputRow{"ch_en_dash", &kSwitzerland, Unit::Euro, "2'500.\u2013", kOk, 2500},
                    InputRow{"fr_dash", &kFrance, Unit::Euro, "2 500,-", kOk, 2500},
                    InputRow{"eg_typed_point_dash", &kEgypt, Unit::Euro, "12.-", kOk, 12},
                    // Nothing else after the separator, and nothing else a dash.
                    InputRow{"de_dash_then_digit", &kGermany, Unit::Euro, "2.500,-5", kRefused, 0},
                    InputRow{"de_three_dashes", &kGermany, Unit::Euro, "2.500,---", kRefused, 0},
                    InputRow{"de_em_dash", &kGermany, Unit::Euro, "2.500,\u2014", kRefused, 0},
                    InputRow{"de_minus_sign_as_dash", &kGermany, Unit::Euro, "2.500,\u2212", kRefused, 0},
                    InputRow{"de_dash_without_separator", &kGermany, Unit::Euro, "2500-", kRefused, 0},
                    InputRow{"de_dash_without_digits", &kGermany, Unit::Euro, ",-", kRefused, 0},
                    InputRow{"de_dash_after_group", &kGermany, Unit::Euro, "2.500.-", kRefused, 0},
                    InputRow{"us_dash_after_group", &kUnitedStates, Unit::Euro, "2.500,-", kRefused, 0},
                    InputRow{"de_dash_after_decimals", &kGermany, Unit::Euro, "2.500,00-", kRefused, 0}),
    RowTag);

// Blanks, line breaks and a byte order mark are dropped at both ends, in whatever order they come,
// but a line break between digits is refused: "25\n00" may be two pasted lines, and joining them
// would make 2500 of 25 and 00. U+2212 counts as a minus sign, once. The en dash, which may stand
// for the cents after a decimal separator, is no minus sign in front of a number.
INSTANTIATE_TEST_SUITE_P(
    PastedAndTyped, ReadInputRows,
    testing::Values(InputRow{"line_feed_after", &kGermany, Unit::Euro, "2500\n", kOk, 2500},
                    InputRow{"crlf_after", &kGermany, Unit::Euro, "2500\r\n", kOk, 2500},
                    InputRow{"tabs_and_breaks_around", &kGermany, Unit::Euro, "\t\n 2.500,00 \r\n\t", kOk, 2500},
                    InputRow{"no_break_spaces_around", &kGermany, Unit::Euro, "\u00A02500\u202F", kOk, 2500},
                    InputRow{"ideographic_space_and_bom", &kGermany, Unit::Euro, "\uFEFF\u30002500", kOk, 2500},
                    InputRow{"line_break_inside_refused", &kGermany, Unit::Euro, "25\n00", kRefused, 0},
                    InputRow{"typographic_minus", &kGermany, Unit::Euro, "\u22125", kOk, -5},
                    InputRow{"typographic_minus_with_unit", &kGermany, Unit::Euro, "\u22122.500,00 \u20AC", kOk, -2500},
                    InputRow{"typographic_minus_twice", &kGermany, Unit::Euro, "\u2212\u22125", kRefused, 0},
                    InputRow{"en_dash_is_no_minus", &kGermany, Unit::Euro, "\u20135", kRefused, 0}),
    RowTag);

// A unit may stand before or after the number, attached or apart, but once, and it must suit the
// field: "19 %" is refused as an amount, "19 €" as a rate. Line breaks at the end must go before
// the unit is looked for, or "2500 €\n" would not end in one. In "1E3 EUR" the first E belongs to
// the number and the second to the unit, so taking off the unit must leave 1E3 whole. A unit
// without a number is refused, not read as 0.
INSTANTIATE_TEST_SUITE_P(
    Units, ReadInputRows,
    testing::Values(InputRow{"euro_sign_after", &kGermany, Unit::Euro, "2.500,00 \u20AC", kOk, 2500},
                    InputRow{"euro_sign_attached", &kGermany, Unit::Euro, "2500\u20AC", kOk, 2500},
                    InputRow{"euro_sign_before", &kGermany, Unit::Euro, "\u20AC 2500", kOk, 2500},
                    InputRow{"eur_after", &kGermany, Unit::Euro, "2.500,00 EUR", kOk, 2500},
                    InputRow{"euro_word", &kGermany, Unit::Euro, "2500 Euro", kOk, 2500},
                    InputRow{"euro_any_case", &kGermany, Unit::Euro, "2500 eur", kOk, 2500},
                    InputRow{"unit_and_line_break", &kGermany, Unit::Euro, "2500 \u20AC\n", kOk, 2500},
                    InputRow{"percent_after", &kGermany, Unit::Percent, "19 %", kOk, 19},
                    InputRow{"percent_attached", &kGermany, Unit::Percent, "7,5%", kOk, 7.5},
                    InputRow{"exponent_before_unit", &kGermany, Unit::Euro, "1E3 EUR", kOk, 1000},
                    InputRow{"unit_alone_refused", &kGermany, Unit::Euro, "\u20AC", kRefused, 0},
                    InputRow{"unit_twice_refused", &kGermany, Unit::Euro, "\u20AC 5 \u20AC", kRefused, 0},
                    InputRow{"percent_in_amount_refused", &kGermany, Unit::Euro, "19 %", kRefused, 0},
                    InputRow{"euro_in_percentage_refused", &kGermany, Unit::Percent, "19 \u20AC", kRefused, 0},
                    InputRow{"other_currency_refused", &kGermany, Unit::Euro, "5 $", kRefused, 0},
                    InputRow{"unit_inside_refused", &kGermany, Unit::Euro, "2.500 \u20AC 00", kRefused, 0}),
    RowTag);

// A grouped number never starts with a zero, nor has an exponent unless both
// separators are there: each row is 0,5 or 1,5E3 typed the other way round,
// which would otherwise read a thousand times too large.
INSTANTIATE_TEST_SUITE_P(
    Grouping, ReadInputRows,
    testing::Values(InputRow{"de_lead_zero_group", &kGermany, Unit::Euro, "0.500", kRefused, 0},
                    InputRow{"de_lead_zero_then_digits", &kGermany, Unit::Euro, "012.345", kRefused, 0},
                    InputRow{"de_negative_lead_zero", &kGermany, Unit::Euro, "-0.500", kRefused, 0},
                    InputRow{"de_zero_decimal_still_read", &kGermany, Unit::Euro, "0,500", kOk, 0.5},
                    InputRow{"de_grouped_exponent", &kGermany, Unit::Euro, "1.500E3", kRefused, 0},
                    InputRow{"de_grouped_exponent_with_decimal", &kGermany, Unit::Euro, "1.500,5E3", kOk, 1500500},
                    InputRow{"de_exponent_without_group", &kGermany, Unit::Euro, "1500E3", kOk, 1500000},
                    InputRow{"us_lead_zero_group", &kUnitedStates, Unit::Euro, "0,500", kRefused, 0},
                    InputRow{"us_grouped_exponent", &kUnitedStates, Unit::Euro, "1,500E3", kRefused, 0},
                    InputRow{"us_grouped_exponent_with_decimal", &kUnitedStates, Unit::Euro, "1,500.5E3", kOk, 1500500},
                    InputRow{"ch_lead_zero_group", &kSwitzerland, Unit::Euro, "0'500", kRefused, 0},
                    InputRow{"ch_lead_zero_own_group", &kSwitzerland, Unit::Euro, "0\u2019500", kRefused, 0},
                    InputRow{"ch_grouped_exponent", &kSwitzerland, Unit::Euro, "1'500E3", kRefused, 0},
                    InputRow{"fr_lead_zero_group", &kFrance, Unit::Euro, "0 500", kRefused, 0},
                    InputRow{"fr_grouped_exponent", &kFrance, Unit::Euro, "1 500E3", kRefused, 0},
                    InputRow{"fr_grouped_exponent_with_decimal", &kFrance, Unit::Euro, "1 500,5E3", kOk, 1500500},
                    InputRow{"eg_lead_zero_group", &kEgypt, Unit::Euro, "0\u066C500", kRefused, 0},
                    InputRow{"eg_grouped_exponent", &kEgypt, Unit::Euro, "1,500E3", kRefused, 0}),
    RowTag);

// The unit is matched byte by byte, whatever the C library's locale: in
// Latin-9, its case mapping would turn the invalid UTF-8 "\xC2\x82\xAC"
// into the euro sign "\xE2\x82\xAC". CTest generates the locale.
TEST(ReadInput, UnitsDoNotDependOnTheCLocale) {
    // setlocale returns null and changes nothing when the locale is not installed, so the test can
    // stop here without leaving anything to undo.
    ASSERT_NE(std::setlocale(LC_CTYPE, "de_DE.ISO-8859-15"), nullptr)
        << "de_DE.ISO-8859-15 is missing: run through CTest, which makes it";
    // In Latin-9 the byte C2 is a capital letter whose small form is E2, while 82 and AC have no
    // case. A comparison through tolower would thus see the euro sign's three bytes here and read
    // the text as 5 €.
    const ReadResult mangled = ReadInput("5\xC2\x82\xAC", kGermany, Unit::Euro);
    // The counterpart: the letters of a unit must still be matched while this locale is set.
    const ReadResult upper = ReadInput("5 EUR", kGermany, Unit::Euro);
    // The locale belongs to the whole process, so it is put back before anything is checked. Both
    // texts are read by then, and no assertion stands in between that could leave the test with
    // Latin-9 still set for the tests after it.
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(mangled.status, kRefused);
    EXPECT_EQ(upper.value, 5);
}

// What ReadInput adds must not change what ReadNumber already does. The texts take in a whole
// number, a grouped negative one, an exponent, a number past the largest double, letters and an
// empty text, so the refusals are compared as well as the numbers.
TEST(ReadInput, ReadsWhatReadNumberReadsAlike) {
    for (const char* text : {"19", "-2.345,67", "1,5E+16", "1E+400", "abc", ""}) {
        const ReadResult strict = ReadNumber(text, kGermany);
        const ReadResult lenient = ReadInput(text, kGermany, Unit::Euro);
        EXPECT_EQ(lenient.status, strict.status) << text;
        // Checked for the refused texts too: both functions must leave the same value behind,
        // whatever the status.
        EXPECT_EQ(lenient.value, strict.value) << text;
    }
}

// A separator that common keyboards lack gives way to the key people press for it: the no-break
// spaces of fr_FR and de_AT to a plain blank, U+2019 to the apostrophe, the Arabic separators to
// point and comma. Formats that can be typed as they are, kGermany and kUnitedStates, come back
// unchanged.
TEST(TypedFormat, GivesSeparatorsAKeyboardTypes) {
    // Joins both separators into one text, so that a single comparison covers them and a failure
    // shows a blank group separator after the bar.
    const auto typed = [](const NumberFormat& f) {
        const NumberFormat t = TypedFormat(f);
        return t.decimal + "|" + t.group;
    };
    EXPECT_EQ(typed(kGermany), ",|.");
    EXPECT_EQ(typed(kFrance), ",| ");
    EXPECT_EQ(typed(kAustria), ",| ");
    EXPECT_EQ(typed(kSwitzerland), ".|'");
    EXPECT_EQ(typed(kUnitedStates), ".|,");
    EXPECT_EQ(typed(kEgypt), ".|,");
}

// Ties the two functions together: each separator that TypedFormat gives out must be one that
// ReadInput accepts in its place. A replacement added to one of them and not to the other fails
// here.
TEST(TypedFormat, WhatItWritesIsRead) {
    for (const NumberFormat* f : {&kGermany, &kFrance, &kAustria, &kSwitzerland, &kUnitedStates, &kEgypt}) {
        const NumberFormat t = TypedFormat(*f);
        // Has both separators in it, a group and decimals: "1 234,56" for kFrance, "1'234.56" for
        // kSwitzerland, "1,234.56" for kEgypt.
        const std::string example = "1" + t.group + "234" + t.decimal + "56";
        // Read with the locale's own format, *f, and not with t: reading it with t would show
        // merely that a format reads its own separators.
        EXPECT_EQ(ReadInput(example, *f, Unit::Euro).value, 1234.56) << example;
    }
}

}  // namespace
}  // namespace quotello
