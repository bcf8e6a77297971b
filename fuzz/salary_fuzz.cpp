// The salary calculation on any nineteen texts: either every result is a
// display text, or nothing changed at all.
#include "fuzz_support.h"
#include "salary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quotello;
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
    SalaryFields f = before;
    if (CalculateSalaryShares(f, format)) {
        if (!(f == before)) fuzz::Fail("a field changed on error", f.gross);
        return 0;
    }
    if (f.deductions != before.deductions) fuzz::Fail("a deduction changed", f.gross);
    const bool guarded = before.gross == format.ZeroText();
    if (f.gross != (guarded ? format.GuardText() : before.gross)) fuzz::Fail("gross", f.gross);
    for (const std::string& s : f.shares) {
        if (!fuzz::IsDisplayText(s, format)) fuzz::Fail("share", s);
    }
    if (!fuzz::IsDisplayText(f.remaining, format)) fuzz::Fail("remaining", f.remaining);
    if (!fuzz::IsDisplayText(f.remainingShare, format)) fuzz::Fail("remaining share", f.remainingShare);
    return 0;
}
