// SPDX-License-Identifier: GPL-3.0-or-later
#include "salary.h"

#include <gtest/gtest.h>

namespace quotello {
namespace {

const NumberFormat kGerman = NumberFormat::German();

SalaryFields With(const std::string& gross, std::array<std::string, kDeductionCount> deductions) {
    SalaryFields f = SalaryFields::Initial(kGerman);
    f.gross = gross;
    f.deductions = std::move(deductions);
    return f;
}

TEST(CalculateSalaryShares, InitialStateIsGuardedAgainstDivisionByZero) {
    SalaryFields f = SalaryFields::Initial(kGerman);
    ASSERT_EQ(CalculateSalaryShares(f, kGerman), std::nullopt);
    EXPECT_EQ(f.gross, "0,01");
    for (const std::string& share : f.shares) EXPECT_EQ(share, "0,00");
    EXPECT_EQ(f.remaining, "0,01");
    EXPECT_EQ(f.remainingShare, "100,00");
}

TEST(CalculateSalaryShares, DeductionsAboveTheGrossGiveANegativeRemainder) {
    SalaryFields f = With("1000", {"600", "500", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"});
    ASSERT_EQ(CalculateSalaryShares(f, kGerman), std::nullopt);
    EXPECT_EQ(f.shares, (std::array<std::string, 8>{"60,00", "50,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(f.remaining, "-100,00");
    EXPECT_EQ(f.remainingShare, "-10,00");
    EXPECT_EQ(f.gross, "1000");
}

TEST(CalculateSalaryShares, TypicalPayslip) {
    SalaryFields f = With("2345,67", {"321,09", "191,23", "228,70", "76,23", "23,46", "28,90", "17,66", "50"});
    ASSERT_EQ(CalculateSalaryShares(f, kGerman), std::nullopt);
    EXPECT_EQ(f.shares, (std::array<std::string, 8>{"13,69", "8,15", "9,75", "3,25", "1,00", "1,23", "0,75", "2,13"}));
    EXPECT_EQ(f.remaining, "1408,40");
    EXPECT_EQ(f.remainingShare, "60,04");
    // Calculating again gives the same texts.
    const SalaryFields once = f;
    ASSERT_EQ(CalculateSalaryShares(f, kGerman), std::nullopt);
    EXPECT_EQ(f, once);
}

TEST(CalculateSalaryShares, RemainingShareComesFromTheUnroundedRemainder) {
    // remaining 0,005 shows as "0,01"; its share is 0,005 / 1 x 100 = "0,50",
    // where the rounded display text would give "1,00".
    SalaryFields f = With("1", {"0,995", "0", "0", "0", "0", "0", "0", "0"});
    ASSERT_EQ(CalculateSalaryShares(f, kGerman), std::nullopt);
    EXPECT_EQ(f.remaining, "0,01");
    EXPECT_EQ(f.remainingShare, "0,50");
}

struct SalaryErrorRow {
    const char* tag;
    const char* gross;
    int badField;  // 1 ... 8: that deduction gets `badText`; 0: none
    const char* badText;
    SalaryError error;
    const char* otherDeductions = "1";
};

void PrintTo(const SalaryErrorRow& r, std::ostream* os) {
    *os << r.tag;
}

class CalculateSalaryErrors : public testing::TestWithParam<SalaryErrorRow> {};

TEST_P(CalculateSalaryErrors, NamesTheFieldAndChangesNothing) {
    const SalaryErrorRow& row = GetParam();
    SalaryFields before = SalaryFields::Initial(kGerman);
    before.gross = row.gross;
    before.deductions.fill(row.otherDeductions);
    if (row.badField > 0) before.deductions[row.badField - 1] = row.badText;
    before.shares.fill("9,99");
    before.remaining = "9,99";
    SalaryFields f = before;
    EXPECT_EQ(CalculateSalaryShares(f, kGerman), row.error);
    EXPECT_EQ(f, before);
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
    [](const testing::TestParamInfo<SalaryErrorRow>& info) { return std::string(info.param.tag); });

TEST(ResetSalary, SetsAllNineteenFieldsToZero) {
    SalaryFields f = With("0,01", {"1", "2", "3", "4", "5", "6", "7", "8"});
    f.shares.fill("5,00");
    f.remaining = "-3,00";
    f.remainingShare = "7,00";
    ResetSalary(f, kGerman);
    EXPECT_EQ(f, SalaryFields::Initial(kGerman));
    EXPECT_EQ(f.gross, "0,00");
    EXPECT_EQ(f.remainingShare, "0,00");
}

TEST(CalculateSalaryShares, GuardsTheZeroOfAPeriodLocale) {
    const NumberFormat english{".", ","};
    SalaryFields f = SalaryFields::Initial(english);
    ASSERT_EQ(CalculateSalaryShares(f, english), std::nullopt);
    EXPECT_EQ(f.gross, "0.01");
    EXPECT_EQ(f.remainingShare, "100.00");
}

}  // namespace
}  // namespace quotello
