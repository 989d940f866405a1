// Each section's rules as a pure function: the working comes with the
// answers only when asked for and changes nothing else; a section that waits
// or fails says so in its outcome and its working alike; and the working
// ends at the answers the same outcome writes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sections/decimal_row.h"
#include "sections/factors.h"
#include "sections/mixed_number.h"
#include "sections/multiple_divisor.h"
#include "sections/simplified_fraction.h"
#include "support/error_of.h"
#include "support/literal_searches.h"
#include "support/working_random.h"

namespace numlark::testing {
namespace {

using AnyRules = std::function<numlark::Outcome<std::size_t>(const SectionInputs&)>;

// The rule functions answer in their own role types, so they cannot share a table as they are.
// ByPlace turns each outcome into one keyed by std::size_t, which gives them all the type
// AnyRules.
template <class Role>
AnyRules Any(SectionRules<Role> rules) {
  // The rules are captured by value, because the returned function outlives the parameter it was
  // made from.
  return [rules](const SectionInputs& inputs) { return ByPlace(rules(inputs)); };
}

// How a calculation ends: it answers, waits for other texts, or fails.
struct Ends {
  // Selects which of the two members below is read: Answers reads neither, Waits reads only
  // reason, and Fails reads only failure.
  enum { Answers, Waits, Fails } how;
  NoWorkingReason reason = NoWorkingReason::WaitingForWholeNumber;  // while it waits
  // Compared whole, so a case fixes the quoted text as well as the message's id.
  CalculationMessage failure{};                                     // when it fails
};
// The empty braces fill members that no check reads for a case that answers.
const Ends kAnswers{Ends::Answers, {}, {}};
Ends Waits(NoWorkingReason reason) { return {Ends::Waits, reason, {}}; }
// The quoted text stays empty for messages that quote nothing, such as DivisionByZero. Giving one
// there would make the comparison fail.
Ends Fails(CalculationMessageId id, std::string quoted = {}) { return {Ends::Fails, {}, {id, std::move(quoted)}}; }

// One input for a section's rules and how it must end. The texts hold one entry for each field,
// answers included, in the order of the section's roles: the mixed number has whole, numerator,
// denominator, improper numerator and improper denominator, so 22/9 stands in the last two places.
struct Case {
  const char* section;
  AnyRules rules;
  std::vector<std::string> texts;
  ChangedFlags flags;
  Ends ends;

