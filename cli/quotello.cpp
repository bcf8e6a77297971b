// SPDX-License-Identifier: GPL-3.0-or-later
// Quotello: a small calculator for percentage shares.
//
// The command a user runs. A calculation, --help, --version and every
// mistake of usage are answered here, with standard C++ alone, as fast as a
// program starts; for the window it hands over to the window's own program,
// which loads the toolkit, with the same arguments.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "commandline.h"
#include "localeformat.h"
#include "output.h"
#include "statutory/settings.h"
#include "table.h"

namespace {

// The year the clock is in, for the statutory deductions' default.
int ClockYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// The window's program: where the package installs it beside this one, or,
// in a build tree, in the same folder. Found from this program's own place,
// never from the environment.
std::string WindowProgram() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    const std::string path(self, static_cast<std::size_t>(length));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const std::string& candidate : {folder + QUOTELLO_WINDOW_FROM_BINDIR, folder + "quotello-window"}) {
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return folder + QUOTELLO_WINDOW_FROM_BINDIR;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace quotello::app;
    const CommandLine commandLine(std::vector<std::string>(argv, argv + argc));
    const quotello::NumberFormat format = FormatFromEnvironment();
    const Action action =
        commandLine.Read(format, quotello::CurrentYear(std::getenv(quotello::kPinnedTodayVariable), ClockYear()));
    if (const auto* outcome = std::get_if<CommandLineOutcome>(&action)) return Print(*outcome);
    if (const auto* table = std::get_if<TableRequest>(&action)) {
        Output out(STDOUT_FILENO);
        return RunTable(*table, format, stdin, out);
    }
    const std::string window = WindowProgram();
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "quotello: Das Fenster kann nicht geöffnet werden: „%s“ lässt sich nicht starten.\n",
                 window.c_str());
    return 1;
}
