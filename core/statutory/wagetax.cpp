// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/wagetax.h"

#include <algorithm>

namespace quotello {

plan::WageTaxPlan FindWageTaxPlan(int year) {
    const auto* found = std::ranges::find(plan::kWageTaxPlans, year, &plan::YearPlan::year);
    return found == plan::kWageTaxPlans.end() ? nullptr : found->run;
}

WageTaxResult CalculateWageTax(int year, const plan::WageTaxPlanInput& input) {
    const plan::WageTaxPlanOutput out = FindWageTaxPlan(year)(input);
    return {out.LSTLZZ.longValue(), out.SOLZLZZ.longValue(), out.BK.longValue(),
            out.STS.longValue(),    out.SOLZS.longValue(),   out.BKS.longValue()};
}

}  // namespace quotello
