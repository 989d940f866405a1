#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "form/calculation.h"
#include "form/controls.h"
#include "sections/multiple_divisor.h"

namespace numlark {
namespace {

// A section's rules read each field at the place of its role, so a unit
// names the role of every field it hands them, in any order.
TEST(SectionRoles, EachFieldStandsAtThePlaceOfItsRole) {
  EditControl first, second;
  LabelControl answer;
  using T = TwoNumbersField;
  const std::vector<Field*> expected{&first, &second, &answer};
  EXPECT_EQ(ByRole<T>({{T::first, &first}, {T::second, &second}, {T::answer, &answer}}), expected);
  EXPECT_EQ(ByRole<T>({{T::answer, &answer}, {T::first, &first}, {T::second, &second}}), expected);
}

TEST(SectionRoles, ARoleGivenTwiceOrLeftOutIsRefused) {
  EditControl first, second;
  using T = TwoNumbersField;
  EXPECT_THROW(ByRole<T>({{T::first, &first}, {T::first, &second}}), std::logic_error);
  EXPECT_THROW(ByRole<T>({{T::first, &first}, {T::answer, &second}}), std::logic_error);
}

}  // namespace
}  // namespace numlark
