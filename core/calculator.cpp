// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include <utility>

namespace quotello {

std::size_t ShareOf(std::span<const Field> table, std::size_t field) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].shareOf == field) return i;
    }
    return kNoField;
}

std::string_view UnitWord(Unit unit) {
    return unit == Unit::Euro ? "Euro" : "%";
}

namespace {

// An amount of money written with at least two decimals, as a payslip and a
// spreadsheet's currency cells show it; the number stays what it was, so a
// third decimal, or an exponent, stays too.
//   "405,5" -> "405,50";  "2500" -> "2500,00";  "0,125" -> "0,125";  "1E+16" as it is
std::string MoneyText(std::string text, const NumberFormat& format) {
    if (text.find('E') != std::string::npos) return text;
    const std::size_t point = text.find(format.decimal);
    if (point == std::string::npos) return text + format.decimal + "00";
    const std::size_t decimals = text.size() - point - format.decimal.size();
    if (decimals < 2) text.append(2 - decimals, '0');
    return text;
}

}  // namespace

std::string InputValue(std::string_view text, const ReadResult& read, const NumberFormat& format, Unit unit) {
    if (read.ok()) {
        if (std::optional<std::string> written = NumberToText(read.value, format)) {
            return unit == Unit::Euro ? MoneyText(std::move(*written), format) : *written;
        }
    }
    return std::string(NumberPart(text, unit));
}

std::string InputValue(std::string_view text, const NumberFormat& format, Unit unit) {
    return InputValue(text, ReadInput(text, format, unit), format, unit);
}

Calculation Uncalculated(std::span<const Field> table, FieldTexts texts, const NumberFormat& format) {
    FieldTexts values = texts;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].role == FieldRole::Input) values[i] = InputValue(texts[i], format, table[i].unit);
    }
    return {std::move(texts), std::move(values), std::nullopt};
}

}  // namespace quotello
