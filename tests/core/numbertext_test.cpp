// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rowtag.h"
#include "testformats.h"

namespace quotello {
namespace {

using formats::kGerman;
// Checks the conversions between number texts and doubles against fixed examples, with German
// separators as the main case and other locales for what depends on the separator. ReadNumber
// turns text into a status and a double, and NumberToText writes a double with up to 15
// significant digits. FormatDisplay goes from text to text with two decimals, rounding the written
// digits rather than a double. The three must agree: a text that cannot be read is not displayed,
// and a text that is written must be readable again. Later tests push lengths and magnitudes to
// their limits.
const NumberFormat& kEnglish = formats::kUnitedStates;
// French writes digit groups with a narrow no-break space (U+202F).
const NumberFormat& kFrench = formats::kFrance;

// The text is a std::string because one row builds its input at run time, from 400 nines. The
// value counts only for rows with status Ok; rejected rows carry 0.0 as filler.
struct ReadRow {
    const char* tag;
    std::string text;
    ReadStatus status;
    double value;
};

class ReadNumberGerman : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadNumberGerman, ReadsOrRejects) {
    const ReadRow& row = GetParam();
    const ReadResult r = ReadNumber(row.text, kGerman);
    // A wrong status ends the test here, since comparing the value would then say nothing useful.
    ASSERT_EQ(r.status, row.status) << '"' << row.text << '"';
    if (r.ok()) {
        // Doubles are compared exactly, so the reader must return the very double the compiler
        // gives for the literal. Zero and negative zero compare equal here, which is why the sign
        // of zero has its own test.
        EXPECT_EQ(r.value, row.value) << '"' << row.text << '"';
    }
}

// Too small and too large are treated differently: 1E-400 reads as zero with status Ok, while
// 1E+309 is OutOfRange. Groups need exactly three digits after a lead group of one to three that
// is not a bare zero. A grouped integer directly followed by an exponent is refused, but with a
// decimal separator between them it is read: 1.500,5E3 is 1500,5 * 1000 = 1500500.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadNumberGerman,
    testing::Values(
        ReadRow{"preset_zero", "0,00", ReadStatus::Ok, 0.0}, ReadRow{"preset_rate", "19", ReadStatus::Ok, 19.0},
        ReadRow{"preset_guard", "0,01", ReadStatus::Ok, 0.01},
        ReadRow{"fifteen_digits", "2100,84033613445", ReadStatus::Ok, 2100.84033613445},
        ReadRow{"negative", "-119", ReadStatus::Ok, -119.0}, ReadRow{"plus_sign", "+7", ReadStatus::Ok, 7.0},
        ReadRow{"blanks_around_are_for_the_input_reader", " \t 2500 ", ReadStatus::NotANumber, 0.0},
        ReadRow{"grouped_with_fraction", "2.345,67", ReadStatus::Ok, 2345.67},
        ReadRow{"grouped_millions", "1.000.000", ReadStatus::Ok, 1e6},
        ReadRow{"grouped_negative", "-12.345", ReadStatus::Ok, -12345.0},
        ReadRow{"no_integer_digits", ",5", ReadStatus::Ok, 0.5},
        ReadRow{"no_fraction_digits", "5,", ReadStatus::Ok, 5.0},
        ReadRow{"exponent_upper", "1E+16", ReadStatus::Ok, 1e16},
        ReadRow{"exponent_lower_negative", "1e-05", ReadStatus::Ok, 1e-5},
        ReadRow{"exponent_with_fraction", "1,5E3", ReadStatus::Ok, 1500.0},
        ReadRow{"largest_double", "1,7976931348623157E+308", ReadStatus::Ok, 1.7976931348623157e308},
        ReadRow{"underflow_is_zero", "1E-400", ReadStatus::Ok, 0.0},
        ReadRow{"huge_exponent_of_zero", "0E+999999999999", ReadStatus::Ok, 0.0},
        ReadRow{"many_leading_zeros", "000000000000000000000000012,5", ReadStatus::Ok, 12.5},
        ReadRow{"beyond_double", "1E+309", ReadStatus::OutOfRange, 0.0},
        ReadRow{"beyond_double_digits", std::string(400, '9'), ReadStatus::OutOfRange, 0.0},
        ReadRow{"fifteen_digit_max_rounded_up", "1,79769313486232E+308", ReadStatus::OutOfRange, 0.0},
        ReadRow{"huge_exponent", "1E999999999999999999", ReadStatus::OutOfRange, 0.0},
        ReadRow{"empty", "", ReadStatus::NotANumber, 0.0}, ReadRow{"blank", "   ", ReadStatus::NotANumber, 0.0},
        ReadRow{"lone_minus", "-", ReadStatus::NotANumber, 0.0},
        ReadRow{"lone_separator", ",", ReadStatus::NotANumber, 0.0},
        ReadRow{"lone_group_separator", ".", ReadStatus::NotANumber, 0.0},
        ReadRow{"letters", "abc", ReadStatus::NotANumber, 0.0},
        ReadRow{"trailing_letters", "12abc", ReadStatus::NotANumber, 0.0},
        ReadRow{"currency_sign", "12 €", ReadStatus::NotANumber, 0.0},
        ReadRow{"inf", "inf", ReadStatus::NotANumber, 0.0}, ReadRow{"nan", "nan", ReadStatus::NotANumber, 0.0},
        ReadRow{"hexadecimal", "0x1A", ReadStatus::NotANumber, 0.0},
        ReadRow{"two_decimal_separators", "1,2,3", ReadStatus::NotANumber, 0.0},
        ReadRow{"english_decimal_point", "12.50", ReadStatus::NotANumber, 0.0},
        ReadRow{"group_of_two", "1.23", ReadStatus::NotANumber, 0.0},
        ReadRow{"group_of_four", "1.2345", ReadStatus::NotANumber, 0.0},
        ReadRow{"lead_group_of_four", "1234.567", ReadStatus::NotANumber, 0.0},
        ReadRow{"group_in_fraction", "1,234.567", ReadStatus::NotANumber, 0.0},
        ReadRow{"group_at_start", ".123", ReadStatus::NotANumber, 0.0},
        ReadRow{"lead_group_zero", "0.500", ReadStatus::NotANumber, 0.0},
        ReadRow{"grouped_with_exponent", "1.500E3", ReadStatus::NotANumber, 0.0},
        ReadRow{"grouped_with_decimal_and_exponent", "1.500,5E3", ReadStatus::Ok, 1500500.0},
        ReadRow{"group_at_end", "123.", ReadStatus::NotANumber, 0.0},
        ReadRow{"double_sign", "--5", ReadStatus::NotANumber, 0.0},
        ReadRow{"blank_after_sign", "- 5", ReadStatus::NotANumber, 0.0},
        ReadRow{"blank_inside", "1 000", ReadStatus::NotANumber, 0.0},
        ReadRow{"exponent_without_digits", "1E", ReadStatus::NotANumber, 0.0},
        ReadRow{"exponent_without_mantissa", "E5", ReadStatus::NotANumber, 0.0},
        ReadRow{"unicode_minus", "\u22125", ReadStatus::NotANumber, 0.0},
        ReadRow{"arabic_indic_digit", "\u0661", ReadStatus::NotANumber, 0.0},
        ReadRow{"fullwidth_digit", "\uFF11", ReadStatus::NotANumber, 0.0}),
    RowTag);

