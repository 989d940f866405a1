#pragma once

#include <cstdint>
#include <string>

namespace numlark {

// The two exact conversions between decimal and the extended format that
// the number texts need; the rest of their rules is extended arithmetic.

// A positive value significand × 2^exponent.
struct BinaryValue {
  std::uint64_t significand;
  int exponent;
};

// 10^n (n >= 0) rounded once to kExtendedDigits bits, to nearest with ties
// to even.
BinaryValue PowerOfTen(int n);

// The first `count` significant digits of significand × 2^exponent
// (significand not 0), rounded to nearest with ties to even as the C
// library's %.{count-1}e writes them, and how many digits of the value
// stand before the decimal point.
struct DecimalDigits {
  std::string digits;
  int pointPosition;
};
DecimalDigits RoundedDecimalDigits(BinaryValue value, int count);

}  // namespace numlark
