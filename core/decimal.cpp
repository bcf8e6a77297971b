// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace quotello {

namespace {

void Overflowed() {
    throw std::overflow_error("a decimal too large for 128 bits");
}
Int128 Add(Int128 a, Int128 b) {
    Int128 r = 0;
    if (__builtin_add_overflow(a, b, &r)) Overflowed();
    return r;
}
Int128 Sub(Int128 a, Int128 b) {
    Int128 r = 0;
    if (__builtin_sub_overflow(a, b, &r)) Overflowed();
    return r;
}
bool FitsInt64(Int128 v);

Int128 Mul(Int128 a, Int128 b) {
    if (FitsInt64(a) && FitsInt64(b)) {
        // Most of the plan's products: two 64-bit factors, whose product,
        // below 2^126 in size, always fits, and needs one multiplication.
        return static_cast<Int128>(static_cast<std::int64_t>(a)) * static_cast<std::int64_t>(b);
    }
    Int128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) Overflowed();
    return r;
}

constexpr auto kPowersOfTen = [] {
    std::array<Int128, Decimal::kMaxScale + 1> powers{};
    Int128 power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// 10^0 to 10^18, in 64 bits.
std::int64_t PowerOfTen64(int exponent) {
    return static_cast<std::int64_t>(kPowersOfTen[static_cast<std::size_t>(exponent)]);
}

Int128 PowerOfTen(int exponent) {
    if (exponent < 0 || exponent > Decimal::kMaxScale) throw std::overflow_error("a decimal scale out of range");
    return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

int CheckedScale(int scale) {
    if (scale < 0 || scale > Decimal::kMaxScale) throw std::overflow_error("a decimal scale out of range");
    return scale;
}

// The unscaled values of a and b at the larger of their scales.
struct Aligned {
    Int128 a;
    Int128 b;
    int scale;
};
Aligned Align(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale(), b.scale());
    return {Mul(a.unscaled(), PowerOfTen(scale - a.scale())), Mul(b.unscaled(), PowerOfTen(scale - b.scale())), scale};
}

bool FitsInt64(Int128 v) {
    return static_cast<std::int64_t>(v >> 64) == (static_cast<std::int64_t>(v) >> 63);
}

}  // namespace

