#include "arithmetic/smallest_multiplier.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "arithmetic/extended.h"
#include "support/literal_multiplier_search.h"
#include "arithmetic/number_text.h"

namespace numlark::testing {
namespace {

constexpr double kTwoTo53 = 9007199254740992.0;

double Typed(const std::string& text) { return StoreDouble(ParseNumber(text, ".")); }

// A decimal text of at most eight characters, with a sign or an exponent
// now and then. Texts with many decimal places are rare, as the literal
// search needs about as many passes as the denominator is large.
std::string RandomDecimalText(std::mt19937_64& rng) {
  const auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + below(10));
    return text;
  };
  for (;;) {
    constexpr int kPlacesPerThousand[] = {70, 180, 290, 330, 110, 17, 3};
    int places = 0;
    for (int roll = below(1000); roll >= kPlacesPerThousand[places]; ++places) roll -= kPlacesPerThousand[places];

    const int exponent = below(4) == 0 ? below(6) - 3 : 0;
    const int after = places + exponent;  // digits after the separator
    if (after < 0) continue;
    const int before = below(4);

    std::string text = below(8) == 0 ? "-" : below(20) == 0 ? "+" : "";
    text += before == 0 && after > 0 && below(2) == 0 ? "" : before == 0 ? "0" : digits(before);
    if (after > 0) {
      text += '.';
      text += digits(after);
    }
    if (exponent != 0) {
      text += below(2) ? 'e' : 'E';
      text += std::to_string(exponent);
    }
    if (text.size() <= 8) return text;
  }
}

TEST(SmallestWholeMultiplierTest, AgreesWithTheLiteralSearchOnTypedDecimalTexts) {
  std::mt19937_64 rng(20240607);
  int checked = 0;
  int notInLowestTerms = 0;
  while (checked < 100000) {
    const std::string text = RandomDecimalText(rng);
    const double x = Typed(text);
    const auto literal = LiteralMultiplierSearch(x, 1000000);
    if (!literal) continue;
    ++checked;
    const auto fast = SmallestWholeMultiplier(x);
    ASSERT_TRUE(fast.has_value()) << text;
    ASSERT_EQ(*fast, *literal) << text;
    const auto numerator = static_cast<std::int64_t>(StoredProduct(*fast, x));
    if (std::gcd(numerator, static_cast<std::int64_t>(*fast)) > 1) ++notInLowestTerms;
  }
  // The texts must reach the cases where the product at the true denominator
  // misses a whole number and the search goes on to a multiple of it.
  EXPECT_GT(notInLowestTerms, 1000);
}

TEST(SmallestWholeMultiplierTest, AgreesWithTheLiteralSearchWithinAFewUlpsOfSimpleFractions) {
  // Numbers a few units in the last place away from N/q, in every binade of
  // the product up to 2^51.
  std::mt19937_64 rng(7);
  int agreed = 0;
  for (int sample = 0; sample < 1000; ++sample) {
    const auto q = std::uniform_int_distribution<int>(2, 1000)(rng);
    const auto N = rng() >> std::uniform_int_distribution<int>(13, 63)(rng);
    const double nearest = static_cast<double>(static_cast<Extended>(N) / q);
    for (int ulps = -2; ulps <= 2; ++ulps) {
      double x = nearest;
      for (int i = 0; i < std::abs(ulps); ++i) x = std::nextafter(x, ulps < 0 ? 0.0 : 1e300);
      const auto literal = LiteralMultiplierSearch(x, 20000);
      if (!literal) continue;
      ASSERT_EQ(SmallestWholeMultiplier(x), literal) << N << '/' << q << " moved " << ulps << " ulps";
      ++agreed;
    }
  }
  EXPECT_GT(agreed, 1500);
}

int Binade(std::int64_t n) { return static_cast<int>(std::bit_width(static_cast<std::uint64_t>(n))) - 1; }

