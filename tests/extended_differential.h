#pragma once

// The software extended type against the x87 unit, operation by operation,
// on seeded operands: random bit patterns over the whole range, the
// subnormals, 0, the infinities and NaN, the largest and smallest values,
// sums and products that fall exactly on a tie, operands that overflow or
// cancel, and values as the sections read them from short decimal texts.
// Used by the bounded test and by the long run (extended_differential_run).
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "arithmetic/hardware_extended.h"
#include "arithmetic/number_text_rules.h"
#include "arithmetic/number_theory.h"
#include "arithmetic/software_extended.h"
#include "support/error_of.h"

namespace numlark::testing {

enum class Operation { Add, Sub, Mul, Div, Compare, Convert, RoundToDouble, Parse, Format, RootBound };
inline constexpr Operation kOperations[] = {Operation::Add,     Operation::Sub,           Operation::Mul,
                                            Operation::Div,     Operation::Compare,       Operation::Convert,
                                            Operation::RoundToDouble, Operation::Parse,   Operation::Format,
                                            Operation::RootBound};

inline const char* NameOf(Operation operation) {
  constexpr const char* kNames[] = {"add",     "sub",             "mul",   "div",    "compare",
                                    "convert", "round to double", "parse", "format", "root bound"};
  return kNames[static_cast<int>(operation)];
}

// What one operation gave, as text: bits, errors and answers alike.
inline std::string Hex(ExtendedBits bits) {
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016llX", bits.signExponent, static_cast<unsigned long long>(bits.significand));
  return text;
}

// Two NaNs agree whatever their payload: no calculation goes on with one.
template <class X>
std::string Outcome(X x) {
  return IsNan(x) ? "NaN" : Hex(x.Bits());
}

inline std::string Outcome(double x) {
  if (std::isnan(x)) return "NaN";
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return std::to_string(bits);
}

class ExtendedDifferential {
 public:
  explicit ExtendedDifferential(std::uint64_t seed) : random_(seed) {}

  struct Result {
    std::uint64_t compared = 0;
    std::uint64_t mismatches = 0;
    std::string first;  // the first mismatch, described
  };

  Result Run(Operation operation, std::uint64_t count) {
    Result result;
    for (; result.compared < count; ++result.compared) {
      const auto [hardware, software, input] = Once(operation);
      if (hardware == software) continue;
      if (result.mismatches++ == 0) result.first = input + ": x87 " + hardware + ", software " + software;
    }
    return result;
  }

 private:
  struct Comparison {
    std::string hardware, software, input;
  };

  Comparison Once(Operation operation) {
    switch (operation) {
      case Operation::Add:
      case Operation::Sub:
      case Operation::Mul:
      case Operation::Div:
        return Arithmetic(operation);
      case Operation::Compare: {
        const auto [a, b] = Pair(Operation::Compare);
        return Compare(a, b);
      }
      case Operation::Convert:
        return Convert();
      case Operation::RoundToDouble: {
        const ExtendedBits x = Operand();
        return {Outcome(static_cast<double>(HardwareExtended::FromBits(x))),
                Outcome(static_cast<double>(SoftwareExtended::FromBits(x))), Hex(x)};
      }
      case Operation::Parse:
        return Parse();
      case Operation::Format:
        return Format();
      case Operation::RootBound:
        return RootBound();
    }
    std::abort();
  }

  template <class X>
  static std::string Apply(Operation operation, ExtendedBits a, ExtendedBits b) {
    const X x = X::FromBits(a), y = X::FromBits(b);
    switch (operation) {
      case Operation::Add: return Outcome(x + y);
      case Operation::Sub: return Outcome(x - y);
      case Operation::Mul: return Outcome(x * y);
      default: return Outcome(x / y);
    }
  }

  Comparison Arithmetic(Operation operation) {
    const auto [a, b] = Pair(operation);
    return {Apply<HardwareExtended>(operation, a, b), Apply<SoftwareExtended>(operation, a, b),
            Hex(a) + " " + NameOf(operation) + " " + Hex(b)};
  }

  template <class X>
  static std::string Ordering(ExtendedBits a, ExtendedBits b) {
    const X x = X::FromBits(a), y = X::FromBits(b);
    return std::string(x < y ? "<" : "") + (x == y ? "=" : "") + (x > y ? ">" : "") + (x <= y ? "l" : "") +
           (x >= y ? "g" : "") + (x != y ? "!" : "");
  }

  static Comparison Compare(ExtendedBits a, ExtendedBits b) {
    return {Ordering<HardwareExtended>(a, b), Ordering<SoftwareExtended>(a, b), Hex(a) + " vs " + Hex(b)};
  }

