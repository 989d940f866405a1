#include "arithmetic/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "arithmetic/extended_bits.h"
#include "arithmetic/modular_window.h"

namespace numlark {

// Both conversions need whole numbers of up to about 17 000 bits (a
// significand times up to 5^4953, or shifted up by 16 320), but only three
// operations on them: times a small number, divided by a small number, and
// reading bits. A few lines of schoolbook arithmetic do that exactly on
// every processor. A library was weighed and left: the C library's strtold
// and printf are the x87 format's only where long double is that format;
// Boost.Multiprecision's cpp_bin_float has no subnormals and no promise of
// the ties-to-even digits that %.17Le writes, and neither Debian's ARM cross
// compiler nor emscripten finds Boost's headers. The differential test
// holds both conversions against the C library on x86-64.
namespace {

class Natural {
 public:
  explicit Natural(Wide value) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Divides in place; returns the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      const std::uint64_t part = (remainder << 32) | *limb;
      *limb = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<std::uint32_t>(remainder);
  }

  void ShiftLeft(int bits) {
    Natural shifted(0);
    shifted.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
    std::uint64_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
      carry |= std::uint64_t{limb} << (bits % 32);
      shifted.limbs_.push_back(static_cast<std::uint32_t>(carry));
      carry >>= 32;
    }
    if (carry != 0) shifted.limbs_.push_back(static_cast<std::uint32_t>(carry));
    *this = std::move(shifted);
  }

  int Width() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
  }

  // The bits from `from` up, as many as a Wide holds.
  Wide BitsFrom(int from) const {
    Wide bits = 0;
    for (int i = std::min(Width(), from + 128) - 1; i >= from; --i) bits = (bits << 1) | Bit(i);
    return bits;
  }

  bool AnyBitBelow(int end) const {
    for (int i = 0; i < end / 32 && i < static_cast<int>(limbs_.size()); ++i)
      if (limbs_[static_cast<std::size_t>(i)] != 0) return true;
    for (int i = end / 32 * 32; i < end; ++i)
      if (Bit(i) != 0) return true;
    return false;
  }

  void MultiplyByPowerOfFive(int n) {
    constexpr std::uint32_t kFiveTo13 = 1220703125;
    for (; n >= 13; n -= 13) Multiply(kFiveTo13);
    for (; n > 0; --n) Multiply(5);
  }

  // Divides by 10^n; returns whether anything was left over.
  bool DivideByPowerOfTen(int n) {
    bool remainder = false;
    for (; n >= 9; n -= 9) remainder |= Divide(1000000000) != 0;
    for (; n > 0; --n) remainder |= Divide(10) != 0;
    return remainder;
  }

 private:
  unsigned Bit(int i) const {
    const auto limb = static_cast<std::size_t>(i / 32);
    return limb < limbs_.size() ? (limbs_[limb] >> (i % 32)) & 1 : 0;
  }

  std::vector<std::uint32_t> limbs_;
};

int DigitCount(Wide n) {
  int count = 0;
  for (; n != 0; n /= 10) ++count;
  return count;
}

Wide PowerOfTenWide(int n) {
  Wide power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// Whether kept, with `rest` and `sticky` beyond it at half = exactly one
// half of a unit of kept, rounds up: to nearest, ties to even.
bool RoundsUp(Wide kept, Wide rest, Wide half, bool sticky) {
  return rest > half || (rest == half && (sticky || (kept & 1) != 0));
}

}  // namespace

BinaryValue PowerOfTen(int n) {
  // 10^n = 5^n × 2^n: only 5^n needs rounding.
  Natural power(1);
  power.MultiplyByPowerOfFive(n);
  const int width = power.Width();
  if (width <= kExtendedDigits)
    return {static_cast<std::uint64_t>(power.BitsFrom(0) << (kExtendedDigits - width)), n + width - kExtendedDigits};
  const int cut = width - kExtendedDigits;
  const Wide kept = power.BitsFrom(cut);
  const Wide below = cut >= 2 ? power.BitsFrom(cut - 2) & 3 : (power.BitsFrom(0) << (2 - cut)) & 3;
  const bool sticky = cut > 2 && power.AnyBitBelow(cut - 2);
  if (!RoundsUp(kept, below, 2, sticky)) return {static_cast<std::uint64_t>(kept), n + cut};
  const Wide up = kept + 1;
  if (up >> kExtendedDigits != 0) return {static_cast<std::uint64_t>(up >> 1), n + cut + 1};
  return {static_cast<std::uint64_t>(up), n + cut};
}

DecimalDigits RoundedDecimalDigits(BinaryValue value, int count) {
  // The value lies in [2^top, 2^(top+1)); the estimate of its decimal
  // exponent from top is off by at most one. Scaling by 10^scale then
  // leaves between count + 1 and count + 4 whole digits, which fit a Wide,
  // with `sticky` for any fraction below them.
  const int top = value.exponent + std::bit_width(value.significand) - 1;
  const int estimate = static_cast<int>(std::floor(top * 0.30102999566398120));
  const int scale = count + 2 - estimate;
  Natural scaled(value.significand);
  Wide whole = 0;
  bool sticky = false;
  if (scale >= 0) {
    // value × 10^scale = significand × 5^scale × 2^(exponent + scale)
    scaled.MultiplyByPowerOfFive(scale);
    const int shift = value.exponent + scale;
    if (shift >= 0) {
      scaled.ShiftLeft(shift);
      whole = scaled.BitsFrom(0);
    } else {
      whole = scaled.BitsFrom(-shift);
      sticky = scaled.AnyBitBelow(-shift);
    }
  } else {
    // A whole value of at least 10^(count + 1): drop its last digits.
    scaled.ShiftLeft(value.exponent);
    sticky = scaled.DivideByPowerOfTen(-scale);
    whole = scaled.BitsFrom(0);
  }

  const int extra = DigitCount(whole) - count;
  const Wide unit = PowerOfTenWide(extra);
  Wide kept = whole / unit;
  if (RoundsUp(kept, whole % unit, unit / 2, sticky)) ++kept;
  int pointPosition = DigitCount(whole) - scale;
  if (DigitCount(kept) > count) {
    kept /= 10;
    ++pointPosition;
  }
  std::string digits(static_cast<std::size_t>(count), '0');
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, kept /= 10)
    *digit = static_cast<char>('0' + static_cast<int>(kept % 10));
  return {digits, pointPosition};
}

}  // namespace numlark