  // Leaves the case as it was, so one case can be run with and without the working on the same
  // inputs. The decimal separator is a point in every case.
  numlark::Outcome<std::size_t> Run(bool working) const { return rules({{texts.begin(), texts.end()}, flags, ".", working}); }
};

constexpr auto kWhole = NoWorkingReason::WaitingForWholeNumber;
constexpr auto kInput = NoWorkingReason::WaitingForInput;
using Id = CalculationMessageId;

// Each of these raises a single flag. For the mixed number it also picks the direction: the rows
// that read the first three texts pass kMixed, and those that read the last two pass kImproper.
const ChangedFlags kMixed{.mixedChanged = true}, kImproper{.improperChanged = true}, kSimplified{.simplifiedChanged = true},
    kDecimal{.decimalChanged = true}, kDecimalFraction{.decimalFractionChanged = true}, kFactors{.factorsChanged = true},
    kPrimeFactors{.primeFactorsChanged = true}, kMultiple{.multipleChanged = true}, kDivisor{.divisorChanged = true};

// The limits the rows lean on: 3000000000 and 99999999999 are all digits but above 2^31 - 1 =
// 2147483647, so they fail and are quoted, while "x", "1.5" or "-4" merely wait. A one with 400
// zeros is beyond the largest double, about 1.8 × 10^308, and overflows with nothing quoted.
std::vector<Case> Cases() {
  const AnyRules mixed = Any(ConvertMixedNumber), reduce = Any(ReduceFraction), decimalValue = Any(WriteDecimalValue),
                 fraction = Any(DecimalToFraction), decimalMixed = Any(FractionToMixedNumber), factors = Any(ListFactors),
                 primes = Any(ListPrimeFactors), multiple = Any(SmallestCommonMultiple), divisor = Any(GreatestCommonDivisor);
  // "0" and "00" are different cases for some sections: the common divisor answers for "0" and "0"
  // but fails for "12" and "00". Keep the spelling of a zero when changing a row.
  return {
      {"mixed to improper", mixed, {"2", "3", "9", "", ""}, kMixed, kAnswers},
      {"mixed to improper", mixed, {"2", "3", "0", "", ""}, kMixed, Fails(Id::DivisionByZero)},
      {"mixed to improper", mixed, {"2", "3", "-3", "", ""}, kMixed, Waits(kWhole)},
      {"mixed to improper", mixed, {"", "3", "9", "", ""}, kMixed, kAnswers},  // no whole part
      {"mixed to improper", mixed, {"2", "", "9", "", ""}, kMixed, Waits(kWhole)},
      {"mixed to improper", mixed, {"2", "99999999999", "9", "", ""}, kMixed, Fails(Id::NotAValidInteger, "99999999999")},
      {"improper to mixed", mixed, {"", "", "", "22", "9"}, kImproper, kAnswers},
      {"improper to mixed", mixed, {"", "", "", "22", "x"}, kImproper, Waits(kWhole)},
      {"improper to mixed", mixed, {"", "", "", "21", "00"}, kImproper, Fails(Id::DivisionByZero)},
      {"improper to mixed", mixed, {"", "", "", "0", "00"}, kImproper, Fails(Id::DivisionByZero)},
      {"simplified fraction", reduce, {"42", "18", "", "", ""}, {}, kAnswers},
      {"simplified fraction", reduce, {"42", "00", "", "", ""}, {}, Fails(Id::DivisionByZero)},
      {"simplified fraction", reduce, {"42", "1.5", "", "", ""}, {}, Waits(kWhole)},
      {"simplified fraction", reduce, {"3000000000", "9", "", "", ""}, {}, Fails(Id::NotAValidInteger, "3000000000")},
      {"decimal value", decimalValue, {"42", "18", "", "", ""}, kSimplified, kAnswers},
      {"decimal value", decimalValue, {"x", "18", "", "", ""}, kSimplified, Waits(kWhole)},
      {"decimal value", decimalValue, {"42", "00", "", "", ""}, kSimplified, Fails(Id::DivisionByZero)},
      {"decimal fraction", fraction, {"0.75", "", "", "", "", ""}, kDecimal, kAnswers},
      {"decimal fraction", fraction, {"0", "", "", "", "", ""}, kDecimal, kAnswers},
      {"decimal fraction", fraction, {"", "", "", "", "", ""}, kDecimal, Waits(kInput)},
      {"decimal fraction", fraction, {"1e-300", "", "", "", "", ""}, kDecimal, Fails(Id::TooSmallToWriteAsAFraction, "1e-300")},
      {"decimal fraction", fraction, {"1e99999", "", "", "", "", ""}, kDecimal, Fails(Id::NotAValidFloat, "1e99999")},
      {"decimal mixed number", decimalMixed, {"", "-7", "4", "", "", ""}, kDecimalFraction, kAnswers},
      {"decimal mixed number", decimalMixed, {"", "1E+300", "1", "", "", ""}, kDecimalFraction, Waits(kInput)},
      {"decimal mixed number", decimalMixed, {"", "10000000000", "1", "", "", ""}, kDecimalFraction,
       Fails(Id::NotAValidInteger, "10000000000")},
      {"factors", factors, {"36", ""}, kFactors, kAnswers},
      {"factors", factors, {"0", ""}, kFactors, kAnswers},
      {"factors", factors, {"-4", ""}, kFactors, Waits(kWhole)},
      {"factors", factors, {"1" + std::string(400, '0'), ""}, kFactors, Fails(Id::Overflow)},
      {"prime factors", primes, {"360", ""}, kPrimeFactors, kAnswers},
      {"prime factors", primes, {"1", ""}, kPrimeFactors, kAnswers},
      {"prime factors", primes, {"", ""}, kPrimeFactors, Waits(kWhole)},
      {"prime factors", primes, {"00", ""}, kPrimeFactors, Fails(Id::DivisionByZero)},
      {"common multiple", multiple, {"12", "15", ""}, kMultiple, kAnswers},
      {"common multiple", multiple, {"1", "6", ""}, kMultiple, kAnswers},
      {"common multiple", multiple, {"x", "15", ""}, kMultiple, Waits(kWhole)},
      {"common multiple", multiple, {"00", "15", ""}, kMultiple, Fails(Id::InvalidOperation)},
      {"common divisor", divisor, {"12", "15", ""}, kDivisor, kAnswers},
      {"common divisor", divisor, {"0", "0", ""}, kDivisor, kAnswers},
      {"common divisor", divisor, {"12", "x", ""}, kDivisor, Waits(kWhole)},
      {"common divisor", divisor, {"12", "00", ""}, kDivisor, Fails(Id::DivisionByZero)},
  };
}

// Names the failing case in a message. Each text is cut to 20 characters, or the 401-digit number
// would fill the output.
std::string Describe(const Case& c) {
  std::string texts;
  for (const std::string& text : c.texts) texts += " \"" + text.substr(0, 20) + "\"";
  return std::string(c.section) + texts;
}

TEST(SectionOutcome, TheWorkingComesOnlyWhenAskedForAndChangesNothingElse) {
  for (const Case& c : Cases()) {
    const numlark::Outcome<std::size_t> answers = c.Run(false);
    // Not const, as its working is taken off below before the comparison.
    numlark::Outcome<std::size_t> worked = c.Run(true);
    EXPECT_FALSE(answers.working.has_value()) << Describe(c);
    // ASSERT rather than EXPECT, because the next line dereferences the working. A failure here
    // ends the whole test, so the cases after it are not tried.
    ASSERT_TRUE(worked.working.has_value()) << Describe(c);
    EXPECT_FALSE(worked.working->empty()) << Describe(c);
    // With the working gone from both, one comparison covers everything else the outcomes hold, so
    // a member added to Outcome is covered too if its equality includes it.
    worked.working.reset();
    EXPECT_EQ(worked, answers) << Describe(c);
  }
}

TEST(SectionOutcome, WaitingOrFailingItSaysSoInItsOutcomeAndItsWorking) {
  for (const Case& c : Cases()) {
    const numlark::Outcome<std::size_t> outcome = c.Run(true);
    // Dereferenced without a check here; that a working is present and not empty is what the test
    // above holds for the same cases.
    const Working& working = *outcome.working;
    switch (c.ends.how) {
      case Ends::Answers:
        EXPECT_FALSE(outcome.error) << Describe(c);
        EXPECT_NE(working.front().kind, StepKind::NoWorking) << Describe(c);
        break;
      case Ends::Waits:
        EXPECT_FALSE(outcome.error) << Describe(c);
        // A section that waits must not ask for its flag to be lowered, or the change it is
        // waiting to work out would be forgotten once the missing text is typed elsewhere.
        EXPECT_FALSE(outcome.flagClearedAfter) << Describe(c);
        EXPECT_EQ(working, NoWorkingBecause(c.ends.reason)) << Describe(c);
        break;
      case Ends::Fails:
        ASSERT_TRUE(outcome.error) << Describe(c);
        EXPECT_EQ(outcome.error->message, c.ends.failure) << Describe(c);
        EXPECT_FALSE(outcome.flagClearedAfter) << Describe(c);
        // The working gives the same reason for every failure; the particular message stands only
        // in the outcome's error.
        EXPECT_EQ(working, NoWorkingBecause(NoWorkingReason::CalculationFailed)) << Describe(c);
        break;
    }
  }
}

// Shown on fields, a failure is handed back once the writes before it are made.
TEST(SectionOutcome, AFailureIsHandedBackAfterTheWritesBeforeIt) {
  // One log for all the fields, so it shows the order of writes across them and not only within
  // each.
  std::vector<std::string> log;
  std::vector<RecordedField> fields;
  for (const char* name : {"whole", "numerator", "denominator", "improperNumerator", "improperDenominator"})
    fields.emplace_back(name, "", log);
  // Built by hand, so that the test rests on ApplyOutcome alone and not on a section whose rules
  // happen to write before failing.
  const numlark::Outcome<MixedNumberField> outcome{{{MixedNumberField::mixedWhole, "1"}, {MixedNumberField::mixedNumerator, "2"}},
                                          std::nullopt,
                                          RaisedError::Of(DivisionByZeroError()),
                                          std::nullopt};
  std::vector<Field*> byRole;
  // The pointers are taken only once every field is in the vector, as a growing vector may move
  // its elements. Their order must follow the roles, since a write finds its field by the role's
  // place.
  for (RecordedField& field : fields) byRole.push_back(&field);
  // Stays false unless ApplyOutcome calls the function it was given for clearing the flag, which a
  // failure must prevent.
  bool cleared = false;
  const auto error = ErrorOf([&] { return ApplyOutcome(outcome, byRole, [&] { cleared = true; }); });
  EXPECT_EQ(error, "Floating point division by zero.");
  EXPECT_EQ(log, (std::vector<std::string>{"whole=1", "numerator=2"}));
  EXPECT_FALSE(cleared);
}

// Unlike in Case, the texts are the section's inputs alone: two for an improper fraction, seven
// for the arithmetic row.
struct Answered {
  WorkingSection section;
  std::vector<std::string> texts;
};

// Inputs at the edges of each section's rules, where the screening lets the
// texts through: the working reaches the answers the same outcome writes.
TEST(SectionOutcome, TheWorkingEndsAtTheAnswersWritten) {
  using enum WorkingSection;
  // Some edges by their numbers: 2147483647 × 2 = 4294967294 no longer fits 32 signed bits; 18/9
  // leaves no remainder and 3/9 no whole part; 73513440 has 768 factors. 99999989 and 99999971
  // share no factor, so their multiple is the full product 9999996000000319, above 2^53, where
  // doubles stop holding every whole number.
  const Answered cases[] = {
      {MixedToImproper, {"0", "0", "1"}},          {MixedToImproper, {"2147483647", "0", "2"}},
      {ImproperToMixed, {"3", "9"}},               {ImproperToMixed, {"18", "9"}},
      {ImproperToMixed, {"0", "9"}},               {ImproperToMixed, {"2147483647", "1"}},
      {SimplifiedFraction, {"0", "9"}},            {SimplifiedFraction, {"2147483646", "2147483647"}},
      {DecimalRow, {"-0.5"}},                      {DecimalRow, {"0.14"}},
      {DecimalRow, {"1.5e3"}},                     {DecimalRow, {"1e10"}},
      {DecimalRow, {"1e300"}},                     {DecimalRow, {"0"}},
      {Factors, {"1"}},                            {Factors, {"73513440"}},
      {PrimeFactors, {"2"}},                       {PrimeFactors, {"18446743979220271189"}},
      {LowestCommonMultiple, {"1", "6"}},          {LowestCommonMultiple, {"99999989", "99999971"}},
      {GreatestCommonDivisor, {"1", "9"}},         {GreatestCommonDivisor, {"0", "7"}},
      {ArithmeticRow, {"-1", "1", "2", "0", "2", "3", "2"}},
  };
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print what
  // CheckWorking returned.
  for (const Answered& c : cases) EXPECT_EQ(CheckWorking(c.section, c.texts), std::vector<std::string>{}) << SectionName(c.section);
}

}  // namespace
}  // namespace numlark::testing