TEST(ReadNumber, FollowsTheFormatsSeparators) {
    EXPECT_EQ(ReadNumber("12.50", kEnglish).value, 12.5);
    EXPECT_EQ(ReadNumber("1,234.5", kEnglish).value, 1234.5);
    // Under this format the comma is the group separator, so "12,50" fails as a group of two
    // digits instead of being read as 12.5.
    EXPECT_EQ(ReadNumber("12,50", kEnglish).status, ReadStatus::NotANumber);
    // The separator takes three bytes in UTF-8, so the reader has to match it as a whole and step
    // over all three.
    EXPECT_EQ(ReadNumber("1\u202F234,5", kFrench).value, 1234.5);
    EXPECT_EQ(ReadNumber("1\u202F23", kFrench).status, ReadStatus::NotANumber);
    // A lone first byte of the multi-byte separator is not a separator.
    EXPECT_EQ(ReadNumber("1\xE2\x80"
                         "234",
                         kFrench)
                  .status,
              ReadStatus::NotANumber);
    // German reads this text as 1234. Without grouping, the period has no role left and makes the
    // text invalid.
    EXPECT_EQ(ReadNumber("1.234", formats::kNoGrouping).status, ReadStatus::NotANumber);
}

// An equality check could not see this, because -0.0 == 0.0 holds. NumberToText drops the sign
// again and writes "0".
TEST(ReadNumber, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ReadNumber("-0", kGerman).value));
}

