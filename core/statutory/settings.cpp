// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/settings.h"

#include <algorithm>
#include <string_view>

#include "statutory/yearcatalog.h"

namespace quotello {

bool Planned(int year) {
    return Years().Folder(year) != nullptr;
}

DefaultYear DefaultStatutoryYear(int currentYear) {
    if (Planned(currentYear)) return {currentYear, true};
    const std::vector<YearFolder>& folders = Years().Folders();
    // The latest year before this one, else the earliest after it.
    const auto before = std::ranges::find_if(folders.rbegin(), folders.rend(),
                                             [&](const YearFolder& f) { return f.year < currentYear; });
    if (before != folders.rend()) return {before->year, false};
    return {folders.empty() ? 0 : folders.front().year, false};
}

int CurrentYear(const char* pinnedToday, int clockYear) {
    const std::string_view today = pinnedToday != nullptr ? pinnedToday : "";
    if (today.size() != 10 || today[4] != '-' || today[7] != '-') return clockYear;
    int year = 0;
    for (const char c : today.substr(0, 4)) {
        if (c < '0' || c > '9') return clockYear;
        year = (year * 10) + (c - '0');
    }
    return year;
}

CareInsurance CareOf(const StatutorySettings& settings) {
    return {.children = settings.children,
            .parent = settings.parent,
            .under23 = settings.under23,
            .saxony = settings.land != nullptr && settings.land->ownCareShare};
}

Coverage CoverageOf(const StatutorySettings& settings) {
    switch (settings.employment) {
        case Employment::Regular:
            return {.pension = settings.pensionInsured, .unemployment = settings.unemploymentInsured};
        case Employment::Trainee:
            return {.transitionRange = false, .traineeLowPay = true, .minijob = false};
        case Employment::WorkingStudent:
            return {.health = false, .unemployment = false};
        case Employment::CivilServant:
            return {.health = false,
                    .pension = false,
                    .unemployment = false,
                    .transitionRange = false,
                    .minijob = false,
                    .employerLevies = false};
    }
    return {};
}

}  // namespace quotello
