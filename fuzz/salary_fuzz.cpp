// SPDX-License-Identifier: GPL-3.0-or-later
// The salary calculation on any nineteen texts: either every result is a
// display text, or nothing changed at all. The results follow the
// calculation's steps, and the remainder is the gross less the deductions; a
// copy's values are the inputs as read.
#include "calculator.h"
#include "fuzz_support.h"
#include "inputtext.h"
#include "salary.h"

namespace {

using namespace quotello;

// The calculation's steps written out: the guard, each share divided first
// and then multiplied, the remainder subtracted left to right, its share
// from its 15-digit text, each rounded for display on its own. Nothing where
// a step cannot be done.
std::optional<FieldTexts> Expected(const FieldTexts& in, const NumberFormat& format) {
    FieldTexts out = in;
    if (out[kGrossField] == format.ZeroText()) out[kGrossField] = format.GuardText();
    const auto read = [&](const std::string& t) { return ReadInput(t, format, Unit::Euro); };
    const ReadResult gross = read(out[kGrossField]);
    if (!gross.ok() || gross.value == 0) return std::nullopt;
    double remaining = gross.value;
    for (std::size_t k = 0; k < kDeductionCount; ++k) {
        const ReadResult d = read(out[DeductionField(k)]);
        if (!d.ok()) return std::nullopt;
        const std::optional<std::string> share = NumberToText(d.value / gross.value * 100, format);
        if (!share) return std::nullopt;
        out[ShareField(k)] = FormatDisplay(*share, format).value_or("");
        remaining -= d.value;
    }
    const std::optional<std::string> remainingText = NumberToText(remaining, format);
    if (!remainingText) return std::nullopt;
    const std::optional<std::string> share =
        NumberToText(ReadNumber(*remainingText, format).value / gross.value * 100, format);
    if (!share) return std::nullopt;
    out[kRemainingField] = FormatDisplay(*remainingText, format).value_or("");
    out[kRemainingShareField] = FormatDisplay(*share, format).value_or("");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::vector<std::string> in = fuzz::Fields(data + 1, size - 1, 19);
    const std::optional<FieldTexts> expected = Expected(in, format);
    const Calculation c = CalculateSalaryShares(in, format);
    const std::string& grossText = c.texts[kGrossField];
    if (c.error) {
        if (c.texts != in) fuzz::Fail("a field changed on error", grossText);
        if (expected) fuzz::Fail("refused a calculation that can be done", grossText);
        return 0;
    }
    if (!expected) fuzz::Fail("calculated what cannot be", grossText);
    for (std::size_t i = ShareField(0); i < c.texts.size(); ++i) {
        if (!fuzz::IsDisplayText(c.texts[i], format)) fuzz::Fail("result", c.texts[i]);
    }
    const std::string& remainingText = c.texts[kRemainingField];
    if (c.texts != *expected) fuzz::Fail("results differ from the calculation's steps", remainingText);
    if (c.values != Uncalculated(kSalaryTable, c.texts, format).values) fuzz::Fail("copied values", grossText);
    // Rounded to cents, the remainder is within half a cent of the gross
    // less the deductions, whatever order they are taken in.
    // Each subtraction may lose a little of the larger of its two values.
    double sum = 0;
    double sizes = 0;
    for (std::size_t k = 0; k < kDeductionCount; ++k) {
        const double d = ReadInput(c.texts[DeductionField(k)], format, Unit::Euro).value;
        sum += d;
        sizes += std::fabs(d);
    }
    const double gross = ReadInput(grossText, format, Unit::Euro).value;
    const double remaining = ReadNumber(remainingText, format).value;
    if (std::fabs(remaining - (gross - sum)) > 0.005 + fuzz::Slack(gross, sizes) * 10) {
        fuzz::Fail("remaining is not the gross less the deductions", remainingText);
    }
    return 0;
}
