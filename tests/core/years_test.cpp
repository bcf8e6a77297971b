// SPDX-License-Identifier: GPL-3.0-or-later
// A year as data: its figures' file read to the digit and refused with its
// line where a figure is missing, misspelled, twice or out of range; the
// folders of years, the user's before the system's; a year added by a
// folder alone, answered with its own ceilings; and a folder that does not
// read refused while every other year serves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rowtag.h"
#include "statutory/statutory.h"
#include "statutory/yearcatalog.h"
#include "statutory/yearfigures.h"

namespace quotello {
namespace {

namespace fs = std::filesystem;

// Reads shipped year files, damages or copies them, and checks what the reader, the catalog and
// CalculateStatutory make of the result. The YearFigures tests edit 2026's figures in memory and
// hand the text straight to ReadYearFigures. The YearFolders tests build a temporary tree, links
// to the shipped years on the system's side and edited copies on the user's, and look at it
// through a YearCatalog. CalculateStatutory and YearProblem take no catalog, so those tests
// install one with UseYears first, and TearDown takes it out again.
const fs::path kSource = QUOTELLO_YEARS_SOURCE;

// A file that cannot be opened gives an empty string and no error; a wrong path shows up later, as
// a text that is not found.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
// The stream is a temporary, closed at the end of its statement, so a read right after it sees the
// whole file. An existing file is overwritten.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The line of the file where `text` begins.
int LineOf(const std::string& file, const std::string& text) {
    // Counts the line breaks before the match and adds one, so a match in the first line gives 1.
    // Text that is absent gives 0, which is no line's number.
    const std::size_t at = file.find(text);
    return at == std::string::npos
               ? 0
               : 1 + static_cast<int>(std::count(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Changes the first occurrence and leaves the rest; without a match the text comes back as it was.
// AddYear builds on both the "first" and the order of its calls.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(YearFigures, ReadToTheDigit) {
    const StatutoryYear y = ReadYearFigures(ReadText(kSource / "2026/figures.toml"), "figures.toml", 2026);
    EXPECT_EQ(y.year, 2026);
    EXPECT_EQ(y.healthCeiling, Decimal::Whole(69750));
    EXPECT_EQ(y.pensionCeiling, Decimal::Whole(101400));
    EXPECT_EQ(y.compulsoryHealthLimit, Decimal::Whole(77400));
    // The file gives rates in percent and the reader divides by 100: rate = 7.3 becomes 73 / 10^3
    // = 0.073. The average additional rate below is the exception and stays 2.9.
    EXPECT_EQ(y.healthRate, Decimal(73, 3));
    EXPECT_EQ(y.averageAdditionalRate, Decimal(29, 1));  // in percent, as the plan's KVZ
    EXPECT_EQ(y.careDiscountPerChild, Decimal(25, 4));
    EXPECT_EQ(y.insolvencyRate, Decimal(15, 4));
    EXPECT_EQ(y.transitionFactor, Decimal(6619, 4));  // not 0.66189999… as a double would
    EXPECT_EQ(y.minijobLimit, Decimal::Whole(603));
    EXPECT_EQ(y.traineeLowPayLimit, Decimal::Whole(325));
}

// One way to spoil the figures: `from` is replaced by `to` once, and the error must contain
// `says`. The tag names the test case.
struct BadFigures {
    const char* tag;
    const char* from;  // a line of 2026's file
    const char* to;
    const char* says;
    const char* at = nullptr;  // the text on the line named, where not `to`
};

class YearFiguresRefused : public testing::TestWithParam<BadFigures> {};

TEST_P(YearFiguresRefused, NameTheFileLineAndFigure) {
    const BadFigures& b = GetParam();
    const std::string good = ReadText(kSource / "2026/figures.toml");
    // Replaced does nothing without a match, so a row whose `from` has gone from the file would
    // test unspoiled figures. This stops such a row with its own message.
    ASSERT_NE(good.find(b.from), std::string::npos) << b.from;
    const std::string bad = Replaced(good, b.from, b.to);
    try {
        (void)ReadYearFigures(bad, "figures.toml", 2026);
        FAIL() << "read";
    } catch (const FiguresError& e) {
        const std::string what = e.what();
        // The line is looked up in the spoiled text, not the good one, because that is what the
        // reader counted in.
        const int line = LineOf(bad, b.at != nullptr ? b.at : b.to);
        // An edit that only deletes leaves no line to point at, so the message is then expected to
        // name the file alone.
        const std::string where =
            std::string(b.to).empty() ? "figures.toml: " : "figures.toml, Zeile " + std::to_string(line) + ": ";
        EXPECT_TRUE(what.starts_with(where)) << what;
        EXPECT_NE(what.find(b.says), std::string::npos) << what;
    }
}

// Two rows need `at`, since their `to` is first found on an earlier line than the one at fault:
// "twice" must name the second rate, and "empty" the ceiling with nothing after it. The row with
// German digits carries `from` on into the next line to pick out one of the two ceilings of 69750.
INSTANTIATE_TEST_SUITE_P(
    Figures, YearFiguresRefused,
    testing::Values(
        BadFigures{"missing", "rate = 9.3\n", "", "[pension] rate fehlt"},
        BadFigures{"misspelled", "compulsory_limit = 77400", "compulsory_limt = 77400",
                   "[health] compulsory_limt ist kein Wert, den Quotello kennt"},
        BadFigures{"twice", "rate = 1.3\n", "rate = 1.3\nrate = 2.6\n", "rate", "rate = 2.6"},
        BadFigures{"above_a_hundred_percent", "rate = 7.3", "rate = 150", "[health] rate = 150 ist mehr als 100 %"},
        BadFigures{"german_digits", "ceiling = 69750\n# Jahresarbeits", "ceiling = \"5.812,50\"\n# Jahresarbeits",
                   "[health] ceiling = \"5.812,50\" ist keine Zahl"},
        BadFigures{"empty", "ceiling = 101400", "ceiling = ", "", "ceiling = \n"},
        BadFigures{"zero_ceiling", "ceiling = 101400", "ceiling = 0", "[pension] ceiling = 0 ist kein Betrag über 0"},
        BadFigures{"a_factor_above_one", "transition_factor = 0.6619", "transition_factor = 1.5",
                   "[pay] transition_factor = 1.5 liegt nicht über 0 und bis 1"},
        BadFigures{"unknown_table", "[employer]", "[arbeitgeber]", "„arbeitgeber“ ist keine Tabelle"}),
    RowTag);

// A folder of years made in a test's own temporary folder.
class YearFolders : public testing::Test {
protected:
    // Process id and test name keep tests that run side by side out of each other's folders. The
    // user's folder is not made here; it appears with the first AddYear.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quotello-years-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(System());
        // These links lead into the source tree, so tests must write below User() and not here.
        // remove_all deletes the links themselves and does not follow them.
        fs::create_directory_symlink(kSource / "2026", System() / "2026");
        fs::create_directory_symlink(kSource / "2025", System() / "2025");
    }
    void TearDown() override {
        // Taken out before the folder goes, so that no later test calculates from a catalog whose
        // files are deleted.
        UseYears(nullptr);
        fs::remove_all(root_);
    }
    [[nodiscard]] fs::path System() const { return root_ / "system"; }
    [[nodiscard]] fs::path User() const { return root_ / "user"; }
    [[nodiscard]] YearPlaces Places() const { return {User().string(), {System().string()}}; }

    // 2026's folder as another year's, its plan renamed and its ceilings changed.
    void AddYear(int year, const std::string& healthCeiling, const std::string& pensionCeiling,
                 const std::string& careCeiling = {}) const {
        const std::string y = std::to_string(year);
        const std::string plan = "Lohnsteuer" + y;
        WriteText(User() / y / (plan + ".xml"),
                  Replaced(ReadText(kSource / "2026/Lohnsteuer2026.xml"), "Lohnsteuer2026", plan));
        std::string figures = ReadText(kSource / "2026/figures.toml");
        // [health] comes before [care]; the care's ceiling the health's unless given.
        const std::string health = "ceiling = " + healthCeiling;
        const std::string care = "ceiling = " + (careCeiling.empty() ? healthCeiling : careCeiling);
        // The first match is [health]'s ceiling; once it is changed, the same search finds
        // [care]'s. This holds only while healthCeiling is neither 69750, which would send the
        // care's value into [health], nor 101400, which would draw the pension's there.
        figures = Replaced(figures, "ceiling = 69750", health);
        figures = Replaced(figures, "ceiling = 69750", care);
        figures = Replaced(figures, "ceiling = 101400", "ceiling = " + pensionCeiling);
        WriteText(User() / y / "figures.toml", figures);
    }

    fs::path root_;
};

TEST_F(YearFolders, TheUsersYearStandsForTheSystemsAndAddsItsOwn) {
    AddYear(2026, "70000", "100000");
    AddYear(2027, "72000", "105000");
    const YearCatalog catalog(Places());
    // Three and not four: 2026 lies in both places and is listed once, as the user's.
    ASSERT_EQ(catalog.Folders().size(), 3U);
    EXPECT_EQ(catalog.Folders()[0].year, 2025);
    EXPECT_FALSE(catalog.Folders()[0].user);
    EXPECT_TRUE(catalog.Folders()[1].user);
    EXPECT_EQ(catalog.Figures(2026)->healthCeiling, Decimal::Whole(70000));
    EXPECT_EQ(catalog.Folder(2027)->folder, (User() / "2027").string());
    EXPECT_EQ(YearsListing(catalog), "2025\tStand 2025-09-17 13:05\tmitgeliefert\t" + (System() / "2025").string() +
                                         "\n" + "2026\tStand 2025-10-23 12:40\teigenes\t" + (User() / "2026").string() +
                                         "\n" + "2027\tStand 2025-10-23 12:40\teigenes\t" + (User() / "2027").string() +
                                         "\n");
}

TEST_F(YearFolders, AnAddedYearIsAnsweredWithItsOwnCeilings) {
    AddYear(2027, "72000", "105000", "70800");
    UseYears(std::make_shared<const YearCatalog>(Places()));
    StatutorySettings settings;
    settings.year = 2027;
    const auto answer = std::get<StatutoryAnswer>(CalculateStatutory(900000, settings));
    // 72.000 / 12 = 6.000 € at 7,3 % + 1,45 %; 105.000 / 12 = 8.750 € at
    // 9,3 %; the care's own 70.800 / 12 = 5.900 € at 1,8 % + 0,6 % childless.
    EXPECT_EQ(answer.deductions.health, 52500);
    EXPECT_EQ(answer.deductions.pension, 81375);
    EXPECT_EQ(answer.deductions.care, 14160);
    settings.year = 2026;
    // 69.750 / 12 = 5.812,50 € at 8,75 % is 508,59375 €, so 508,59 €. The added year has not
    // changed what 2026 answers.
    EXPECT_EQ(std::get<StatutoryAnswer>(CalculateStatutory(900000, settings)).deductions.health, 50859);
}

TEST_F(YearFolders, AFolderThatDoesNotReadIsRefusedWhileTheOthersServe) {
    AddYear(2027, "72000", "105000");
    AddYear(2028, "72000", "105000");
    // The argument is read in full before WriteText opens the same file and empties it.
    WriteText(User() / "2028/figures.toml",
              Replaced(ReadText(User() / "2028/figures.toml"), "rate = 7.3", "rate = 150"));
    AddYear(2029, "72000", "105000");
    fs::remove(User() / "2029/Lohnsteuer2029.xml");
    UseYears(std::make_shared<const YearCatalog>(Places()));
    StatutorySettings settings;
    settings.year = 2028;
    const auto refused = std::get<StatutoryError>(CalculateStatutory(400000, settings));
    EXPECT_EQ(refused.problem, StatutoryProblem::YearUnreadable);
    EXPECT_NE(refused.given.find("2028/figures.toml, Zeile "), std::string::npos) << refused.given;
    // value_or turns "no problem" into a text without the message, so the check fails plainly
    // instead of reading an empty optional.
    EXPECT_NE(YearProblem(2029).value_or("").find("Lohnsteuer2029.xml lässt sich nicht lesen"), std::string::npos);
    settings.year = 2027;
    EXPECT_TRUE(std::holds_alternative<StatutoryAnswer>(CalculateStatutory(400000, settings)));
    EXPECT_EQ(YearProblem(2027), std::nullopt);
}

TEST(YearPlaces, FromTheEnvironmentAsXdgSays) {
    const YearPlaces unset = YearPlacesFrom(nullptr, "/home/a", nullptr, "/usr/bin");
    EXPECT_EQ(unset.user, "/home/a/.local/share/quotello/years");
    // The folder beside the program's own comes first, /usr/bin giving /usr/share, then the two
    // defaults of XDG_DATA_DIRS. The duplicate this makes stays in the list.
    EXPECT_EQ(unset.system, (std::vector<std::string>{"/usr/share/quotello/years", "/usr/local/share/quotello/years",
                                                      "/usr/share/quotello/years"}));
    // Entries of XDG_DATA_DIRS must be absolute, so "relative" is dropped.
    const YearPlaces set = YearPlacesFrom("/data", "/home/a", "/opt/share:relative", "/build/bin");
    EXPECT_EQ(set.user, "/data/quotello/years");
    EXPECT_EQ(set.system, (std::vector<std::string>{"/build/share/quotello/years", "/opt/share/quotello/years"}));
    // A relative XDG_DATA_HOME is to be ignored.
    EXPECT_EQ(YearPlacesFrom("data", "/home/a", nullptr, "").user, "/home/a/.local/share/quotello/years");
}

}  // namespace
}  // namespace quotello
