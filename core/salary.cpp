// SPDX-License-Identifier: GPL-3.0-or-later
#include "salary.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "inputtext.h"
#include "readproblem.h"

namespace quotello {

// Works out each deduction's share of the gross salary and what is left of it, on lists of texts
// laid out as kSalaryTable. All nine inputs are read before anything is divided, so a field that
// does not read is reported ahead of a result that grows too large. Results go through a 15-digit
// text first and are rounded to two decimals only when stored. A failure hands back the caller's
// own texts with no values, so neither half-filled results nor the replaced gross text get out.
FieldTexts InitialSalary(const NumberFormat& format) {
    return ResetSalary({}, format);
}

Calculation CalculateSalaryShares(const FieldTexts& texts, const NumberFormat& format) {
    const auto failed = [&](std::size_t field, Problem problem) {
        return Calculation{texts, {}, FieldError{field, problem}};
    };
    Calculation done{texts, texts, std::nullopt};
    std::string& grossText = done.texts[kGrossField];
    // This must come before the read: a panel fresh from reset then divides by 0.01 and does not
    // fail the zero test below.
    if (grossText == format.ZeroText()) grossText = format.GuardText();
    const ReadResult grossRead = ReadInput(grossText, format, Unit::Euro);
    if (!grossRead.ok()) return failed(kGrossField, ReadProblem(grossRead));
    const double gross = grossRead.value;
    if (gross == 0) return failed(kGrossField, Problem::ZeroDivisor);
    done.values[kGrossField] = InputValue(grossText, grossRead, format, Unit::Euro);

    std::array<double, kDeductionCount> deductions{};
    for (std::size_t k = 0; k < deductions.size(); ++k) {
        const std::string& text = texts[DeductionField(k)];
        const ReadResult read = ReadInput(text, format, Unit::Euro);
        if (!read.ok()) return failed(DeductionField(k), ReadProblem(read));
        deductions[k] = read.value;
        done.values[DeductionField(k)] = InputValue(text, read, format, Unit::Euro);
    }
    for (std::size_t k = 0; k < deductions.size(); ++k) {
        const std::optional<std::string> share = NumberToText(deductions[k] / gross * 100, format);
        // A gross salary below 100 makes a share larger than its deduction.
        // When that makes it too large, the gross salary is to blame, unless
        // the deduction could not be written even on its own.
        if (!share) {
            return failed(NumberToText(deductions[k], format) ? kGrossField : DeductionField(k),
                          Problem::ResultTooLarge);
        }
        done.texts[ShareField(k)] = DisplayOf(*share, format);
    }
    double remaining = gross;
    for (std::size_t k = 0; k < deductions.size(); ++k) {
        // Checked at each step so the error names the deduction that left the range: gross 1E+308
        // less a first deduction of -1E+308 is infinite, and DeductionField(0) is blamed.
        remaining -= deductions[k];
        if (!std::isfinite(remaining)) return failed(DeductionField(k), Problem::ResultTooLarge);
    }
    const std::optional<std::string> remainingText = NumberToText(remaining, format);
    if (!remainingText) return failed(kGrossField, Problem::ResultTooLarge);
    const std::optional<std::string> remainingShare =
        NumberToText(ReadNumber(*remainingText, format).value / gross * 100, format);
    if (!remainingShare) return failed(kGrossField, Problem::ResultTooLarge);
    done.texts[kRemainingField] = DisplayOf(*remainingText, format);
    done.texts[kRemainingShareField] = DisplayOf(*remainingShare, format);
    // Relies on the results following the inputs in the table, from place 9 on; the inputs keep
    // the values set while reading.
    for (std::size_t i = ShareField(0); i < done.texts.size(); ++i) done.values[i] = done.texts[i];
    return done;
}

// Sets the length as well as the contents, so the empty list from InitialSalary comes out with 19
// entries.
FieldTexts ResetSalary(FieldTexts texts, const NumberFormat& format) {
    texts.assign(kSalaryTable.size(), format.ZeroText());
    return texts;
}

const Calculator kSalary{kSalaryTable, InitialSalary, CalculateSalaryShares, ResetSalary};

}  // namespace quotello
