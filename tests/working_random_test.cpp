#include <gtest/gtest.h>

#include "tests/support/working_random.h"

namespace numlark::testing {
namespace {

// A bounded part of working_check_run: every section's working holds step
// by step and ends at the window's answer on seeded random inputs.
class RandomWorking : public ::testing::TestWithParam<WorkingSection> {};

TEST_P(RandomWorking, HoldsStepByStepAndEndsAtTheAnswer) {
  constexpr std::uint64_t kInputs = 2000;
  for (const std::string& fault : CheckRandomWorkings(GetParam(), kInputs, 1)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EverySection, RandomWorking, ::testing::ValuesIn(kWorkingSections),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(SectionName(info.param))) if (c != ' ') name += c;
                           return name;
                         });

}  // namespace
}  // namespace numlark::testing
