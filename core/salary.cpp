// SPDX-License-Identifier: GPL-3.0-or-later
#include "salary.h"

#include <cmath>
#include <utility>

#include "inputtext.h"
#include "readproblem.h"

namespace quotello {

SalaryFields SalaryFields::Initial(const NumberFormat& format) {
    SalaryFields f;
    ResetSalary(f, format);
    return f;
}

FieldTexts SalaryFields::Texts() const {
    FieldTexts texts{gross};
    texts.insert(texts.end(), deductions.begin(), deductions.end());
    texts.insert(texts.end(), shares.begin(), shares.end());
    texts.push_back(remaining);
    texts.push_back(remainingShare);
    return texts;
}

SalaryFields SalaryFields::FromTexts(const FieldTexts& texts) {
    SalaryFields f;
    f.gross = texts[kGrossField];
    for (std::size_t k = 0; k < f.deductions.size(); ++k) {
        f.deductions[k] = texts[DeductionField(k)];
        f.shares[k] = texts[ShareField(k)];
    }
    f.remaining = texts[kRemainingField];
    f.remainingShare = texts[kRemainingShareField];
    return f;
}

std::optional<SalaryError> CalculateSalaryShares(SalaryFields& fields, const NumberFormat& format) {
    // Work on a copy so that an error leaves every field as it was.
    SalaryFields out = fields;
    if (out.gross == format.ZeroText()) out.gross = format.GuardText();

    const auto read = [&format](const std::string& text) { return ReadInput(text, format, Unit::Euro); };
    const ReadResult gross = read(out.gross);
    if (!gross.ok()) return SalaryError{0, ReadProblem(gross)};
    if (gross.value == 0) return SalaryError{0, Problem::ZeroDivisor};
    for (std::size_t k = 0; k < out.deductions.size(); ++k) {
        const ReadResult d = read(out.deductions[k]);
        if (!d.ok()) return SalaryError{DeductionField(k), ReadProblem(d)};
    }

    for (std::size_t k = 0; k < out.deductions.size(); ++k) {
        const double deduction = read(out.deductions[k]).value;
        const std::optional<std::string> share = NumberToText(deduction / read(out.gross).value * 100, format);
        // A gross salary below 100 makes a share larger than its deduction.
        // When that makes it too large, the gross salary is to blame, unless
        // the deduction could not be written even on its own.
        if (!share)
            return SalaryError{NumberToText(deduction, format) ? 0 : DeductionField(k), Problem::ResultTooLarge};
        out.shares[k] = *share;
    }

    double remaining = read(out.gross).value;
    for (std::size_t k = 0; k < out.deductions.size(); ++k) {
        remaining -= read(out.deductions[k]).value;
        if (!std::isfinite(remaining)) return SalaryError{DeductionField(k), Problem::ResultTooLarge};
    }
    const std::optional<std::string> remainingText = NumberToText(remaining, format);
    if (!remainingText) return SalaryError{0, Problem::ResultTooLarge};
    out.remaining = *remainingText;

    const std::optional<std::string> remainingShare =
        NumberToText(ReadNumber(out.remaining, format).value / read(out.gross).value * 100, format);
    if (!remainingShare) return SalaryError{0, Problem::ResultTooLarge};
    out.remainingShare = *remainingShare;

    for (std::string& share : out.shares) share = DisplayOf(share, format);
    out.remainingShare = DisplayOf(out.remainingShare, format);
    out.remaining = DisplayOf(out.remaining, format);
    fields = std::move(out);
    return std::nullopt;
}

void ResetSalary(SalaryFields& fields, const NumberFormat& format) {
    const std::string zero = format.ZeroText();
    fields.gross = zero;
    fields.deductions.fill(zero);
    fields.remaining = zero;
    fields.shares.fill(zero);
    fields.remainingShare = zero;
}

const Calculator kSalary = CalculatorOver<SalaryFields, CalculateSalaryShares, ResetSalary>(kSalaryTable);

}  // namespace quotello
