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

std::string InputValue(std::string_view text, const ReadResult& read, const NumberFormat& format, Unit unit) {
    if (read.ok()) {
        if (std::optional<std::string> written = NumberToText(read.value, format)) return *written;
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
