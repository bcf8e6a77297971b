// SPDX-License-Identifier: GPL-3.0-or-later
// The number format of the user's locale, as the window's toolkit reads it,
// without the toolkit: from the environment and a table of every locale's
// separators that the build takes from Qt's own data (localetable.cpp), so
// that the command line and the window always agree.
#pragma once

#include <string_view>

#include "numbertext.h"

namespace quotello::app {

// The locale that numbers are written in: LC_ALL, else LC_NUMERIC, else
// LANG, else "C", as Qt takes it.
//   ("", "de_AT.UTF-8", "en_US.UTF-8") -> "de_AT.UTF-8"
std::string_view NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// The separators of a locale named as the environment names it:
//   "de_DE.UTF-8", "de_DE@euro", "de" -> "," and ".";  "en_US" -> "." and ","
//   "de_XX" -> German: a territory Qt does not know, the language's own
//   "C", "POSIX", "C.UTF-8", "xx_YY" -> German, as for a locale that says
//   nothing about numbers
NumberFormat FormatForLocaleName(std::string_view name);

// The format of this process's environment.
NumberFormat FormatFromEnvironment();

}  // namespace quotello::app
