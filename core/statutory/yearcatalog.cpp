// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/yearcatalog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "statutory/yearfigures.h"

namespace quotello {

namespace fs = std::filesystem;

namespace {

// A year is a folder named by its number, holding this file and the year's plan. The catalog lists
// the folders when it is built but reads their files only when a year is asked for, the figures
// before the plan, and keeps either the result or the reason it failed. The free functions at the
// end ask one catalog shared by the whole process.
constexpr std::string_view kFiguresFile = "figures.toml";

std::string PlanFile(int year) {
    return "Lohnsteuer" + std::to_string(year) + ".xml";
}

// Exactly four digits, so std::stoi can neither throw nor overflow: "2026" -> 2026, while "26" and
// "2026a" give nothing.
std::optional<int> YearOfFolder(const std::string& name) {
    if (name.size() != 4 || !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(name);
}

// A file's text; throws with its reason where it does not read.
std::string ReadFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + " lässt sich nicht lesen: " + std::strerror(errno));
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw std::runtime_error(path.string() + " lässt sich nicht lesen");
    return text.str();
}

void AddFolders(const std::string& place, bool user, std::vector<YearFolder>& out) {
    std::error_code error;
    if (place.empty() || !fs::is_directory(place, error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(place, error)) {
        const std::optional<int> year = YearOfFolder(entry.path().filename().string());
        if (!year || !entry.is_directory(error)) continue;
        // The first folder found for a year wins. It is not replaced by a later one even if its
        // files turn out not to read.
        if (std::ranges::any_of(out, [&](const YearFolder& f) { return f.year == *year; })) continue;
        out.push_back({*year, entry.path().lexically_normal().string(), user});
    }
}

// Empty parts are dropped:  "/a::/b:" -> "/a", "/b"
std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (colon != 0) parts.emplace_back(list.substr(0, colon));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return parts;
}

}  // namespace

YearPlaces YearPlacesFrom(const char* dataHome, const char* home, const char* dataDirs,
                          const std::string& programFolder) {
    YearPlaces places;
    const auto years = [](const fs::path& data) { return (data / "quotello" / "years").lexically_normal().string(); };
    // XDG: a relative XDG_DATA_HOME is to be ignored.
    if (dataHome != nullptr && dataHome[0] == '/') {
        places.user = years(dataHome);
    } else if (home != nullptr && home[0] == '/') {
        places.user = years(fs::path(home) / ".local" / "share");
    }
    // Beside the program, ahead of the XDG folders, so its years win over theirs:  /opt/q/bin ->
    // /opt/q/share/quotello/years
    if (!programFolder.empty()) places.system.push_back(years(fs::path(programFolder) / ".." / "share"));
    const std::string_view dirs = dataDirs != nullptr && dataDirs[0] != '\0' ? dataDirs : "/usr/local/share:/usr/share";
    for (const std::string& dir : Split(dirs)) {
        if (!dir.empty() && dir.front() == '/') places.system.push_back(years(dir));
    }
    return places;
}

// The user's place is searched first, so that a user's year hides a system's of the same number.
// The entries of loaded_ are made only after the sort, one for each folder at the same index;
// Entry relies on that, so folders_ must not change afterwards.
YearCatalog::YearCatalog(const YearPlaces& places) : places_(places) {
    AddFolders(places.user, true, folders_);
    for (const std::string& place : places.system) AddFolders(place, false, folders_);
    std::ranges::sort(folders_, {}, &YearFolder::year);
    for (std::size_t i = 0; i < folders_.size(); ++i) loaded_.push_back(std::make_unique<Loaded>());
}

const YearFolder* YearCatalog::Folder(int year) const {
    const auto found = std::ranges::find(folders_, year, &YearFolder::year);
    return found == folders_.end() ? nullptr : &*found;
}

YearCatalog::Loaded* YearCatalog::Entry(int year) const {
    const YearFolder* folder = Folder(year);
    // The folder's distance from the start of folders_ is its index in loaded_.
    return folder == nullptr ? nullptr : loaded_[static_cast<std::size_t>(folder - folders_.data())].get();
}

const StatutoryYear* YearCatalog::Figures(int year) const {
    Loaded* entry = Entry(year);
    if (entry == nullptr) return nullptr;
    // Threads asking at once wait for a single read. The exception must be caught inside: one that
    // left call_once would not count as done, and the next call would read the file again. As it
    // is, a failure is final for this catalog.
    std::call_once(entry->figuresRead, [&] {
        const fs::path file = fs::path(Folder(year)->folder) / kFiguresFile;
        try {
            entry->figures = ReadYearFigures(ReadFile(file), file.string(), year);
        } catch (const std::exception& e) {
            entry->problem = e.what();
        }
    });
    return entry->figures ? &*entry->figures : nullptr;
}

