#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "arithmetic/number_text_rules.h"
#include "extended_differential.h"

namespace numlark::testing {
namespace {

// A bounded part of the long run: 1.45 million operations in all.
TEST(ExtendedDifferential, TheSoftwareTypeComputesWhatTheX87UnitComputes) {
  struct Case {
    Operation operation;
    std::uint64_t count;
  } cases[] = {{Operation::Add, 200'000},     {Operation::Sub, 200'000},           {Operation::Mul, 200'000},
               {Operation::Div, 200'000},     {Operation::Compare, 100'000},       {Operation::Convert, 100'000},
               {Operation::RoundToDouble, 100'000}, {Operation::Parse, 100'000},   {Operation::Format, 100'000},
               {Operation::RootBound, 150'000}};
  for (const Case& c : cases) {
    ExtendedDifferential differential(static_cast<std::uint64_t>(c.operation) + 1);
    const auto result = differential.Run(c.operation, c.count);
    EXPECT_EQ(result.mismatches, 0u) << NameOf(c.operation) << ", first: " << result.first;
    EXPECT_EQ(result.compared, c.count);
  }
}

// Every power of ten the number texts scale by, against the C library's
// correctly rounded reading of "1e<n>".
TEST(ExtendedDifferential, PowersOfTenAreTheCorrectlyRoundedOnes) {
  for (int n = 0; n <= 4932; ++n) {
    const std::string text = "1e" + std::to_string(n);
    const long double expected = std::strtold(text.c_str(), nullptr);
    ExtendedBits bits;
    std::memcpy(&bits.significand, &expected, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&expected) + 8, sizeof bits.signExponent);
    ASSERT_EQ(Hex(PowerOfTenAs<SoftwareExtended>(n).Bits()), Hex(bits)) << n;
  }
}

}  // namespace
}  // namespace numlark::testing