struct TextRow {
    const char* tag;
    double value;
    const char* text;
};

class NumberToTextGerman : public testing::TestWithParam<TextRow> {};

TEST_P(NumberToTextGerman, WritesFifteenDigits) {
    // An optional without a value compares unequal to any text, so a refused number fails here
    // without a separate check.
    EXPECT_EQ(NumberToText(GetParam().value, kGerman), GetParam().text);
}

// Plain notation covers decimal exponents from -4 to 14, as with printf's %.15G. The choice is
// made after rounding: 999999999999999.5 has 15 integer digits, rounds up to 1000000000000000, and
// so is written as 1E+15. On the small side 0.0001 stays plain and 0.00001 becomes 1E-05.
INSTANTIATE_TEST_SUITE_P(
    Rows, NumberToTextGerman,
    testing::Values(TextRow{"net_of_2500", 2500.0 / (100 + 19) * 100, "2100,84033613445"},
                    TextRow{"net_of_10", 10.0 / (100 + 19) * 100, "8,40336134453782"},
                    TextRow{"whole_hundred", 100.0, "100"}, TextRow{"half", 0.5, "0,5"},
                    TextRow{"negative", -19.5, "-19,5"}, TextRow{"no_grouping", 1234567.0, "1234567"},
                    TextRow{"fifteen_nines_round_up", 999999999999999.5, "1E+15"},
                    TextRow{"large_exponent", 1e16, "1E+16"}, TextRow{"small_exponent", 0.00001, "1E-05"},
                    TextRow{"just_plain", 0.0001, "0,0001"}, TextRow{"negative_zero", -0.0, "0"},
                    TextRow{"largest_writable", 1.79769313486231e308, "1,79769313486231E+308"},
                    TextRow{"smallest_subnormal", 4.9406564584124654e-324, "4,94065645841247E-324"}),
    RowTag);

// Infinities and NaN have no text that ReadNumber accepts, since it rejects "inf" and "nan".
// Returning no text keeps every written number readable.
TEST(NumberToText, RefusesWhatCannotBeReadBack) {
    EXPECT_EQ(NumberToText(INFINITY, kGerman), std::nullopt);
    EXPECT_EQ(NumberToText(-INFINITY, kGerman), std::nullopt);
    EXPECT_EQ(NumberToText(NAN, kGerman), std::nullopt);
    // Rounded to 15 digits, the largest double becomes 1,79769313486232E+308,
    // which lies beyond the range.
    EXPECT_EQ(NumberToText(1.7976931348623157e308, kGerman), std::nullopt);
    // The limit is symmetric, so the sign must not let a value slip past the range check.
    EXPECT_EQ(NumberToText(-1.7976931348623157e308, kGerman), std::nullopt);
}

TEST(NumberToText, UsesTheFormatsDecimalSeparator) {
    EXPECT_EQ(NumberToText(8.5, kEnglish), "8.5");
    // The exponent has at least two digits, hence E-07 and not E-7.
    EXPECT_EQ(NumberToText(1.5e-7, kEnglish), "1.5E-07");
    // The decimal separator here is a two-byte UTF-8 character, while the digits stay ASCII.
    EXPECT_EQ(NumberToText(8.5, formats::kEgypt), "8\u066B5");
}

struct DisplayRow {
    const char* tag;
    std::string text;
    const char* display;  // nullptr: rejected
};

class FormatDisplayGerman : public testing::TestWithParam<DisplayRow> {};

TEST_P(FormatDisplayGerman, RoundsToTwoDecimals) {
    const DisplayRow& row = GetParam();
    const std::optional<std::string> out = FormatDisplay(row.text, kGerman);
    // A null display must be branched off before comparing, because comparing a string with a null
    // pointer is undefined behaviour.
    if (row.display == nullptr) {
        EXPECT_EQ(out, std::nullopt);
    } else {
        EXPECT_EQ(out, row.display);
    }
}

