// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation for each line of standard input, as a table: a header row
// of the fields' names, then a row for each line that holds a value,
// tab-separated, each cell as a copy of the calculation writes it.
//
//   --nettopreis - --tabelle, "100\n\n2500\n" ->
//     "Kaufpreis\tMehrwertsteuersatz\tNettopreis\tMehrwertsteuer\n"
//     "100\t19\t84,03\t15,97\n"
//     "2500\t19\t2100,84\t399,16\n"                 (the blank line 2 skipped)
//   a line that does not read: the rows before it written, then
//     "quotello: Zeile 3: „x“ ist kein gültiger Betrag ..." and status 2
#pragma once

#include <cstdio>
#include <string>

#include "commandline.h"
#include "output.h"

namespace quotello::app {

// The header row:  "Kaufpreis\tMehrwertsteuersatz\tNettopreis\tMehrwertsteuer\n";
// with `employer`, the employer rows' captions after the salary's fields.
std::string TableHeader(const Calculator& calculator, bool employer = false);

// Reads the lines of `in` to its end, writes the rows to `out`, and returns
// the status to end with: 0; 2 at a line that does not read; 1 where the
// output could not be written (said on standard error).
int RunTable(const TableRequest& request, const NumberFormat& format, std::FILE* in, Output& out);

}  // namespace quotello::app
