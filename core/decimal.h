// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal numbers, for the wage tax plan and the contributions: a whole
// number of units of 10^-scale, added, subtracted and multiplied without loss,
// and rounded only where a caller says so, at the scale it names.
//
//   Decimal(91451, 2)                    -> 914.51
//   914.51 * 0.123456                    -> 112.90174656     (scale 8: 2 + 6)
//   12.345.Scaled(2, Rounding::Down)     -> 12.34            towards zero
//   12.341.Scaled(2, Rounding::Up)       -> 12.35            away from zero
//   12.345.Scaled(2, Rounding::HalfUp)   -> 12.35            5 to 9 rounds up
//   -7.Divided(2, 0, Rounding::Up)       -> -4               away from zero, either sign
//   7.Divided(-2, 0, Rounding::HalfUp)   -> -4
//   3.DividedExactly(8)                  -> 0.375
//   1.DividedExactly(3)                  -> throws std::domain_error: it never ends
//   1.5 == 1.50                          -> true             scales do not count
//
// The unscaled value has 128 bits (about 38 digits). A result that would not
// fit throws std::overflow_error instead of wrapping round: the calculations
// accept pays far below that, so it can only mean a fault.
#pragma once

#include <compare>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quotello {

__extension__ using Int128 = __int128;

enum class Rounding {
    Down,    // towards zero, as the plan's ROUND_DOWN
    Up,      // away from zero, as the plan's ROUND_UP
    HalfUp,  // half away from zero, as contributions are rounded
};

class Decimal {
public:
    // The largest scale a decimal takes: 10^kMaxScale still fits.
    static constexpr int kMaxScale = 37;

    constexpr Decimal() = default;
    // unscaled * 10^-scale:  Decimal(1230, 0) -> 1230;  Decimal(7, 2) -> 0.07
    constexpr Decimal(Int128 unscaled, int scale) : scale_(scale) {
        if (std::is_constant_evaluated()) {
            unscaled_ = unscaled;
        } else {
            Store(unscaled);
        }
    }

    // A whole number:  Whole(9756) -> 9756
    static constexpr Decimal Whole(std::int64_t value) { return {value, 0}; }

    // Reads plain decimal digits with a point:  "2.5" -> 2.5;  "-0.25" -> -0.25;
    // anything else ("", "1,5", "1e3", beyond 128 bits) -> nullopt.
    static std::optional<Decimal> Parse(std::string_view text);

    // The number whose digits D stand as 0.D x 10^point, as the number reader
    // takes a text apart, at `scale` decimals, rounded so where digits are
    // dropped; nullopt where it does not fit:
    //   (false, "25", 1, 2, Down)         -> 2.50
    //   (false, "4000005", 4, 2, HalfUp)  -> 4000.01
    //   (true, "1", -400, 2, Up)          -> -0.01
    //   (false, "1", 40, 0, Down)         -> nullopt       beyond 128 bits
    static std::optional<Decimal> FromDigits(bool negative, std::string_view digits, std::int64_t point, int scale,
                                             Rounding rounding);

    // Inline where both have one scale, or the product fits 64 bits, as most
    // of the plan's operations do; the rest aligns the scales out of line.
    Decimal operator+(const Decimal& other) const {
        Int128 sum = 0;
        if (scale_ == other.scale_ && !__builtin_add_overflow(unscaled_, other.unscaled_, &sum)) return {sum, scale_};
        return Sum(other, false);
    }
    Decimal operator-(const Decimal& other) const {
        Int128 difference = 0;
        if (scale_ == other.scale_ && !__builtin_sub_overflow(unscaled_, other.unscaled_, &difference)) {
            return {difference, scale_};
        }
        return Sum(other, true);
    }
    Decimal operator*(const Decimal& other) const {
        std::int64_t product = 0;
        if (Narrow(unscaled_) && Narrow(other.unscaled_) && scale_ + other.scale_ <= kMaxScale &&
            !__builtin_mul_overflow(static_cast<std::int64_t>(unscaled_), static_cast<std::int64_t>(other.unscaled_),
                                    &product)) {
            return {product, scale_ + other.scale_};
        }
        return Product(other);
    }

    // The quotient at the scale given, rounded so; the divisor is not zero.
    [[nodiscard]] Decimal Divided(const Decimal& divisor, int scale, Rounding rounding) const;
    // The quotient, exactly: it must end (a division by 2, 12 or 100, as
    // the plan writes them without a scale); one that never ends throws
    // std::domain_error.
    [[nodiscard]] Decimal DividedExactly(const Decimal& divisor) const;
    [[nodiscard]] Decimal DividedExactly(std::int64_t divisor) const { return DividedExactly(Whole(divisor)); }
    // The same number at another scale, rounded so where digits are dropped.
    [[nodiscard]] Decimal Scaled(int scale, Rounding rounding) const;

    // The whole part, towards zero (cents of the plan's outputs).
    [[nodiscard]] std::int64_t WholeValue() const;
    [[nodiscard]] int scale() const { return scale_; }
    [[nodiscard]] Int128 unscaled() const { return unscaled_; }

    // Plain digits with a point, as many decimals as its scale:  "1034.87".
    [[nodiscard]] std::string Text() const;

    // Never overflows, whatever the scales.
    std::strong_ordering operator<=>(const Decimal& other) const {
        if (scale_ == other.scale_) return unscaled_ <=> other.unscaled_;
        return CompareAligned(other);
    }
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    // Written in one store where the processor has one of 16 bytes: a value
    // read whole right after, as the next operation or a copy reads it,
    // then comes from the store at once, not after it has reached the cache.
    void Store(Int128 unscaled) {
#if defined(__SSE2__)
        const auto low = static_cast<long long>(unscaled);
        const auto high = static_cast<long long>(unscaled >> 64);
        _mm_store_si128(reinterpret_cast<__m128i*>(&unscaled_), _mm_set_epi64x(high, low));
#else
        unscaled_ = unscaled;
#endif
    }
    // Its high half is the low half's sign: read half by half, as each half
    // was written, which the processor forwards from the writes at once.
    static constexpr bool Narrow(const Int128& v) {
        return static_cast<std::int64_t>(v >> 64) == (static_cast<std::int64_t>(v) >> 63);
    }
    [[nodiscard]] Decimal Sum(const Decimal& other, bool subtract) const;
    [[nodiscard]] Decimal Product(const Decimal& other) const;
    [[nodiscard]] std::strong_ordering CompareAligned(const Decimal& other) const;

    Int128 unscaled_ = 0;
    int scale_ = 0;
};

// numerator / denominator rounded to a whole number; either may be negative,
// the denominator is not zero:
//   (7, 2, HalfUp) -> 4;  (-7, 2, Up) -> -4;  (7, -2, Down) -> -3
Int128 DivideRounded(Int128 numerator, Int128 denominator, Rounding rounding);

}  // namespace quotello