  // From double and the whole numbers in, truncation, rounding to whole and
  // scaling by powers of two, and the truncation to 64 bits out.
  template <class X>
  static std::string Conversions(double d, std::int64_t i, std::uint64_t u, ExtendedBits bits, int power) {
    const X x = X::FromBits(bits);
    std::string out = Outcome(X(d)) + Outcome(X(i)) + Outcome(X(u)) + Outcome(Trunc(x)) + Outcome(Rint(x)) +
                      Outcome(Ldexp(x, power)) + Outcome(Abs(x)) + Outcome(-x);
    const X whole = Trunc(x);
    if (whole >= -Ldexp(X(1), 63) && whole < Ldexp(X(1), 63)) out += std::to_string(static_cast<std::int64_t>(x));
    return out;
  }

  Comparison Convert() {
    const ExtendedBits x = Operand();
    double d;
    const std::uint64_t dbits = Below(4) == 0 ? random_() : std::bit_cast<std::uint64_t>(SectionValue());
    std::memcpy(&d, &dbits, sizeof d);
    const std::uint64_t u = random_() >> Below(64);
    const auto i = static_cast<std::int64_t>(random_() >> Below(64));
    const int power = static_cast<int>(Below(70000)) - 35000;
    const int shortPower = static_cast<int>(Below(200)) - 100;
    const int p = Below(2) == 0 ? power : shortPower;
    return {Conversions<HardwareExtended>(d, i, u, x, p), Conversions<SoftwareExtended>(d, i, u, x, p),
            Hex(x) + " " + std::to_string(dbits) + " " + std::to_string(i) + " " + std::to_string(u) + " " +
                std::to_string(p)};
  }

  template <class X>
  static std::string Read(const std::string& text) {
    std::string out;
    const auto error = ErrorOf([&] { out = Outcome(ReadNumber<X>(text, ".")); });
    return error ? *error : out;
  }

  // Texts of the accepted form and near it: digits, sign, separator and
  // exponent in every combination, long mantissas, exponents at the ends of
  // the range.
  std::string Text() {
    std::string text = Below(8) == 0 ? " " : "";
    const int sign = static_cast<int>(Below(4));
    if (sign == 1) text += '-';
    if (sign == 2) text += '+';
    const auto digits = [&](std::uint64_t most) {
      const std::uint64_t n = Below(most + 1);
      for (std::uint64_t i = 0; i < n; ++i) text += static_cast<char>('0' + Below(10));
    };
    const std::uint64_t length = Below(10) == 0 ? 60 : 20;
    digits(length);
    if (Below(2) == 0) {
      text += '.';
      digits(length);
    }
    if (Below(2) == 0) {
      text += Below(2) == 0 ? 'e' : 'E';
      if (Below(2) == 0) text += Below(2) == 0 ? '-' : '+';
      text += std::to_string(Below(3) == 0 ? Below(5000) : Below(30));
    }
    return text;
  }

  Comparison Parse() {
    const std::string text = Text();
    return {Read<HardwareExtended>(text), Read<SoftwareExtended>(text), "\"" + text + "\""};
  }

  // The general number format of either type, and the 18 correctly rounded
  // digits it starts from against the C library's.
  Comparison Format() {
    const ExtendedBits bits = Below(100) == 0 ? Operand() : Below(10) == 0 ? Tie() : Hardware(SectionValue()).Bits();
    const HardwareExtended x = HardwareExtended::FromBits(bits);
    std::string reference = WriteNumber(x, ".");
    std::string ours = WriteNumber(SoftwareExtended::FromBits(bits), ".");
    if (BiasedExponent(bits) != 0 && !IsNan(x) && !IsInf(x)) {
      long double value;
      std::memcpy(&value, &bits, 10);
      char text[64];
      std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
      reference += std::string(" ") + text;
      const DecimalDigits digits = RoundedDecimalDigits({bits.significand, UnitExponent(bits)}, 18);
      ours += " " + digits.digits.substr(0, 1) + "." + digits.digits.substr(1) + "e" + Exponent(digits.pointPosition - 1);
    }
    return {reference, ours, Hex(bits)};
  }

  // A whole number whose 19th and 20th digits are 5 and 0, or whose 19th is
  // its last and 5: halfway between two texts of 18 digits.
  ExtendedBits Tie() {
    const std::uint64_t digits = 100'000'000'000'000'000 + Below(800'000'000'000'000'000);
    const std::uint64_t n = Below(2) == 0 ? digits * 10 + 5 : (digits % 80'000'000'000'000'000 + 100'000'000'000'000'000) * 100 + 50;
    return HardwareExtended(n).Bits();
  }

  static std::string Exponent(int e) {
    char text[16];
    std::snprintf(text, sizeof text, "%+03d", e);
    return text;
  }

