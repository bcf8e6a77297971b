// SPDX-License-Identifier: GPL-3.0-or-later
// Where a year lives: a folder named by the year, holding the ministry's
// plan as published (Lohnsteuer<year>.xml) and the year's figures
// (figures.toml). Quotello's own years lie in a system folder
// (/usr/share/quotello/years, or the build tree's share/quotello/years);
// a user's own in $XDG_DATA_HOME/quotello/years, which stands for the
// system's where both have a year:
//   places {user "/home/a/.local/share/quotello/years", system {"/usr/share/quotello/years"}}
//     with 2025, 2026 in the system's and 2026, 2027 in the user's
//     -> 2025 (built in), 2026 (the user's), 2027 (the user's)
// Each year is read when it is first asked for: its figures when a help
// or a calculation needs them, its plan when a calculation does; a year
// whose folder does not read is refused then, with its reason, and every
// other year serves.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "statutory/wagetax.h"
#include "statutory/years.h"

namespace quotello {

struct YearPlaces {
    std::string user;                 // the user's folder of years; may be empty
    std::vector<std::string> system;  // Quotello's own, the first that has a year serving
};

// The places a program looks in, from its environment and its own place:
//   XDG_DATA_HOME unset, HOME /home/a, XDG_DATA_DIRS unset, program /usr/bin
//     -> user /home/a/.local/share/quotello/years,
//        system {/usr/share/quotello/years (beside the program),
//                /usr/local/share/quotello/years, /usr/share/quotello/years}
YearPlaces YearPlacesFrom(const char* dataHome, const char* home, const char* dataDirs,
                          const std::string& programFolder);

struct YearFolder {
    int year = 0;
    std::string folder;
    bool user = false;  // the user's own, not built in
};

class YearCatalog {
public:
    explicit YearCatalog(const YearPlaces& places);

    // The user's folder of years, where a year is added.
    [[nodiscard]] const std::string& UserPlace() const { return places_.user; }

    // Every year found, oldest first.
    [[nodiscard]] const std::vector<YearFolder>& Folders() const { return folders_; }
    [[nodiscard]] const YearFolder* Folder(int year) const;

    // The year's figures, its plan: nullptr where it has no folder or the
    // file does not read, and then Problem() says why.
    [[nodiscard]] const StatutoryYear* Figures(int year) const;
    [[nodiscard]] const YearPlan* Plan(int year) const;
    [[nodiscard]] std::optional<std::string> Problem(int year) const;

    // The plan's "Stand" without reading the plan as a whole; empty where none.
    [[nodiscard]] std::string Stand(int year) const;

private:
    struct Loaded {
        std::once_flag figuresRead;
        std::once_flag planRead;
        std::optional<StatutoryYear> figures;
        std::optional<YearPlan> plan;
        std::string problem;
    };
    [[nodiscard]] Loaded* Entry(int year) const;

    YearPlaces places_;
    std::vector<YearFolder> folders_;
    std::vector<std::unique_ptr<Loaded>> loaded_;  // by folder
};

// A year as the listing shows it: its folder, its plan's "Stand", whose it
// is, and why it does not serve, where it does not (which reads it whole).
struct YearEntry {
    int year = 0;
    std::string folder;
    std::string stand;
    bool user = false;
    std::optional<std::string> problem;
};
std::vector<YearEntry> ListYears(const YearCatalog& catalog);

// The listing as lines of text, one a year, its parts between tabs:
//   "2026\tStand 2025-10-23 12:40\tmitgeliefert\t/usr/share/quotello/years/2026\n"
//   a user's unreadable year
//     -> "2027\tStand …\teigenes, nicht lesbar: …/figures.toml, Zeile 3: …\t…/2027\n"
std::string YearsListing(const YearCatalog& catalog);

// The catalog the program's calculations read: the one given to UseYears,
// else one of the places the environment names (YearPlacesFrom with the
// running program's folder).
const YearCatalog& Years();
void UseYears(std::shared_ptr<const YearCatalog> catalog);

}  // namespace quotello
