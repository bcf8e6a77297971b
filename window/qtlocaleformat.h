// SPDX-License-Identifier: GPL-3.0-or-later
// The number format of a locale as Qt has it: what the window writes in,
// and what the table of localeformat.cpp is made from.
#pragma once

#include <QLocale>

#include "numbertext.h"

namespace quotello::app {

// The locale's decimal and digit-group separators; German conventions where
// the locale is C/POSIX, which says nothing about them.
NumberFormat FormatFromLocale(const QLocale& locale);

}  // namespace quotello::app
