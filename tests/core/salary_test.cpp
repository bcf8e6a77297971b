// SPDX-License-Identifier: GPL-3.0-or-later
#include "salary.h"

#include <gtest/gtest.h>

#include "rowtag.h"
#include "testformats.h"

namespace quotello {
namespace {

using formats::kGerman;

using Eight = std::array<std::string, kDeductionCount>;

// Starts from InitialSalary so that the share and remainder fields hold the calculator's own
// starting texts, then overwrites only the inputs: the gross and the eight deductions.
FieldTexts With(const std::string& gross, const Eight& deductions) {
    FieldTexts texts = InitialSalary(kGerman);
    texts[kGrossField] = gross;
    for (std::size_t k = 0; k < deductions.size(); ++k) texts[DeductionField(k)] = deductions[k];
    return texts;
}

// The eight texts that start at `first`: the deductions' or the shares'.
Eight EightFrom(const FieldTexts& texts, std::size_t first) {
    Eight eight;
    // Reads consecutive indexes, so it relies on the eight deduction fields, and likewise the
    // eight share fields, standing side by side. If the field order changed, it would pick up
    // other fields without any error.
    for (std::size_t k = 0; k < eight.size(); ++k) eight[k] = texts[first + k];
    return eight;
}

// One row gives the typed inputs and the texts expected after calculating. The deductions serve as
// both, since calculating must leave them exactly as typed: "600" stays "600" and does not become
// "600,00".
struct SalaryRow {
    const char* tag;
    std::string gross;
    Eight deductions;
    // Differs from `gross` only where the zero guard replaces "0,00" with "0,01". Otherwise the
    // typed text must survive whole, even a unit and a trailing line break.
    std::string grossAfter;
    // Each deduction divided by the gross, times 100, at two decimals: 321,09 / 2345,67 x 100 =
    // 13,688... shows as "13,69".
    Eight shares;
    // The gross less all eight deductions: 2345,67 - 937,27 = 1408,40. It may go below zero, as
    // 1000 - 600 - 500 = -100 does.
    std::string remaining;
    std::string remainingShare;
};

class CalculateSalaryRows : public testing::TestWithParam<SalaryRow> {};

TEST_P(CalculateSalaryRows, ShowsSharesAndRemainder) {
    const SalaryRow& row = GetParam();
    const Calculation once = CalculateSalaryShares(With(row.gross, row.deductions), kGerman);
    // Stops here on an error, because a refused calculation hands back its input texts and the
    // comparisons below would only add misleading failures.
    ASSERT_EQ(once.error, std::nullopt);
    EXPECT_EQ(once.texts[kGrossField], row.grossAfter);
    EXPECT_EQ(EightFrom(once.texts, DeductionField(0)), row.deductions);
    EXPECT_EQ(EightFrom(once.texts, ShareField(0)), row.shares);
    EXPECT_EQ(once.texts[kRemainingField], row.remaining);
    EXPECT_EQ(once.texts[kRemainingShareField], row.remainingShare);
    // Calculating again gives the same texts.
    const Calculation twice = CalculateSalaryShares(once.texts, kGerman);
    // The second run gets the filled share and remainder fields as input, so it would fail if they
    // fed into the result. In the initial state it also starts from "0,01", which the guard no
    // longer touches.
    ASSERT_EQ(twice.error, std::nullopt);
    EXPECT_EQ(twice.texts, once.texts);
}

// Spelled exactly as the guard expects, so as a gross it triggers the guard, while as a deduction
// it is a plain zero. It must stay above kNoDeductions, which copies it during initialization from
// top to bottom.
const std::string k0 = "0,00";
// Needs all eight entries: a shorter list would still compile and leave empty texts at the end.
const Eight kNoDeductions{k0, k0, k0, k0, k0, k0, k0, k0};

// RowTag supplies the test names, and GoogleTest requires these to be unique within the suite and
// made of letters, digits and underscores, so new tags must keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, CalculateSalaryRows,
                         testing::Values(
                             // The zero guard turns the untouched gross into "0,01".
                             SalaryRow{"initial_state", k0, kNoDeductions, "0,01", kNoDeductions, "0,01", "100,00"},
                             SalaryRow{"deductions_above_gross",
                                       "1000",
                                       {"600", "500", k0, k0, k0, k0, k0, k0},
                                       "1000",
                                       {"60,00", "50,00", k0, k0, k0, k0, k0, k0},
                                       "-100,00",
                                       "-10,00"},
                             SalaryRow{"typical_payslip",
                                       "2345,67",
                                       {"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"},
                                       "2345,67",
                                       {"13,69", "8,15", "9,75", "3,25", "1,00", "1,23", "0,75", "2,13"},
                                       "1408,40",
                                       "60,04"},
                             // The remainder 0,005 shows as "0,01"; its share is 0,005 / 1 x 100
                             // = "0,50", where the display text would give "1,00".
                             SalaryRow{"remaining_share_not_from_display",
                                       "1",
                                       {"0,995", "0", "0", "0", "0", "0", "0", "0"},
                                       "1",
                                       {"99,50", k0, k0, k0, k0, k0, k0, k0},
                                       "0,01",
                                       "0,50"},
                             // From the remainder's 15-digit text "-12,92"; from its double it
                             // would show "-2,12".
                             SalaryRow{"remaining_share_from_15_digit_text",
                                       "608",
                                       {"34,31", "269,35", "317,26", "0", "0", "0", "0", "0"},
                                       "608",
                                       {"5,64", "44,30", "52,18", k0, k0, k0, k0, k0},
                                       "-12,92",
                                       "-2,13"},
                             // Subtracted one after the other: 1 - 1E16 is -1E16 in doubles, and
                             // adding 1E16 back leaves 0. The deductions summed first would leave 1.
                             SalaryRow{"subtracted_left_to_right",
                                       "1",
                                       {"1E+16", "-1E+16", "0", "0", "0", "0", "0", "0"},
                                       "1",
                                       {"1" + std::string(18, '0') + ",00", "-1" + std::string(18, '0') + ",00", k0, k0,
                                        k0, k0, k0, k0},
                                       k0,
                                       k0},
                             // Divided first: 1E+307 x 100 would overflow before the division.
                             SalaryRow{"divided_before_multiplied",
                                       "1E+10",
                                       {"1E+307", "0", "0", "0", "0", "0", "0", "0"},
                                       "1E+10",
                                       {"1" + std::string(299, '0') + ",00", k0, k0, k0, k0, k0, k0, k0},
                                       "-1" + std::string(307, '0') + ",00",
                                       "-1" + std::string(299, '0') + ",00"},
                             // Typed and pasted as people do.
                             SalaryRow{"pasted_with_units",
                                       "2.000,00 \u20AC\n",
                                       {"200 EUR", "\u2212100", "0", "0", "0", "0", "0", "0"},
                                       "2.000,00 \u20AC\n",
                                       {"10,00", "-5,00", k0, k0, k0, k0, k0, k0},
                                       "1900,00",
                                       "95,00"}),
                         RowTag);

struct SalaryErrorRow {
    const char* tag;
    const char* gross;
    int badField;  // 1 ... 8: that deduction gets `badText`; 0: none
    const char* badText;
    // The field index and the problem expected; index 0 is the gross. The field can differ from
    // `badField`: 1E+300 in deduction 2 over a gross of 1E-300 is blamed on the gross.
    FieldError error;
    // Last, so that rows can leave it out. With "-1E+306" and a gross of 1, each share is -1E+308
    // and still fits a double, but the remainder of about 8E+306 has a share of 8E+308, which does
    // not.
    const char* otherDeductions = "1";
};

class CalculateSalaryErrors : public testing::TestWithParam<SalaryErrorRow> {};

TEST_P(CalculateSalaryErrors, NamesTheFieldAndChangesNothing) {
    const SalaryErrorRow& row = GetParam();
    // Fills every field, results included, with a text that no calculation here would produce, so
    // a partly written result shows up in the last comparison.
    FieldTexts before(kSalaryTable.size(), "9,99");
    before[kGrossField] = row.gross;
    for (std::size_t k = 0; k < kDeductionCount; ++k) before[DeductionField(k)] = row.otherDeductions;
    // Must follow the loop, which would otherwise overwrite the bad text. `badField` is used
    // directly as a field index, so 1 is DeductionField(0).
    if (row.badField > 0) before[row.badField] = row.badText;
    const Calculation c = CalculateSalaryShares(before, kGerman);
    // `c.error` is an optional, and an empty one never equals a FieldError, so a calculation that
    // wrongly succeeds fails here too.
    EXPECT_EQ(c.error, row.error);
    // Covers the gross as well: a "0,00" beside a bad deduction must not come back as "0,01".
    EXPECT_EQ(c.texts, before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CalculateSalaryErrors,
    testing::Values(
        // Only the exact text "0,00" is guarded.
        SalaryErrorRow{"gross_zero", "0", 0, "", {0, Problem::ZeroDivisor}},
        SalaryErrorRow{"gross_zero_one_decimal", "0,0", 0, "", {0, Problem::ZeroDivisor}},
        SalaryErrorRow{"gross_zero_leading_blank", " 0,00", 0, "", {0, Problem::ZeroDivisor}},
        SalaryErrorRow{"gross_minus_zero", "-0,00", 0, "", {0, Problem::ZeroDivisor}},
        SalaryErrorRow{"gross_empty", "", 0, "", {0, Problem::NotANumber}},
        SalaryErrorRow{"gross_letters", "viel", 0, "", {0, Problem::NotANumber}},
        SalaryErrorRow{"gross_beyond_double", "1E+999", 0, "", {0, Problem::OutOfRange}},
        SalaryErrorRow{"first_deduction_bad", "1000", 1, "abc", {1, Problem::NotANumber}},
        SalaryErrorRow{"last_deduction_english", "1000", 8, "12.50", {8, Problem::NotANumber}},
        SalaryErrorRow{"deduction_beyond_double", "1000", 5, "-1E+309", {5, Problem::OutOfRange}},
        // The guard is not applied when another field is wrong.
        SalaryErrorRow{"guarded_gross_with_bad_deduction", "0,00", 3, "-", {3, Problem::NotANumber}},
        // A share too large names the gross salary that enlarges it ...
        SalaryErrorRow{"share_too_large", "1E-300", 2, "1E+300", {0, Problem::ResultTooLarge}},
        SalaryErrorRow{"tiny_gross", "1E-320", 0, "", {0, Problem::ResultTooLarge}},
        // ... unless the deduction cannot be written even on its own.
        SalaryErrorRow{"deduction_itself_too_large", "100", 6, "1,7976931348623157E+308", {6, Problem::ResultTooLarge}},
        SalaryErrorRow{"remaining_too_large", "1,7E+308", 4, "-1,7E+308", {4, Problem::ResultTooLarge}},
        SalaryErrorRow{"remaining_share_too_large", "1", 0, "", {0, Problem::ResultTooLarge}, "-1E+306"}),
    RowTag);

TEST(ResetSalary, SetsAllNineteenFieldsToZero) {
    FieldTexts texts(kSalaryTable.size(), "5,00");
    // The gross that the guard leaves behind after calculating untouched fields; a reset has to
    // bring back "0,00".
    texts[kGrossField] = "0,01";
    EXPECT_EQ(ResetSalary(texts, kGerman), FieldTexts(kSalaryTable.size(), "0,00"));
}

TEST(CalculateSalaryShares, GuardsTheZeroOfAPeriodLocale) {
    const NumberFormat english{".", ","};
    // Both calls need the same format, because the guard compares exact text: the initial gross
    // has to be this format's own "0.00" to be recognized.
    const Calculation c = CalculateSalaryShares(InitialSalary(english), english);
    ASSERT_EQ(c.error, std::nullopt);
    EXPECT_EQ(c.texts[kGrossField], "0.01");
    // Nothing is deducted, so the remainder equals the guarded gross: 0.01 / 0.01 x 100.
    EXPECT_EQ(c.texts[kRemainingShareField], "100.00");
    // A copy has the guarded gross that was calculated with.
    EXPECT_EQ(c.values[kGrossField], "0.01");
}

}  // namespace
}  // namespace quotello
