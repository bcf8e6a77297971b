// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version, the calculations without
// a window (--nettopreis, --gehalt, each also as a table from standard
// input), and Qt's own options (-platform, -display ...), which pass through
// to the window. Standard C++ alone: a calculation loads nothing of the
// window's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculator.h"
#include "numbertext.h"
#include "statutory/salarystatutory.h"

namespace quotello::app {

// The outcome of reading the arguments: what to print, where, and with what
// status to end.
struct CommandLineOutcome {
    std::string text;  // UTF-8
    bool toStandardError = false;
    int status = 0;
    // What the answer assumes, said on standard error after it. The empty
    // initializer is GCC's wish: it warns of a member left out of a brace
    // initializer that has none.
    std::string note = {};  // NOLINT(readability-redundant-member-init)
};

// A table to calculate, one row for each line of standard input: the texts
// of the calculator with every other input set, and the field each line
// goes into; with the statutory deductions, the seven are worked out for
// each line's gross salary.
struct TableRequest {
    const Calculator* calculator = nullptr;
    FieldTexts texts;
    std::size_t lineField = 0;
    std::optional<StatutoryTexts> statutory;           // the settings, as given
    std::optional<StatutorySettings> settings;         // and as read, once
    bool employer = false;                             // the employer's columns too
    bool net = false;                                  // each line a wanted net, not a gross
    std::optional<std::int64_t> raise = std::nullopt;  // --mehr: what remains of it, in cents
};

// No calculation, no help: the window is to open.
struct OpenWindow {};

using Action = std::variant<OpenWindow, CommandLineOutcome, TableRequest>;

//   {"quotello"}                      -> OpenWindow
//   {"quotello", "-platform", "xcb"}  -> OpenWindow; Platform() "xcb"
//   {"quotello", "-style", "Fusion"}  -> "quotello: Unbekannte Option „-style“." ...
//   {"quotello", "--help"}            -> usage, status 0
//   {"quotello", "--version"}         -> "quotello 1.2.0", status 0
//   {"quotello", "--bogus"}           -> "quotello: Unbekannte Option „--bogus“.",
//                                        a line pointing to --help, on
//                                        standard error, status 2
//   {"quotello", "file.txt"}          -> the same: it opens no files
//   {"quotello", "--nettopreis", "--satz", "7"}
//                                     -> "„--nettopreis“ braucht einen Preis."
//   {"quotello", "--nettopreis", "-500"}  -> a negative price: a value
//
// A calculation is read and done as the window does it, in `format`, and
// printed as the rows that a copy of it holds (tab-separated):
//   {"quotello", "--nettopreis", "2500"}  -> "Kaufpreis:\t2500,00\tEuro\n
//                                             Mehrwertsteuer:\t19\t%\n
//                                             Nettopreis:\t2100,84\tEuro\n
//                                             Mehrwertsteuer:\t399,16\tEuro\n",
//                                            status 0
//   {"quotello", "--gehalt", "1000", "--abzug", "600"}
//                                         -> the 19 rows of the salary panel,
//                                            deductions left out being 0
//   {"quotello", "--nettopreis", "12.50"} -> the window's message for the
//                                            field, on standard error, status 2
//   {"quotello", "--nettopreis", "-", "--tabelle"}
//                                         -> a TableRequest for the prices
class CommandLine {
public:
    // Reads the arguments, as UTF-8, once; the first is the program's name.
    explicit CommandLine(const std::vector<std::string>& arguments);

    // What they ask for, calculated in `format`: an outcome to print, a
    // table to calculate from standard input, or the window.
    // `currentYear` is the statutory deductions' default year.
    [[nodiscard]] Action Read(const NumberFormat& format, int currentYear) const;

    // The platform chosen with -platform, for Qt; empty where none was.
    [[nodiscard]] std::string Platform() const { return request_ ? request_->platform : std::string(); }
    // The X display chosen with -display, which Qt opens instead of
    // DISPLAY's; empty where none was.
    [[nodiscard]] std::string Display() const { return request_ ? request_->display : std::string(); }

    // What the arguments ask for, as read.
    struct Request {
        bool help = false;
        bool version = false;
        bool years = false;                                      // --jahre
        std::map<std::string, std::vector<std::string>> values;  // by option name without dashes
        std::string platform;                                    // Qt's -platform
        std::string display;                                     // Qt's -display
    };

private:
    std::optional<Request> request_;  // nothing where the arguments are wrong:
    std::string error_;               // what is wrong with them
};

// A calculation in rows, as the command line prints it; or the message for
// its input error.
CommandLineOutcome Calculated(const Calculator& calculator, const FieldTexts& texts, const NumberFormat& format);

}  // namespace quotello::app
