// SPDX-License-Identifier: GPL-3.0-or-later
// Where a one-off payment's contributions belong (SGB IV § 23a): a bonus,
// a 13th salary, a Christmas or holiday pay counts in the month it is paid
// as far as the year's pro-rata ceiling leaves room over the regular pay
// of the months of employment so far, the same pay each month since the
// job began, or since January. Paid in January to March, a payment that
// room does not take belongs wholly to December of the year before, where
// the job existed then (Abs. 4, the March clause), and counts there against
// that year's ceiling, as far as its room leaves: the whole year's, the
// same pay each month. Whether the room takes it, the health insurance's
// ceiling decides for a member by compulsion; for anyone else the
// pension's. A civil servant, who bears no contribution and no levy, has
// nothing to assign: the payment counts in its month.
//
//   2026, 4.000 € a month, 4.000 € in December, all year: room for health
//     21.750,00, for pension 53.400,00: all of it counts in December
//   the same in February: room for health 2 x 1.812,50 = 3.625,00, less
//     than 4.000: all of it belongs to December 2025, whose room for
//     health is 12 x 1.512,50 = 18.150,00, for pension 48.600,00
//   the same in February, the job begun in January: no year before; health
//     counts 3.625,00, pension 4.000,00
#pragma once

#include <cstdint>
#include <variant>

#include "statutory/contributions.h"
#include "statutory/settings.h"

namespace quotello {

struct OneOffAssignment {
    OneOffCounted month;                    // what counts in the month of payment
    const StatutoryYear* before = nullptr;  // the year before, where it belongs to its December
    OneOffCounted december;                 // what counts there
};

// The assignment of the settings' payment, with `regular` the month's
// regular pay in cents; where it belongs to a year Quotello does not know,
// the refusal PreviousYearUnknown.
std::variant<OneOffAssignment, StatutoryError> AssignOneOff(const StatutoryYear& year, std::int64_t regular,
                                                            const StatutorySettings& settings);

}  // namespace quotello
