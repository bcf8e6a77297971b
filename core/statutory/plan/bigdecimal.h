// SPDX-License-Identifier: GPL-3.0-or-later
// The wage tax plans' arithmetic in the plans' own words: the ministry writes
// its plan in Java, over java.math.BigDecimal, and the generated code keeps
// its expressions as they stand, over this class. Each method does what
// Java's does, exactly, on the core's Decimal:
//
//   Lit("0.07").add(Lit("1"))                    -> 1.07
//   Lit("1.07").multiply(Lit("12"))              -> 12.84
//   Lit("7").divide(Lit("2"))                    -> 3.5    exact, or std::domain_error
//   Lit("7").divide(Lit("2"), 0, ROUND_DOWN)     -> 3
//   Lit("-3.5").setScale(0, ROUND_UP)            -> -4     away from zero
//   Lit("3").compareTo(Lit("3.00"))              -> 0
//   valueOf(12)                                  -> 12
#pragma once

#include <cstdint>
#include <string_view>

#include "decimal.h"

namespace quotello::plan {

// Java's two roundings, as the plans name them.
inline constexpr Rounding ROUND_DOWN = Rounding::Down;  // NOLINT(readability-identifier-naming)
inline constexpr Rounding ROUND_UP = Rounding::Up;      // NOLINT(readability-identifier-naming)

class BigDecimal {
public:
    constexpr BigDecimal() = default;
    constexpr BigDecimal(const Decimal& value) : value_(value) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] BigDecimal add(const BigDecimal& b) const { return value_ + b.value_; }
    [[nodiscard]] BigDecimal subtract(const BigDecimal& b) const { return value_ - b.value_; }
    [[nodiscard]] BigDecimal multiply(const BigDecimal& b) const { return value_ * b.value_; }
    [[nodiscard]] BigDecimal divide(const BigDecimal& b) const { return value_.DividedExactly(b.value_); }
    [[nodiscard]] BigDecimal divide(const BigDecimal& b, int scale, Rounding rounding) const {
        return value_.Divided(b.value_, scale, rounding);
    }
    [[nodiscard]] BigDecimal setScale(int scale, Rounding rounding) const { return value_.Scaled(scale, rounding); }
    [[nodiscard]] int compareTo(const BigDecimal& b) const {
        const auto order = value_ <=> b.value_;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    [[nodiscard]] std::int64_t longValue() const { return value_.WholeValue(); }
    [[nodiscard]] int intValue() const { return static_cast<int>(value_.WholeValue()); }

    [[nodiscard]] constexpr const Decimal& value() const { return value_; }

private:
    Decimal value_;
};

// A number as the plan writes it, digit for digit, at compile time:
//   Lit("0.0025") -> 0.0025 (scale 4);  Lit("101400") -> 101400
consteval BigDecimal Lit(std::string_view digits) {
    Int128 unscaled = 0;
    int scale = 0;
    bool point = false;
    bool negative = false;
    for (const char c : digits) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            point = true;
        } else {
            unscaled = (unscaled * 10) + (c - '0');
            if (point) ++scale;
        }
    }
    return Decimal(negative ? -unscaled : unscaled, scale);
}

inline BigDecimal valueOf(std::int64_t value) {  // NOLINT(readability-identifier-naming)
    return Decimal::Whole(value);
}
inline BigDecimal valueOf(const BigDecimal& value) {  // NOLINT(readability-identifier-naming)
    return value;
}

}  // namespace quotello::plan
