// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation for each line of standard input, as a table: a header row
// of the fields' names, then a row for each line that holds a value,
// tab-separated, each cell as a copy of the calculation writes it.
//
//   --nettopreis - --tabelle, "100\n\n2500\n" ->
//     "Kaufpreis\tMehrwertsteuersatz\tNettopreis\tMehrwertsteuer\n"
//     "100,00\t19\t84,03\t15,97\n"
//     "2500,00\t19\t2100,84\t399,16\n"           (the blank line 2 skipped)
//   a line that cannot be calculated gets no row: standard error says
//     "quotello: Zeile 3: „x“ ist kein gültiger Betrag ...", the table goes
//     on, and it ends with status 2
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "commandline.h"
#include "output.h"

namespace quotello::app {

// A calculator's header row, every field's name but a share's, and a
// result's share:  "Kaufpreis\tMehrwertsteuersatz\tNettopreis\tMehrwertsteuer\n";
// a statutory table's are its answer's columns (answerrows.h).
std::string TableHeader(const Calculator& calculator);

// Reads the lines of `in` to its end, writes the rows to `out`, and returns
// the status to end with: 0; 2 where a line could not be calculated; 1
// where the output could not be written (said on standard error).
int RunTable(const TableRequest& request, const NumberFormat& format, std::FILE* in, Output& out);

}  // namespace quotello::app
