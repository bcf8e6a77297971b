// SPDX-License-Identifier: GPL-3.0-or-later
// The wage tax plan's inputs for the settings and a gross, as the plan
// names them, money in cents:
//   2026, a month, 5.000 €, class I, 2,5 %, childless, no church
//     -> LZZ 2, RE4 500000, STKL 1, KVZ 2.5, PVZ 1, R 0
//   privately insured at 350 € and 49 € with the employer's subsidy
//     -> PKV 2, PKPV 39900, PKPVAGZ 19950 (2026)
//   4.000 € with a one-off payment of 4.000 €, the job begun in April
//     -> SONSTB 400000, JRE4 3600000 (nine months of 4.000 €)
#pragma once

#include <cstdint>

#include "statutory/contributions.h"
#include "statutory/settings.h"
#include "statutory/wagetax.h"

namespace quotello {

// The employer's monthly subsidy to the settings' private premiums for the
// gross in cents for the period; nothing without a private insurance.
Subsidy SubsidyOf(const StatutorySettings& settings, std::int64_t grossCents);

// The plan's inputs; `subsidy` as SubsidyOf gives it.
WageTaxInput PlanInput(const StatutorySettings& settings, std::int64_t grossCents, const Subsidy& subsidy);
WageTaxInput PlanInput(const StatutorySettings& settings, std::int64_t grossCents);

}  // namespace quotello
