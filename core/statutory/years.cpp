// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/years.h"

namespace quotello {

// Multiplies by 100 before WholeValue, so 556.50 euro gives 55650 a month, 667800 a year.
std::int64_t MinijobLimitCents(const StatutoryYear& year, PayPeriod period) {
    return ForPeriod((year.minijobLimit * Decimal::Whole(100)).WholeValue(), period);
}

}  // namespace quotello