// Rounding is half away from zero on the decimal digits. The double nearest to 1,005 lies slightly
// below it and would give 1,00, but the text gives 1,01. The row 1,00499999999999999999 needs the
// same care from the other side: it must stay at 1,00 although a double cannot tell it from 1,005.
// A carry can lengthen the integer part, as in 999,995 to 1000,00, and a result of zero loses its
// minus sign.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormatDisplayGerman,
    testing::Values(
        DisplayRow{"net_of_2500", "2100,84033613445", "2100,84"}, DisplayRow{"net_of_10", "8,40336134453782", "8,40"},
        DisplayRow{"integer", "100", "100,00"}, DisplayRow{"negative_integer", "-100", "-100,00"},
        DisplayRow{"zero", "0", "0,00"}, DisplayRow{"no_grouping", "1234567,891", "1234567,89"},
        DisplayRow{"leading_zero", "0,752876576841585", "0,75"}, DisplayRow{"half_up_0825", "0,825", "0,83"},
        DisplayRow{"half_away_from_zero_negative", "-0,825", "-0,83"}, DisplayRow{"half_2675", "2,675", "2,68"},
        DisplayRow{"half_1005", "1,005", "1,01"}, DisplayRow{"below_half", "1,00499999999999999999", "1,00"},
        DisplayRow{"carry_through", "999,995", "1000,00"}, DisplayRow{"carry_negative", "-9,995", "-10,00"},
        DisplayRow{"negative_rounds_to_zero", "-0,004", "0,00"}, DisplayRow{"negative_zero", "-0", "0,00"},
        DisplayRow{"half_cent_rounds_up", "0,005", "0,01"}, DisplayRow{"grouped_input", "2.345,675", "2345,68"},
        DisplayRow{"plus", "+3,1", "3,10"}, DisplayRow{"exponent", "1,5E+3", "1500,00"},
        DisplayRow{"small_exponent", "5E-03", "0,01"}, DisplayRow{"tiny_exponent", "4,9E-324", "0,00"},
        DisplayRow{"underflow", "-1E-400000", "0,00"},
        DisplayRow{"all_digits_kept", "12345678901234567890,125", "12345678901234567890,13"},
        DisplayRow{"large_exponent", "1E+20", "100000000000000000000,00"}, DisplayRow{"letters", "abc", nullptr},
        DisplayRow{"empty", "", nullptr}, DisplayRow{"english_point", "12.50", nullptr},
        DisplayRow{"out_of_range", "1E+309", nullptr}),
    RowTag);

TEST(FormatDisplay, WritesTheLargestDoubleInFull) {
    const std::optional<std::string> out = FormatDisplay("1,7976931348623157E+308", kGerman);
    ASSERT_TRUE(out);
    // Exponent 308 means 309 integer digits; the separator and two decimals add three more.
    EXPECT_EQ(out->size(), 309u + 3u);
    // All 17 digits of the input survive. Going through the 15-digit text would lose the last two.
    EXPECT_EQ(out->substr(0, 17), "17976931348623157");
    EXPECT_EQ(out->substr(out->size() - 3), ",00");
}

TEST(FormatDisplay, UsesTheFormatsDecimalSeparator) {
    EXPECT_EQ(FormatDisplay("0.825", kEnglish), "0.83");
    // Group separators are accepted in the input but left out of the result.
    EXPECT_EQ(FormatDisplay("1,234.5", kEnglish), "1234.50");
    EXPECT_EQ(FormatDisplay("1\u202F234,5", kFrench), "1234,50");
}