  // The defined bound, e to the half of ln n on the x87 unit, against the
  // exact one, for whole numbers below 2^53 and most often next to a half:
  // n = k² + k and k² + k + 1, on either side of (k + 1/2)².
  Comparison RootBound() {
    std::uint64_t n;
    if (Below(2) == 0) {
      const std::uint64_t k = Below(94906266);  // (k + 1)² + k + 1 stays below 2^53
      n = k * k + k + Below(2);
    } else {
      n = (random_() >> 11) >> Below(53);
    }
    if (n == 0) n = 1;
    const long double root = std::exp(std::log(static_cast<long double>(n)) / 2);
    const auto hardware = static_cast<std::int64_t>(static_cast<std::int32_t>(std::llrint(root))) + 1;
    return {std::to_string(hardware), std::to_string(TrialDivisionLimit(n)), std::to_string(n)};
  }

  static HardwareExtended Hardware(double d) { return HardwareExtended(d); }

  std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_); }

  // A value as the sections read one: the double of a decimal text of 1 to
  // 8 significant digits, often whole, at times with an exponent.
  double SectionValue() {
    std::string text = std::to_string((1 + Below(99999999)) >> (4 * Below(7)));
    if (Below(2) == 0) text.insert(Below(text.size() + 1), ".");
    if (Below(4) == 0) text += "e" + std::to_string(static_cast<int>(Below(40)) - 20);
    const double value = std::strtod(text.c_str(), nullptr);
    return Below(4) == 0 ? -value : value;
  }

  ExtendedBits Operand() {
    const auto sign = static_cast<std::uint16_t>(Below(2) << 15);
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    switch (Below(16)) {
      case 0:  // subnormal
        return {random_() >> (1 + Below(63)), sign};
      case 1: {  // a special or an end of the range
        constexpr ExtendedBits kEnds[] = {{0, 0},
                                          {kTop, 0x7FFF},                   // infinity
                                          {0xC000000000000000, 0x7FFF},     // NaN
                                          {~std::uint64_t{0}, 0x7FFE},      // the largest
                                          {kTop, 1},                        // the smallest normal
                                          {1, 0},                           // the smallest subnormal
                                          {kTop - 1, 0},                    // the largest subnormal
                                          {kTop, 0x3FFF}};                  // 1
        const ExtendedBits end = kEnds[Below(std::size(kEnds))];
        return {end.significand, static_cast<std::uint16_t>(end.signExponent | sign)};
      }
      case 2:
      case 3:  // near the ends of the exponent range, where results overflow or turn subnormal
        return {random_() | kTop, static_cast<std::uint16_t>(sign | (Below(2) == 0 ? 1 + Below(80) : 0x7FFE - Below(80)))};
      case 4:
      case 5:
      case 6:
      case 7:
        return Hardware(SectionValue()).Bits();
      case 8:  // a short significand, whose products and sums tie
        return {(random_() | kTop) & ~(~std::uint64_t{0} >> (1 + Below(40))),
                static_cast<std::uint16_t>(sign | (0x3FFF - 40 + Below(80)))};
      default:  // any finite value
        return {random_() | kTop, static_cast<std::uint16_t>(sign | (1 + Below(0x7FFE)))};
    }
  }

  // Two operands, often close in magnitude (cancellation, ties in the sum),
  // or a value and one from a few units to far below its last bit.
  std::pair<ExtendedBits, ExtendedBits> Pair(Operation operation) {
    const ExtendedBits a = Operand();
    const int biased = BiasedExponent(a);
    if (biased == 0 || biased == 0x7FFF || Below(3) != 0) return {a, Operand()};
    const auto sign = static_cast<std::uint16_t>(Below(2) << 15);
    if (operation == Operation::Mul || operation == Operation::Div) {
      // Significands of 30 to 34 bits: products of 64 to 68 bits, many a tie.
      const std::uint64_t b = ((random_() >> (30 + Below(5))) | 1) << Below(3);
      return {{(random_() >> (30 + Below(5)) | 1) << 30 | std::uint64_t{1} << 63, a.signExponent},
              {b << std::countl_zero(b), static_cast<std::uint16_t>(sign | (1 + Below(0x7FFE)))}};
    }
    // b = a's last bit scaled by 2^-d times a small odd number: ties at d = 1.
    const int d = static_cast<int>(Below(4) == 0 ? Below(140) : Below(4));
    const std::uint64_t odd = 1 + 2 * Below(8);
    const int exponent = biased - 63 - d;
    if (exponent < 1) return {a, Operand()};
    const int zeros = std::countl_zero(odd);
    // A few units away, of either sign: cancellation.
    if (Below(2) == 0)
      return {a, {a.significand ^ (random_() >> 58), static_cast<std::uint16_t>(a.signExponent ^ (Below(2) << 15))}};
    return {a, {odd << zeros, static_cast<std::uint16_t>(sign | (exponent + 63 - zeros))}};
  }

  std::mt19937_64 random_;
};

}  // namespace numlark::testing
