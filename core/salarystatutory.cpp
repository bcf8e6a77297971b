// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarystatutory.h"

#include "inputtext.h"
#include "messages.h"
#include "readproblem.h"

namespace quotello {

// Fills the salary panel's inputs from a gross salary and the statutory settings, or returns a
// message saying why it cannot. The gross is read to whole cents, then the settings are read, then
// the deductions are calculated and written as texts; the first step to fail ends the run. Shares
// and remainder are left at the zero text, since CalculateSalaryShares derives them from these
// inputs.
std::variant<FieldTexts, StatutoryRefusal> StatutorySalary(std::string_view grossText, const StatutoryTexts& settings,
                                                           int currentYear, std::string_view other,
                                                           const NumberFormat& format) {
    // The problem travels with the message only when a setting caused it; refusals over the gross
    // or the calculation leave it empty.
    const auto refused = [&format](const StatutoryError& error, bool aboutSetting) {
        return StatutoryRefusal{StatutoryMessage(error, format),
                                aboutSetting ? std::optional(error.problem) : std::nullopt};
    };
    const std::variant<std::int64_t, FieldError, StatutoryError> cents = ReadGrossCents(grossText, format);
    if (const auto* error = std::get_if<FieldError>(&cents)) {
        const Field& field = kSalaryTable[error->field];
        return StatutoryRefusal{InputErrorMessage(field.name, field.unit, grossText, error->problem, format), {}};
    }
    if (const auto* error = std::get_if<StatutoryError>(&cents)) return refused(*error, false);
    const auto read = ReadStatutorySettings(settings, currentYear, format);
    if (const auto* error = std::get_if<StatutoryError>(&read)) return refused(*error, true);
    // Both variants have been checked for their errors by now, so neither std::get can throw.
    const auto deductions = CalculateStatutory(std::get<std::int64_t>(cents), std::get<StatutorySettings>(read));
    if (const auto* error = std::get_if<StatutoryError>(&deductions)) return refused(*error, false);
    return StatutoryFieldTexts(grossText, std::get<StatutoryDeductions>(deductions), other, format);
}

std::variant<std::int64_t, FieldError, StatutoryError> ReadGrossCents(std::string_view grossText,
                                                                      const NumberFormat& format) {
    const ReadResult read = ReadInput(grossText, format, Unit::Euro);
    if (!read.ok()) return FieldError{kGrossField, ReadProblem(read)};
    const std::string given(TrimWhitespace(grossText));
    const NumberDigits& n = read.digits;
    // Tested before the sign, so "-0,00" is reported as zero and not as negative.
    if (n.zero()) return FieldError{kGrossField, Problem::ZeroDivisor};
    if (n.negative) return StatutoryError{StatutoryProblem::GrossNegative, given};
    // Rounded to the cent on its digits, as the field shows it.
    const std::optional<Decimal> cents = Decimal::FromDigits(false, n.digits, n.point + 2, 0, Rounding::HalfUp);
    // Adding 2 to the point turns euros into cents: "1234,565" has point 4, gives 123456.5 and
    // rounds to 123457. The limit itself is still accepted, and a missing result counts as too
    // large.
    if (!cents || Decimal::Whole(kGrossLimitCents) < *cents) {
        return StatutoryError{StatutoryProblem::GrossTooLarge, given};
    }
    return cents->WholeValue();
}

FieldTexts StatutoryFieldTexts(std::string_view grossText, const StatutoryDeductions& deductions,
                               std::string_view other, const NumberFormat& format) {
    FieldTexts texts = kSalary.initial(format);
    texts[kGrossField] = std::string(grossText);
    const std::array<std::int64_t, 7> amounts = deductions.InOrder();
    // InOrder must follow the table's order, as amount k lands in deduction k, places 1 to 7.
    for (std::size_t k = 0; k < amounts.size(); ++k) texts[DeductionField(k)] = CentsText(amounts[k], format);
    // The eighth deduction is not calculated: the caller's text is copied unread.
    texts[DeductionField(kDeductionCount - 1)] = std::string(other);
    return texts;
}

}  // namespace quotello
