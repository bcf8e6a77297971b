// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version, the calculations without
// a window (--nettopreis, --gehalt), and Qt's own options (-platform,
// -display ...), which pass through to Qt.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "numbertext.h"

namespace quotello::app {

// The outcome of reading the arguments: what to print, where, and with what
// status to end; or nothing, when the window is to open.
struct CommandLineOutcome {
    QString text;
    bool toStandardError = false;
    int status = 0;
};

//   {"quotello"}                      -> nothing: open the window
//   {"quotello", "-platform", "xcb"}  -> nothing; Platform() "xcb"
//   {"quotello", "-style", "Fusion"}  -> nothing: Qt's option, Qt's business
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
//   {"quotello", "--nettopreis", "2500"}  -> "Kaufpreis:\t2500\tEuro\n
//                                             Mehrwertsteuer:\t19\t%\n
//                                             Nettopreis:\t2100,84\tEuro\n
//                                             Mehrwertsteuer:\t399,16\tEuro\n",
//                                            status 0
//   {"quotello", "--gehalt", "1000", "--abzug", "600"}
//                                         -> the 19 rows of the salary panel,
//                                            deductions left out being 0
//   {"quotello", "--nettopreis", "12.50"} -> the window's message for the
//                                            field, on standard error, status 2
class CommandLine {
public:
    // Reads the arguments, once; the first is the program's name.
    explicit CommandLine(const QStringList& arguments);
    CommandLine(int argc, char* argv[]);

    // What they ask for, calculated in `format`; nothing if the window is to
    // open.
    [[nodiscard]] std::optional<CommandLineOutcome> Outcome(const NumberFormat& format) const;
    // The platform chosen with -platform, for Qt; empty where none was.
    [[nodiscard]] QString Platform() const { return request_ ? request_->platform : QString(); }
    // The X display chosen with -display, which Qt opens instead of
    // DISPLAY's; empty where none was.
    [[nodiscard]] QString Display() const { return request_ ? request_->display : QString(); }

    // What the arguments ask for, as read.
    struct Request {
        bool help = false;
        bool version = false;
        QMap<QString, QStringList> values;  // by option name without dashes
        QString platform;                   // Qt's -platform
        QString display;                    // Qt's -display
    };

private:
    std::optional<Request> request_;  // nothing where the arguments are wrong:
    QString error_;                   // what is wrong with them
};

// Writes the outcome and returns the status to end with. Output that cannot
// be written (a full disk, a closed pipe or descriptor) is said on standard
// error, and the status is 1.
int Print(const CommandLineOutcome& outcome);

}  // namespace quotello::app
