// The messages of the calculations and the form, kept as identifiers with
// their arguments.
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "arithmetic/sentence.h"
#include "form/message.h"
#include "sections/worded_answer.h"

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
  ExpectEveryIdentifier(AllWordedAnswerIds(), WordedAnswerId::EveryWholeNumber);
}

// The C catalogue is the source text: the worded answers keep the design's
// words.
TEST(WordedAnswers, AreTheDesignsWords) {
  EXPECT_STREQ(SourceText(WordedAnswerId::DivisionRefused), "nee jy mag nie");
  EXPECT_STREQ(SourceText(WordedAnswerId::AnyNumberButZero), "enigiets behalwe 0");
}

TEST(FillTemplate, PutsEachArgumentInItsPlaceInOnePass) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* filled;
  } cases[] = {
      {"'%1' is not a number.", {"x1"}, "'x1' is not a number."},
      {"%2, %1", {"a", "b"}, "b, a"},                    // a translator's order
      {"'%1' %1", {"%1%2"}, "'%1%2' %1%2"},              // a placeholder typed stays as typed
      {"%1 and %2", {"only"}, "only and %2"},            // no argument: the placeholder stays
      {"100% sure, %", {"x"}, "100% sure, %"},
      {"no placeholder", {"x"}, "no placeholder"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillTemplate(c.pattern, c.arguments), c.filled) << c.pattern;
}

// A failed calculation's reason is one template, its failure's sentence
// standing for its placeholder, so a translator may move it.
TEST(Reason, IsOneTemplateWithItsFailureAsItsArgument) {
  const Failure overflow = CalculationMessage{CalculationMessageId::Overflow, ""};
  const Failure notAnInteger = CalculationMessage{CalculationMessageId::NotAValidInteger, "7.5"};
  EXPECT_EQ(SentenceOf(Reason{ReasonId::CalculationFailed, overflow}),
            (Sentence{SourceText(ReasonId::CalculationFailed), {{SentenceOf(overflow)}}}));
  EXPECT_EQ(SentenceOf(notAnInteger), (Sentence{SourceText(CalculationMessageId::NotAValidInteger), {{std::string("7.5")}}}));
  const auto backwards = [](const char* source) {
    return std::string(source) == SourceText(ReasonId::CalculationFailed) ? std::string("%1 <- failed") : std::string(source);
  };
  EXPECT_EQ(Said(SentenceOf(Reason{ReasonId::CalculationFailed, notAnInteger}), backwards),
            "'7.5' is not a valid integer value. <- failed");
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