TEST(SmallestWholeMultiplierTest, ProductsAtTheEdgeOfRoundingToAWholeNumber) {
  // x = X / 2^s with a 53-bit X, and m·X = N·2^s + offset: the exact product
  // m·x lies offset units of 2^-s from the whole number N. In the binade
  // [2^e, 2^(e+1)) of the product, half a unit in the last place of a double
  // is D = 2^(e+s-53) units and half a unit of an extended G = 2^(e+s-64).
  // Rounded to extended and then to a double, the product is whole exactly
  // when |offset| <= D + G; rounded once it would need |offset| <= D.
  // Multipliers above 2^12 leave room for offsets between the two.
  using Wide = __int128;
  std::mt19937_64 rng(11);
  const auto uniform = [&rng](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  int wholeAtTheEdge = 0;
  for (int sample = 0; sample < 400; ++sample) {
    const std::int64_t m = uniform(1 << 11, (1 << 13) - 1) * 2 + 1;
    const int ex = static_cast<int>(uniform(-2, 36));  // x lies in [2^ex, 2^(ex+1))
    const int s = 52 - ex;
    const auto N0 = static_cast<std::int64_t>(std::ldexp(m * (1.05 + 0.9 * uniform(0, 999) / 1000), ex));
    const int e = Binade(N0);
    const std::int64_t D = std::int64_t{1} << (e + s - 53), G = std::int64_t{1} << (e + s - 64);
    for (const std::int64_t offset : {D, D + 1, D + G, D + G + 1, -D, -D - 1, -D - G, -D - G - 1}) {
      std::int64_t N = N0;
      while ((((Wide{N} << s) + offset) % m + m) % m != 0) ++N;
      const Wide X = ((Wide{N} << s) + offset) / m;
      // x must have 53 bits, and the product stay in the binade the offsets
      // were sized for.
      if (X < (Wide{1} << 52) || X >= (Wide{1} << 53) || Binade(N) != e || std::has_single_bit(std::uint64_t(N)))
        continue;
      const double x = std::ldexp(static_cast<double>(X), -s);

      const bool whole = std::abs(offset) <= D + G;
      ASSERT_EQ(IsWhole(StoredProduct(m, x)), whole) << x << " × " << m << " = " << N << " + " << offset << "/2^" << s;
      const auto literal = LiteralMultiplierSearch(x, m);
      const auto fast = SmallestWholeMultiplier(x);
      if (literal) {
        ASSERT_EQ(fast, literal) << x;
        if (*literal == m && std::abs(offset) > D) ++wholeAtTheEdge;
      } else {
        ASSERT_TRUE(!fast || *fast > m) << x;
      }
    }
  }
  EXPECT_GT(wholeAtTheEdge, 500);
}

TEST(SmallestWholeMultiplierTest, HardDecimalTexts) {
  struct Case {
    const char* text;
    double multiplier;
    double product;
  } cases[] = {
      {"0.14", 250, 35},     // 5 × 50: at 50 the product misses 7 by its last bit
      {"16.31", 300, 4893},  // 3 × 100
      {"0.07", 500, 35},
      {"4.94", 250, 1235},
      {".1254136", 33750000, 4232709},
      {".5586971", 130000000, 72630623},
      {"1e-9", 1e9, 1},
      {"-1e-9", 1e9, -1},
      {"1e-12", 1e12, 1},
  };
  constexpr double kAffordablePasses = 2e8;
  for (const auto& c : cases) {
    const double x = Typed(c.text);
    EXPECT_EQ(SmallestWholeMultiplier(x), c.multiplier) << c.text;
    EXPECT_EQ(StoredProduct(c.multiplier, x), c.product) << c.text;
    if (c.multiplier <= kAffordablePasses) {
      EXPECT_EQ(LiteralMultiplierSearch(x, kAffordablePasses), c.multiplier) << c.text;
    }
  }
  // Rounded once to a double, the product of .1254136 and 33750000 is not whole.
  const double once = 33750000 * Typed(".1254136");
  EXPECT_NE(once, std::trunc(once));
}

TEST(SmallestWholeMultiplierTest, CountingStallsAt2To53) {
  // At 2^53 the next count, 2^53 + 1, is a tie that a double rounds back to
  // 2^53: the literal search tries no larger multiplier.
  EXPECT_EQ(StoreDouble(Add(kTwoTo53, 1)), kTwoTo53);
  struct Case {
    double x;
    std::optional<double> multiplier;
  } cases[] = {
      {0x1p-53, kTwoTo53},
      {-0x1p-53, kTwoTo53},
      {0x1p-54, std::nullopt},
      {std::nextafter(0x1p-53, 0.0), std::nullopt},
      // 3m / 2^54 first rounds to 1 at 3m = 2^54 - 1, half a unit below 1.
      {0x3p-54, 6004799503160661},
      {1e-300, std::nullopt},
      {1e-320, std::nullopt},
      {std::numeric_limits<double>::denorm_min(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SmallestWholeMultiplier(c.x), c.multiplier) << c.x;
    if (c.multiplier) {
      EXPECT_TRUE(IsWhole(StoredProduct(*c.multiplier, c.x))) << c.x;
    }
  }
}

TEST(SmallestWholeMultiplierTest, WholeNumbersAndZeroNeedNoMultiplier) {
  for (const double x : {0.0, -0.0, 1.0, -7.0, 12345678.0, 0x1p52, 0x1p52 + 1, 1e15, 1e300, -1e300})
    EXPECT_EQ(SmallestWholeMultiplier(x), 1.0) << x;
  EXPECT_EQ(SmallestWholeMultiplier(0x1p51 + 0.5), 2.0);
}

}  // namespace
}  // namespace numlark::testing
