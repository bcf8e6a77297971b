// SPDX-License-Identifier: GPL-3.0-or-later
// The salary calculation on any nineteen texts: either every result is a
// display text, or nothing changed at all. The results follow the
// calculation's steps, and the remainder is the gross less the deductions.
#include "fuzz_support.h"
#include "inputtext.h"
#include "salary.h"

namespace {

using namespace quotello;

// The calculation's steps written out: the guard, each share divided first
// and then multiplied, the remainder subtracted left to right, its share
// from its 15-digit text, each rounded for display on its own. Nothing where
// a step cannot be done.
std::optional<SalaryFields> Expected(const SalaryFields& in, const NumberFormat& format) {
    SalaryFields out = in;
    if (out.gross == format.ZeroText()) out.gross = format.GuardText();
    const auto read = [&](const std::string& t) { return ReadInput(t, format, Unit::Euro); };
    const ReadResult gross = read(out.gross);
    if (!gross.ok() || gross.value == 0) return std::nullopt;
    double remaining = gross.value;
    for (std::size_t k = 0; k < kDeductionCount; ++k) {
        const ReadResult d = read(out.deductions[k]);
        if (!d.ok()) return std::nullopt;
        const std::optional<std::string> share = NumberToText(d.value / gross.value * 100, format);
        if (!share) return std::nullopt;
        out.shares[k] = FormatDisplay(*share, format).value_or("");
        remaining -= d.value;
    }
    const std::optional<std::string> remainingText = NumberToText(remaining, format);
    if (!remainingText) return std::nullopt;
    const std::optional<std::string> share =
        NumberToText(ReadNumber(*remainingText, format).value / gross.value * 100, format);
    if (!share) return std::nullopt;
    out.remaining = FormatDisplay(*remainingText, format).value_or("");
    out.remainingShare = FormatDisplay(*share, format).value_or("");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::vector<std::string> in = fuzz::Fields(data + 1, size - 1, 19);
    SalaryFields before;
    before.gross = in[0];
    for (std::size_t k = 0; k < kDeductionCount; ++k) {
        before.deductions[k] = in[1 + k];
        before.shares[k] = in[9 + k];
    }
    before.remaining = in[17];
    before.remainingShare = in[18];
    const std::optional<SalaryFields> expected = Expected(before, format);
    SalaryFields f = before;
    if (CalculateSalaryShares(f, format)) {
        if (!(f == before)) fuzz::Fail("a field changed on error", f.gross);
        if (expected) fuzz::Fail("refused a calculation that can be done", f.gross);
        return 0;
    }
    if (!expected) fuzz::Fail("calculated what cannot be", f.gross);
    for (const std::string& s : f.shares) {
        if (!fuzz::IsDisplayText(s, format)) fuzz::Fail("share", s);
    }
    if (!fuzz::IsDisplayText(f.remaining, format)) fuzz::Fail("remaining", f.remaining);
    if (!fuzz::IsDisplayText(f.remainingShare, format)) fuzz::Fail("remaining share", f.remainingShare);
    if (!(f == *expected)) fuzz::Fail("results differ from the calculation's steps", f.remaining);
    // Rounded to cents, the remainder is within half a cent of the gross
    // less the deductions, whatever order they are taken in.
    // Each subtraction may lose a little of the larger of its two values.
    double sum = 0;
    double sizes = 0;
    for (const std::string& text : f.deductions) {
        const double d = ReadInput(text, format, Unit::Euro).value;
        sum += d;
        sizes += std::fabs(d);
    }
    const double gross = ReadInput(f.gross, format, Unit::Euro).value;
    const double remaining = ReadNumber(f.remaining, format).value;
    if (std::fabs(remaining - (gross - sum)) > 0.005 + fuzz::Slack(gross, sizes) * 10) {
        fuzz::Fail("remaining is not the gross less the deductions", f.remaining);
    }
    return 0;
}
