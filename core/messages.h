// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the user when an input cannot be calculated with,
// in plain German, as UTF-8: the window shows it in a box, the command line
// prints it. Numbers in it are written in the user's format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "inputtext.h"
#include "numbertext.h"
#include "problem.h"

namespace quotello {

// A text quoted the German way:  "Kaufpreis" -> "„Kaufpreis“".
std::string Quoted(std::string_view text);

// What the user typed, quoted as plain text: without the white space
// around it, at most 40 characters (a character being a letter with the
// marks that belong to it, never half of one), line breaks and tabs shown
// as blanks, and control characters, directional ones included, as U+FFFD.
//   "12\n50" -> "„12 50“";  "\u202E12" -> "„\uFFFD12“";  50 x "x" -> "„xxx…x…“"
std::string TypedExcerpt(std::string_view text);

// A message naming the field, what is wrong with its text and, for a text
// that is not a number, what a valid entry looks like in the format:
//   "Kaufpreis", Euro, "12.50", NotANumber ->
//   "„12.50“ ist kein gültiger Betrag im Feld „Kaufpreis“.\n\nBitte geben Sie ..."
std::string InputErrorMessage(std::string_view fieldName, Unit unit, std::string_view text, Problem problem,
                              const NumberFormat& format);

// What an input field says when an edit would make its text longer than it
// holds, its counts grouped as the fields group numbers:
//   "Kaufpreis", 5242880, 1000, German ->
//   "Der Text für das Feld „Kaufpreis“ wäre 5.242.880 Zeichen lang: zu lang
//    für eine Zahl. Das Feld nimmt höchstens 1.000 Zeichen auf und behält,
//    was es hatte."
std::string TooLongMessage(std::string_view fieldName, std::size_t length, std::size_t maxLength,
                           const NumberFormat& format);

}  // namespace quotello