// Each text has more than a million digits, so neither a fixed buffer nor a cut-off after some
// number of digits would pass.
TEST(NumberText, MegabytePastesAreReadInFull) {
    const std::string digits(1 << 20, '7');
    EXPECT_EQ(ReadNumber(digits, kGerman).status, ReadStatus::OutOfRange);
    EXPECT_EQ(FormatDisplay(digits, kGerman), std::nullopt);
    // A megabyte of fraction digits: every one of them counts for rounding.
    const std::string tiny = "0," + std::string(1 << 20, '0') + "1";
    // The single nonzero digit lies far below the smallest double, so the value underflows to zero
    // without an error.
    EXPECT_EQ(ReadNumber(tiny, kGerman).value, 0.0);
    EXPECT_EQ(FormatDisplay(tiny, kGerman), "0,00");
    const std::string justBelowHalf = "0,004" + std::string(1 << 20, '9');
    // The third decimal is 4, so this rounds down however many nines follow. Reading it as a
    // double first would give 0,005 and round up.
    EXPECT_EQ(FormatDisplay(justBelowHalf, kGerman), "0,00");
    const std::string half = "-0,005" + std::string(1 << 20, '0');
    // Trailing zeros leave the value exactly on the half, which moves away from zero and keeps the
    // minus sign because the result is not zero.
    EXPECT_EQ(FormatDisplay(half, kGerman), "-0,01");
}

// The one stands at decimal place 1000000001, so its exponent is 1000000005 - 1000000001 = 4.
// Judging the written exponent alone, before the zeros are counted, would wrongly report the
// number as too large.
TEST(NumberText, ExponentIsOffsetByTheDigitsOfAnyLength) {
    // A billion zeros after the separator, then an exponent just as large:
    // the two offset each other, 0,0...01E+1000000005 is 1E+4.
    std::string text = "0,";
    // The text alone takes about a gigabyte of memory while this test runs.
    text.append(1'000'000'000, '0');
    text += "1E+1000000005";
    EXPECT_EQ(ReadNumber(text, kGerman).value, 1e4);
    EXPECT_EQ(FormatDisplay(text, kGerman), "10000,00");
}

// Checking the input's range is not enough, because rounding can push a number over the limit. The
// integer part ends in 791, and 791,999 rounds to 792,00, exactly half-way to 2^1024. Ties go to
// the even neighbour, which here is 2^1024 itself and not a finite double.
TEST(FormatDisplay, WritesOnlyWhatReadsBack) {
    // One thousandth below the half-way point between the largest double and
    // 2^1024: it reads as the largest double, but rounded to hundredths it
    // lands on the half-way point, which is out of range.
    const std::string belowHalfway =
        "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286"
        "416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571"
        "366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497791,999";
    // This must hold first; otherwise the refusal below would only show that the input was
    // unreadable.
    ASSERT_TRUE(ReadNumber(belowHalfway, kGerman).ok());
    EXPECT_EQ(FormatDisplay(belowHalfway, kGerman), std::nullopt);
    // A hundredth less still rounds within the range.
    const std::string lower = belowHalfway.substr(0, belowHalfway.size() - 4) + ",994";
    const std::optional<std::string> shown = FormatDisplay(lower, kGerman);
    // The new ending ,994 rounds down to ,99, which stays below the half-way point, so a text is
    // expected this time.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ReadNumber(*shown, kGerman).ok());
}

// These are the same texts as the preset rows read by ReadNumberGerman, so a change here should be
// matched there.
TEST(NumberFormat, PresetsFollowTheDecimalSeparator) {
    EXPECT_EQ(kGerman.ZeroText(), "0,00");
    EXPECT_EQ(kGerman.GuardText(), "0,01");
    EXPECT_EQ(kEnglish.ZeroText(), "0.00");
    EXPECT_EQ(kEnglish.GuardText(), "0.01");
}

// Counts in sentences are grouped as the fields group numbers.
TEST(CountText, GroupsInThrees) {
    // Groups are counted from the right, leaving a lead group of one to three digits: 5, 000, 000.
    EXPECT_EQ(CountText(5000000, formats::kGerman), "5.000.000");
    EXPECT_EQ(CountText(1000, formats::kGerman), "1.000");
    // Together with 1000 this marks the boundary: three digits get no separator, the fourth brings
    // the first one.
    EXPECT_EQ(CountText(999, formats::kGerman), "999");
    EXPECT_EQ(CountText(0, formats::kGerman), "0");
    EXPECT_EQ(CountText(1234567, formats::kUnitedStates), "1,234,567");
    // The separator is a typographic apostrophe of several bytes, so it has to be inserted as a
    // string and not as a single char.
    EXPECT_EQ(CountText(1000, formats::kSwitzerland), "1\u2019000");
    EXPECT_EQ(CountText(5000000, formats::kNoGrouping), "5000000");
}

}  // namespace
}  // namespace quotello
