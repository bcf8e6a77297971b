// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtlocaleformat.h"

namespace quotello::app {

NumberFormat FormatFromLocale(const QLocale& locale) {
    // Qt gives C a decimal point, so the check for an empty one below would not catch it.
    if (locale.language() == QLocale::C) return NumberFormat::German();
    NumberFormat format{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
    // Both separators are replaced together, never mixed; an empty group separator alone is kept.
    if (format.decimal.empty()) return NumberFormat::German();
    return format;
}

}  // namespace quotello::app