const YearPlan* YearCatalog::Plan(int year) const {
    Loaded* entry = Entry(year);
    // The plan is tried only once the figures have read, so a plan here means the year is
    // complete. It also means that only one of the two reads can set the problem.
    if (entry == nullptr || Figures(year) == nullptr) return nullptr;
    std::call_once(entry->planRead, [&] {
        const fs::path file = fs::path(Folder(year)->folder) / PlanFile(year);
        try {
            YearPlan plan = ReadYearPlan(ReadFile(file), file.string());
            // Otherwise a folder 2026 holding the plan of 2025 would calculate with the wrong
            // year's rules.
            if (plan.plan.year() != year) {
                throw std::runtime_error(file.string() + ": der Plan ist der für " + std::to_string(plan.plan.year()));
            }
            entry->plan.emplace(std::move(plan));
        } catch (const std::exception& e) {
            entry->problem = e.what();
        }
    });
    return entry->plan ? &*entry->plan : nullptr;
}

// Asking for the problem reads the year if that has not happened yet. Nothing is returned for a
// year that reads and also for one without a folder, so the two cannot be told apart here.
std::optional<std::string> YearCatalog::Problem(int year) const {
    const Loaded* entry = Entry(year);
    if (entry == nullptr || Plan(year) != nullptr) return std::nullopt;
    return entry->problem;
}

std::string YearCatalog::Stand(int year) const {
    const YearFolder* folder = Folder(year);
    if (folder == nullptr) return {};
    try {
        const std::string text = ReadFile(fs::path(folder->folder) / PlanFile(year));
        const std::size_t at = text.find("Stand:");
        if (at == std::string::npos) return {};
        const std::size_t begin = text.find_first_not_of(' ', at + 6);
        const std::size_t end = text.find("-->", begin);
        // Without a closing "-->" the length is 0 and the result empty. If only spaces follow
        // "Stand:", begin is npos and substr throws, which the catch below turns into an empty
        // text too.
        std::string stand = text.substr(begin, end == std::string::npos ? 0 : end - begin);
        while (!stand.empty() && (stand.back() == ' ' || stand.back() == '\t')) stand.pop_back();
        return stand;
    } catch (const std::exception&) {
        return {};
    }
}

// Unlike a single lookup, this reads the figures of every listed year, and the plan wherever the
// figures read.
std::vector<YearEntry> ListYears(const YearCatalog& catalog) {
    std::vector<YearEntry> entries;
    for (const YearFolder& folder : catalog.Folders()) {
        // The plan read says its own "Stand"; only one that does not read
        // is searched for it as text.
        const YearPlan* plan = catalog.Plan(folder.year);
        entries.push_back({folder.year, folder.folder,
                           plan != nullptr ? plan->plan.stand() : catalog.Stand(folder.year), folder.user,
                           catalog.Problem(folder.year)});
    }
    return entries;
}

std::string YearsListing(const YearCatalog& catalog) {
    std::string text;
    for (const YearEntry& e : ListYears(catalog)) {
        text += std::to_string(e.year) + "\t" + (e.stand.empty() ? "ohne Stand" : "Stand " + e.stand) + "\t" +
                (e.user ? "eigenes" : "mitgeliefert") + (e.problem ? ", nicht lesbar: " + *e.problem : "") + "\t" +
                e.folder + "\n";
    }
    if (text.empty()) text = "Quotello findet kein Jahr der gesetzlichen Abzüge.\n";
    return text;
}

namespace {

// The lock and the catalog are statics inside functions, made on first use, so they are ready even
// for a call during another file's static initialisation.
std::mutex& CatalogLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<const YearCatalog>& Catalog() {
    static std::shared_ptr<const YearCatalog> catalog;
    return catalog;
}

// Empty where the link does not read; YearPlacesFrom then leaves the program's place out.
std::string ProgramFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

}  // namespace

// The environment is looked at only when no catalog is set. The lock covers the making and the
// lookup, not the use of the reference: after UseYears puts in another catalog, an earlier
// reference holds only as long as someone still shares the old one.
const YearCatalog& Years() {
    const std::scoped_lock lock(CatalogLock());
    std::shared_ptr<const YearCatalog>& catalog = Catalog();
    if (!catalog) {
        YearPlaces places = YearPlacesFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                           std::getenv("XDG_DATA_DIRS"), ProgramFolder());
        // One folder of built-in years instead of the system's, for tests
        // that must not see another year arrive.
        if (const char* only = std::getenv("QUOTELLO_SYSTEM_YEARS"); only != nullptr && only[0] == '/') {
            // Only the system's places are replaced; the user's place is still searched, and
            // first.
            places.system = {only};
        }
        catalog = std::make_shared<const YearCatalog>(places);
    }
    return *catalog;
}

// An empty pointer makes the next call of Years build a catalog from the environment again.
void UseYears(std::shared_ptr<const YearCatalog> catalog) {
    const std::scoped_lock lock(CatalogLock());
    Catalog() = std::move(catalog);
}

std::vector<StatutoryYear> StatutoryYears() {
    std::vector<StatutoryYear> years;
    for (const YearFolder& folder : Years().Folders()) {
        // A year whose figures read is included even if its plan does not.
        if (const StatutoryYear* figures = Years().Figures(folder.year)) years.push_back(*figures);
    }
    return years;
}

const StatutoryYear* FindStatutoryYear(int year) {
    return Years().Figures(year);
}

// A plan found here means that FindStatutoryYear finds the year's figures too; CalculateStatutory
// relies on this when it dereferences them unchecked.
const YearPlan* FindYearPlan(int year) {
    return Years().Plan(year);
}

std::optional<std::string> YearProblem(int year) {
    return Years().Problem(year);
}

}  // namespace quotello
