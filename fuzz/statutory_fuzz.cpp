// SPDX-License-Identifier: GPL-3.0-or-later
// The statutory deductions on any gross salary and any settings as typed:
// either a refusal, or seven deductions, none negative, that together stay
// below the gross, the same each time they are worked out; of a one-off
// payment no more than it remains, and less than nothing only by rounding.
#include <array>

#include "fuzz_support.h"
#include "statutory/readsettings.h"
#include "statutory/salarystatutory.h"
#include "statutory/statutory.h"

namespace {

using namespace quotello;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const NumberFormat format = fuzz::FormatFrom(data[0]);
    const std::uint8_t flags = data[1];
    const std::vector<std::string> in = fuzz::Fields(data + 2, size - 2, 25);
    StatutoryTexts texts;
    texts.year = in[1];
    texts.period = in[2];
    texts.taxClass = in[3];
    texts.land = in[4];
    texts.church = (flags & 1) != 0;
    texts.childAllowances = in[5];
    texts.children = in[6];
    texts.under23 = (flags & 2) != 0;
    texts.additionalRate = in[7];
    texts.allowance = in[8];
    // An addition can tax more than the gross, as it does on a payslip; the
    // checks below are without one.
    texts.addition = "";
    texts.factor = in[9];
    texts.levy1 = in[10];
    texts.levy2 = in[11];
    texts.privateHealth = in[12];
    texts.privateCare = in[13];
    texts.noSubsidy = (flags & 4) != 0;
    // A one-off payment, in its month, for a job begun when.
    texts.oneOff = in[14];
    texts.paidMonth = in[15];
    texts.startMonth = in[16];
    texts.previousRate = in[17];  // December's of the year before, for the March clause
    // The payslip's extras: a severance, earlier pay, converted pay with a
    // subsidy, a company car.
    texts.severance = in[18];
    texts.earlierPay = in[19];
    texts.converted = in[20];
    texts.pensionSubsidy = in[21];
    texts.carPrice = in[22];
    texts.carKilometres = in[23];
    texts.carShare = in[24];
    // Each kind of employment, and a regular employee outside the pension
    // or the unemployment insurance.
    constexpr std::array<const char*, 4> kKinds{"angestellt", "azubi", "werkstudent", "beamter"};
    texts.employment = kKinds.at((flags >> 3U) & 3U);
    texts.noPension = (flags & 32U) != 0;
    texts.noUnemployment = (flags & 64U) != 0;
    const auto settings = ReadStatutorySettings(texts, 2026, format);
    const auto gross = ReadGrossCents(in[0], format);
    if (!std::holds_alternative<StatutorySettings>(settings) || !std::holds_alternative<std::int64_t>(gross)) return 0;
    const std::int64_t cents = std::get<std::int64_t>(gross);
    const auto result = CalculateStatutory(cents, std::get<StatutorySettings>(settings));
    if (!std::holds_alternative<StatutoryAnswer>(result)) return 0;
    const auto& answer = std::get<StatutoryAnswer>(result);
    // What it assumes is said of a year before that Quotello knows.
    if (answer.rateBefore && FindStatutoryYear(answer.yearBefore) == nullptr) {
        fuzz::Fail("a March clause for a year Quotello does not know", in[0]);
    }
    std::int64_t total = 0;
    for (const std::int64_t d : answer.deductions.InOrder()) {
        if (d < 0) fuzz::Fail("a negative deduction", in[0]);
        total += d;
    }
    // Private premiums may well exceed a small gross; the law's own deductions never do.
    const bool statutory = !std::get<StatutorySettings>(settings).privateInsurance;
    if (statutory && total >= answer.gross) fuzz::Fail("the deductions take the whole gross", in[0]);
    // What is not paid out in money is part of the gross.
    if (answer.NotPaidOut() < 0 || answer.NotPaidOut() > answer.gross) fuzz::Fail("more kept back than paid", in[0]);
    // The tax on a payment is the difference of two years' taxes, each in
    // whole euros: on a euro or two it can take a little more than the
    // payment, never more than that by 2 €, nor can more than it remain.
    if (answer.OneOffKept() < -200 || answer.OneOffKept() > answer.oneOff) {
        fuzz::Fail("more or less of a payment kept than there is", in[0]);
    }
    const EmployerContributions& employer = answer.employer;
    for (const std::int64_t share : {employer.health, employer.pension, employer.unemployment, employer.care,
                                     employer.insolvency, employer.levy1, employer.levy2}) {
        if (share < 0) fuzz::Fail("a negative share of the employer", in[0]);
    }
    const auto again = CalculateStatutory(cents, std::get<StatutorySettings>(settings));
    if (!(std::get<StatutoryAnswer>(again).deductions == answer.deductions &&
          std::get<StatutoryAnswer>(again).employer == answer.employer)) {
        fuzz::Fail("another result the second time", in[0]);
    }
    return 0;
}
