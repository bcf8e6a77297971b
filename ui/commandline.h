// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version, and Qt's own options
// (-platform, -style, -display ...), which pass through to Qt.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quotello::ui {

// The outcome of reading the arguments: what to print, where, and with what
// status to end; or nothing, when the window is to open.
struct CommandLineOutcome {
    QString text;
    bool toStandardError = false;
    int status = 0;
};

//   {"quotello"}                      -> nothing: open the window
//   {"quotello", "-style", "Fusion"}  -> nothing: Qt's option, Qt's business
//   {"quotello", "--help"}            -> usage, status 0
//   {"quotello", "--version"}         -> "quotello 1.1.0", status 0
//   {"quotello", "--bogus"}           -> one line of error and the usage on
//                                        standard error, status 2
//   {"quotello", "file.txt"}          -> the same: it opens no files
std::optional<CommandLineOutcome> ReadCommandLine(const QStringList& arguments);

// Reads argv; prints and returns the status to end with, if the program is
// to end rather than open its window.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

}  // namespace quotello::ui
