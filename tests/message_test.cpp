// The messages of the calculations and the form, kept as identifiers with
// their arguments.
#include <gtest/gtest.h>

#include <cstddef>
#include <span>

#include "form/message.h"

namespace numlark::testing {
namespace {

// Every identifier once, in the order of its enum, up to its last enumerator.
template <typename Id>
void ExpectEveryIdentifier(std::span<const Id> ids, Id last) {
  ASSERT_FALSE(ids.empty());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(ids[i]), i);
  EXPECT_EQ(ids.back(), last);
}

// The messages are listed by their identifiers alone, so the translations'
// test covers each of them.
TEST(Messages, EveryIdentifierIsListedOnceInItsOrder) {
  ExpectEveryIdentifier(AllCalculationMessageIds(), CalculationMessageId::Overflow);
  ExpectEveryIdentifier(AllReasonIds(), ReasonId::CalculationFailed);
}

TEST(UnexpectedFailure, SaysTheExceptionsOwnWordsAsTheyEndTheSentence) {
  struct Case {
    const char* what;
    const char* said;
  } cases[] = {
      {"std::bad_alloc", "The calculation could not be completed: std::bad_alloc."},
      {"ends in a full stop.", "The calculation could not be completed: ends in a full stop."},
      {"ends in a comma,", "The calculation could not be completed: ends in a comma,"},
      {"", "The calculation could not be completed: "},
  };
  for (const Case& c : cases) EXPECT_EQ(EnglishText(UnexpectedFailure::Saying(c.what)), c.said) << c.what;
}

}  // namespace
}  // namespace numlark::testing
