#include <gtest/gtest.h>

#include "lowest_terms_property.h"

namespace numlark::testing {
namespace {

// A bounded part of the long run (lowest_terms_run).
TEST(LowestTerms, RandomWholeRowsAreAnsweredInLowestTermsWithAPositiveDenominator) {
  EXPECT_EQ(FirstWrongLowestTerms(20000, 1), "");
}

}  // namespace
}  // namespace numlark::testing
