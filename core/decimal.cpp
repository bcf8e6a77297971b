// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal.h"

#include <algorithm>

namespace quotello {

namespace {

Int128 PowerOfTen(int exponent) {
    Int128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The unscaled values of a and b at the larger of their scales.
struct Aligned {
    Int128 a;
    Int128 b;
    int scale;
};
Aligned Align(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale(), b.scale());
    return {a.unscaled() * PowerOfTen(scale - a.scale()), b.unscaled() * PowerOfTen(scale - b.scale()), scale};
}

}  // namespace

Int128 DivideRounded(Int128 numerator, Int128 denominator, Rounding rounding) {
    const Int128 quotient = numerator / denominator;  // towards zero
    const Int128 remainder = numerator % denominator;
    if (remainder == 0) return quotient;
    const Int128 away = numerator < 0 ? quotient - 1 : quotient + 1;
    switch (rounding) {
        case Rounding::Down:
            return quotient;
        case Rounding::Up:
            return away;
        case Rounding::HalfUp: {
            const Int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
            return twice >= denominator ? away : quotient;
        }
    }
    return quotient;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Int128 unscaled = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 30) return std::nullopt;
        unscaled = (unscaled * 10) + (c - '0');
        if (point) ++scale;
    }
    if (digits == 0) return std::nullopt;
    return Decimal(negative ? -unscaled : unscaled, scale);
}

Decimal Decimal::operator+(const Decimal& other) const {
    const Aligned x = Align(*this, other);
    return {x.a + x.b, x.scale};
}

Decimal Decimal::operator-(const Decimal& other) const {
    const Aligned x = Align(*this, other);
    return {x.a - x.b, x.scale};
}

Decimal Decimal::operator*(const Decimal& other) const {
    return {unscaled_ * other.unscaled_, scale_ + other.scale_};
}

Decimal Decimal::Divided(const Decimal& divisor, int scale, Rounding rounding) const {
    // this / divisor at `scale`: (u1 * 10^-s1) / (u2 * 10^-s2) * 10^scale
    //   = u1 * 10^(scale - s1 + s2) / u2
    const int shift = scale - scale_ + divisor.scale_;
    Int128 numerator = unscaled_;
    Int128 denominator = divisor.unscaled_;
    if (shift >= 0) {
        numerator *= PowerOfTen(shift);
    } else {
        denominator *= PowerOfTen(-shift);
    }
    return {DivideRounded(numerator, denominator, rounding), scale};
}

Decimal Decimal::DividedExactly(std::int64_t divisor) const {
    for (int extra = 0; extra <= 18; ++extra) {
        const Int128 numerator = unscaled_ * PowerOfTen(extra);
        if (numerator % divisor == 0) return {numerator / divisor, scale_ + extra};
    }
    return Divided(Whole(divisor), scale_ + 18, Rounding::Down);
}

Decimal Decimal::Scaled(int scale, Rounding rounding) const {
    if (scale >= scale_) return {unscaled_ * PowerOfTen(scale - scale_), scale};
    return {DivideRounded(unscaled_, PowerOfTen(scale_ - scale), rounding), scale};
}

std::string Decimal::Text() const {
    Int128 magnitude = unscaled_ < 0 ? -unscaled_ : unscaled_;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale_ > 0) {
        const auto width = static_cast<std::size_t>(scale_) + 1;
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    }
    return unscaled_ < 0 ? "-" + digits : digits;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    const Aligned x = Align(*this, other);
    return x.a <=> x.b;
}

}  // namespace quotello