Int128 DivideRounded(Int128 numerator, Int128 denominator, Rounding rounding) {
    if (denominator == 0) throw std::domain_error("a division by zero");
    Int128 quotient = 0;
    Int128 remainder = 0;
    if (FitsInt64(numerator) && FitsInt64(denominator)) {
        // Most of the plan's divisions: much quicker in 64 bits.
        const auto n = static_cast<std::int64_t>(numerator);
        const auto d = static_cast<std::int64_t>(denominator);
        if (d == -1) return Sub(0, numerator);
        quotient = n / d;
        remainder = n % d;
    } else {
        if (denominator == -1) return Sub(0, numerator);
        quotient = numerator / denominator;  // towards zero
        remainder = numerator % denominator;
    }
    if (remainder == 0) return quotient;
    const bool negative = (numerator < 0) != (denominator < 0);
    const Int128 away = negative ? quotient - 1 : quotient + 1;
    switch (rounding) {
        case Rounding::Down:
            return quotient;
        case Rounding::Up:
            return away;
        case Rounding::HalfUp: {
            // |remainder| < |denominator| <= 2^127, so twice it compares safely
            // as |remainder| >= |denominator| - |remainder|.
            const Int128 r = remainder < 0 ? -remainder : remainder;
            const Int128 d = denominator < 0 ? -denominator : denominator;
            return r >= d - r ? away : quotient;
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
        if (c < '0' || c > '9') return std::nullopt;
        ++digits;
        if (__builtin_mul_overflow(unscaled, 10, &unscaled) ||
            __builtin_add_overflow(unscaled, negative ? -(c - '0') : c - '0', &unscaled)) {
            return std::nullopt;
        }
        if (point && ++scale > kMaxScale) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return Decimal(unscaled, scale);
}

std::optional<Decimal> Decimal::FromDigits(bool negative, std::string_view digits, std::int64_t point, int scale,
                                           Rounding rounding) {
    // The unscaled value has the digits down to the scale's place.
    constexpr std::int64_t kMaxDigits = 39;
    if (scale < 0 || scale > kMaxScale || point > kMaxDigits) return std::nullopt;
    const std::int64_t kept = point + scale;
    Int128 magnitude = 0;
    for (std::int64_t i = 0; i < kept; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int digit = at < digits.size() ? digits[at] - '0' : 0;
        if (__builtin_mul_overflow(magnitude, 10, &magnitude) || __builtin_add_overflow(magnitude, digit, &magnitude)) {
            return std::nullopt;
        }
    }
    // What is dropped: the digits from the kept place on, after as many
    // zeros as stand between the scale's place and the first digit.
    const std::string_view dropped = digits.substr(
        static_cast<std::size_t>(std::clamp<std::int64_t>(kept, 0, static_cast<std::int64_t>(digits.size()))));
    const bool anyDropped = dropped.find_first_not_of('0') != std::string_view::npos;
    bool up = false;
    switch (rounding) {
        case Rounding::Down:
            break;
        case Rounding::Up:
            up = anyDropped;
            break;
        case Rounding::HalfUp:
            up = kept >= 0 && !dropped.empty() && dropped.front() >= '5';
            break;
    }
    if (up && __builtin_add_overflow(magnitude, 1, &magnitude)) return std::nullopt;
    return Decimal(negative ? -magnitude : magnitude, scale);
}

Decimal Decimal::Sum(const Decimal& other, bool subtract) const {
    // Most sums of the plan: 64-bit values whose scales differ by at most
    // 18, which aligned stay below 2^63 x 10^18, and their sum below 2^127.
    const int shift = scale_ - other.scale_;
    if (FitsInt64(unscaled_) && FitsInt64(other.unscaled_) && shift <= 18 && shift >= -18) {
        // One 64-bit multiplication each, the power of ten being below 2^63.
        const auto a64 = static_cast<std::int64_t>(unscaled_);
        const auto b64 = static_cast<std::int64_t>(other.unscaled_);
        const Int128 a = shift >= 0 ? Int128(a64) : Int128(a64) * PowerOfTen64(-shift);
        const Int128 b = shift >= 0 ? Int128(b64) * PowerOfTen64(shift) : Int128(b64);
        return {subtract ? a - b : a + b, std::max(scale_, other.scale_)};
    }
    const Aligned x = Align(*this, other);
    return {subtract ? Sub(x.a, x.b) : Add(x.a, x.b), x.scale};
}

Decimal Decimal::Product(const Decimal& other) const {
    return {Mul(unscaled_, other.unscaled_), CheckedScale(scale_ + other.scale_)};
}

namespace {

// The exponent of a small power of ten, as the plan divides by them; -1 for
// any other number:  100 -> 2;  12 -> -1
int TenExponent(Int128 v) {
    switch (static_cast<std::int64_t>(FitsInt64(v) ? v : 0)) {
        case 1:
            return 0;
        case 10:
            return 1;
        case 100:
            return 2;
        case 1000:
            return 3;
        case 10000:
            return 4;
        case 100000:
            return 5;
        case 1000000:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

Decimal Decimal::Divided(const Decimal& divisor, int scale, Rounding rounding) const {
    // By 10^k, the digits stay and the point moves: a rounding to the scale.
    if (const int k = divisor.scale_ == 0 ? TenExponent(divisor.unscaled_) : -1; k >= 0 && scale_ + k <= kMaxScale) {
        CheckedScale(scale);
        return Decimal(unscaled_, scale_ + k).Scaled(scale, rounding);
    }
    // this / divisor at `scale`: (u1 * 10^-s1) / (u2 * 10^-s2) * 10^scale
    //   = u1 * 10^(scale - s1 + s2) / u2
    const int shift = CheckedScale(scale) - scale_ + divisor.scale_;
    Int128 numerator = unscaled_;
    Int128 denominator = divisor.unscaled_;
    if (shift >= 0) {
        numerator = Mul(numerator, PowerOfTen(shift));
    } else {
        denominator = Mul(denominator, PowerOfTen(-shift));
    }
    return {DivideRounded(numerator, denominator, rounding), scale};
}

Decimal Decimal::DividedExactly(const Decimal& divisor) const {
    if (divisor.unscaled_ == 0) throw std::domain_error("a division by zero");
    // By 10^k, the point moves k places, and as many of the trailing zeros
    // as it passes go: the fewest decimals at which the quotient ends.
    if (const int k = divisor.scale_ == 0 ? TenExponent(divisor.unscaled_) : -1;
        k >= 0 && FitsInt64(unscaled_) && scale_ + k <= kMaxScale) {
        auto n = static_cast<std::int64_t>(unscaled_);
        int scale = scale_ + k;
        while (scale > scale_ && n % 10 == 0) {
            n /= 10;
            --scale;
        }
        return {n, scale};
    }
    // The fewest decimals at which the quotient ends: each further decimal
    // multiplies the numerator by ten.
    for (int scale = std::max(scale_ - divisor.scale_, 0); scale <= kMaxScale; ++scale) {
        const int shift = scale - scale_ + divisor.scale_;
        Int128 numerator = unscaled_;
        Int128 denominator = divisor.unscaled_;
        if (shift >= 0) {
            Int128 widened = 0;
            if (__builtin_mul_overflow(numerator, PowerOfTen(shift), &widened)) break;
            numerator = widened;
        } else {
            denominator = Mul(denominator, PowerOfTen(-shift));
        }
        const bool narrow = FitsInt64(numerator) && FitsInt64(denominator) && denominator != -1;
        const bool ends = narrow ? static_cast<std::int64_t>(numerator) % static_cast<std::int64_t>(denominator) == 0
                                 : numerator % denominator == 0;
        if (ends) return {DivideRounded(numerator, denominator, Rounding::Down), scale};
    }
    throw std::domain_error("a quotient that does not end");
}

Decimal Decimal::Scaled(int scale, Rounding rounding) const {
    if (scale >= scale_) return {Mul(unscaled_, PowerOfTen(CheckedScale(scale) - scale_)), scale};
    const int drop = scale_ - scale;
    if (drop <= 18 && FitsInt64(unscaled_)) {
        // Most roundings of the plan, in 64 bits: twice a remainder below
        // 10^18 stays below 2^63.
        const auto n = static_cast<std::int64_t>(unscaled_);
        const auto d = static_cast<std::int64_t>(kPowersOfTen[static_cast<std::size_t>(drop)]);
        // The plan's usual drops by a constant divisor, which the compiler
        // turns into a multiplication.
        std::int64_t quotient = 0;
        switch (drop) {
            case 1:
                quotient = n / 10;
                break;
            case 2:
                quotient = n / 100;
                break;
            case 3:
                quotient = n / 1000;
                break;
            case 4:
                quotient = n / 10000;
                break;
            case 5:
                quotient = n / 100000;
                break;
            case 6:
                quotient = n / 1000000;
                break;
            default:
                quotient = n / d;
                break;
        }
        const std::int64_t remainder = n - (quotient * d);
        const std::int64_t away = n < 0 ? -1 : 1;
        if (remainder != 0 && (rounding == Rounding::Up ||
                               (rounding == Rounding::HalfUp && 2 * (remainder < 0 ? -remainder : remainder) >= d))) {
            quotient += away;
        }
        return {quotient, scale};
    }
    return {DivideRounded(unscaled_, PowerOfTen(drop), rounding), scale};
}

std::int64_t Decimal::WholeValue() const {
    if (scale_ == 0 && FitsInt64(unscaled_)) return static_cast<std::int64_t>(unscaled_);  // the plans' cents
    const Int128 whole = DivideRounded(unscaled_, PowerOfTen(scale_), Rounding::Down);
    if (!FitsInt64(whole)) throw std::overflow_error("a whole number too large for 64 bits");
    return static_cast<std::int64_t>(whole);
}

std::string Decimal::Text() const {
    // The magnitude as unsigned, so that the smallest value has one too.
    __extension__ using Unsigned = unsigned __int128;
    Unsigned magnitude =
        unscaled_ < 0 ? Unsigned(0) - static_cast<Unsigned>(unscaled_) : static_cast<Unsigned>(unscaled_);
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

std::strong_ordering Decimal::CompareAligned(const Decimal& other) const {
    // Most comparisons of the plan: 64-bit values whose scales differ by
    // at most 18, which aligned stay below 2^63 x 10^18 < 2^127.
    const int shift = scale_ - other.scale_;
    if (FitsInt64(unscaled_) && FitsInt64(other.unscaled_) && shift <= 18 && shift >= -18) {
        const auto a64 = static_cast<std::int64_t>(unscaled_);
        const auto b64 = static_cast<std::int64_t>(other.unscaled_);
        return shift >= 0 ? Int128(a64) <=> Int128(b64) * PowerOfTen64(shift)
                          : Int128(a64) * PowerOfTen64(-shift) <=> Int128(b64);
    }
    // Whole parts first, then the fractions at the larger scale: each is
    // below 10^37 in size, so no comparison can overflow, whatever the
    // scales (1E+30 against 1E-30).
    const Int128 wholeA = DivideRounded(unscaled_, PowerOfTen(scale_), Rounding::Down);
    const Int128 wholeB = DivideRounded(other.unscaled_, PowerOfTen(other.scale_), Rounding::Down);
    if (wholeA != wholeB) return wholeA <=> wholeB;
    const int scale = std::max(scale_, other.scale_);
    const Int128 fractionA = (unscaled_ - (wholeA * PowerOfTen(scale_))) * PowerOfTen(scale - scale_);
    const Int128 fractionB = (other.unscaled_ - (wholeB * PowerOfTen(other.scale_))) * PowerOfTen(scale - other.scale_);
    return fractionA <=> fractionB;
}

}  // namespace quotello
