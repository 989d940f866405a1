/*
 * Checks the two lines of the window that answer the smallest common multiple and the greatest
 * common divisor of two typed numbers. A Line holds member pointers to the controls, flag and
 * calculation of one of them, so the same two helpers can drive both, on a fresh form for each
 * case. The fixed cases separate answers that are calculated, which clear the line's flag, from
 * those settled by the texts themselves, which leave it set. The last test runs generated pairs
 * through both the direct calculations and the literal counting searches and compares the results.
 */
#include "sections/multiple_divisor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/form_fixture.h"
#include "support/literal_searches.h"

namespace numlark::testing {
namespace {

// One line of the window: its two fields, its result label, its flag and
// its calculation.
struct Line {
  // Pointers to members name a control without naming a form, so a Line can be a constant and is
  // applied to whichever form a helper has just made.
  EditControl CalculatorForm::*first;
  EditControl CalculatorForm::*second;
  LabelControl CalculatorForm::*label;
  bool ChangedFlags::*flag;
  CalculatorForm::Step calculation;
};
constexpr Line kMultipleLine = {&CalculatorForm::multipleFirst, &CalculatorForm::multipleSecond, &CalculatorForm::multipleAnswer, &ChangedFlags::multipleChanged,
                                &CalculatorForm::CommonMultipleStep};
constexpr Line kDivisorLine = {&CalculatorForm::divisorFirst, &CalculatorForm::divisorSecond, &CalculatorForm::divisorAnswer, &ChangedFlags::divisorChanged,
                               &CalculatorForm::CommonDivisorStep};

// flagStaysSet is true where the line answers or stops on the texts alone, without a calculation
// to clear its flag.
struct Case {
  std::string first, second, caption;
  bool flagStaysSet;
};

struct Failure {
  std::string first, second, message;
};

// Types both numbers into a fresh form and runs the line's calculation.
void ExpectAnswer(const Line& line, const Case& c) {
  StartedForm run;
  Type(run.form.*line.first, c.first);
  Type(run.form.*line.second, c.second);
  (run.form.*line.calculation)();
  EXPECT_EQ((run.form.*line.label).Text(), c.caption) << '"' << c.first << "\" and \"" << c.second << '"';
  EXPECT_EQ(run.form.Flags().*line.flag, c.flagStaysSet) << '"' << c.first << "\" and \"" << c.second << '"';
}

// The same for a failure, which leaves the caption and the flag as they were.
void ExpectFailure(const Line& line, const Failure& c) {
  StartedForm run;
  // The caption is read before anything is typed, as the failed calculation has to leave exactly
  // this text behind.
  const std::string caption = (run.form.*line.label).Text();
  Type(run.form.*line.first, c.first);
  Type(run.form.*line.second, c.second);
  EXPECT_EQ(ErrorOf([&] { return (run.form.*line.calculation)(); }), c.message) << c.first << " and " << c.second;
  EXPECT_EQ((run.form.*line.label).Text(), caption);
  EXPECT_TRUE(run.form.Flags().*line.flag);
}

// The multiple is the product divided by the common divisor: 12 x 15 / 3 = 60. An answer of up to
// fifteen digits is written out; a longer one is rounded to fifteen significant digits with an
// exponent, as for 99999989 x 99999971. The text "01" is not the text "1", so it is calculated and
// clears the flag.
TEST(MultipleDivisorLines, SmallestCommonMultiple) {
  const Case cases[] = {
      {"12", "15", "60", false},
      {"12", "12", "12", false},
      {"4", "12", "12", false},
      {"12", "4", "12", false},
      {"6", "4", "12", false},
      {"7", "13", "91", false},
      {"2", "3", "6", false},
      {"01", "15", "15", false},
      {"99999999", "66666666", "199999998", false},
      {"12345678", "87654321", "120239113597182", false},
      {"99999989", "99999971", "9.99999600000032E15", false},
      {"2147483647", "2147483646", "4.61168601198494E18", false},
      {"4294967296", "6442450944", "12884901888", false},
      {"9007199254740993", "3", "9.00719925474099E15", false},
      {"18446744073709551615", "18446744073709551614", "3.40282366920938E38", false},
  };
  for (const Case& c : cases) ExpectAnswer(kMultipleLine, c);
}

// A first "0" answers 0 and a first "1" repeats the other text as typed, even "abc". Where a text
// such as "1a" or "-4" stops the line, the expected 60 is no result of it but the caption the form
// already had.
TEST(MultipleDivisorLines, SmallestCommonMultipleAnswersOfItsOwnKeepTheFlagSet) {
  const Case cases[] = {
      {"0", "15", "0", true}, {"0", "abc", "0", true},  {"1", "abc", "abc", true}, {"1", "", "", true},
      {"", "15", "", true},   {"12", "0", "0", true},   {"12", "1", "12", true},   {"abc", "1", "abc", true},
      {"12", "", "", true},   {"12", "1a", "60", true}, {"1a", "12", "60", true},  {"-4", "12", "60", true},
  };
  for (const Case& c : cases) ExpectAnswer(kMultipleLine, c);
}

// Operands reach up to 2^64 - 1 = 18446744073709551615. Size is judged by value and not by length,
// so twenty-two zeros before 255 do no harm, and 255 divides 2^64 - 1 exactly.
TEST(MultipleDivisorLines, GreatestCommonDivisor) {
  const Case cases[] = {
      {"12", "15", "3", false},
      {"12", "12", "12", false},
      {"4", "12", "4", false},
      {"12", "4", "4", false},
      {"18", "24", "6", false},
      {"7", "13", "1", false},
      {"01", "15", "1", false},
      {"99999999", "66666666", "33333333", false},
      {"12345678", "87654321", "9", false},
      {"4294967296", "6442450944", "2147483648", false},
      {"18446744073709551615", "18446744073709551614", "1", false},
      {"18446744073709551615", "12297829382473034410", "6.14891469123652E18", false},
      {"0018446744073709551615", "0000000000000000000000255", "255", false},
  };
  for (const Case& c : cases) ExpectAnswer(kDivisorLine, c);
}

// A "0" hands back the other text, and "1" answers 1 whatever stands beside it. Two zeros get the
// worded answer, because every number but 0 divides both. The 3 beside "abc" is the caption left
// from the start.
TEST(MultipleDivisorLines, GreatestCommonDivisorAnswersOfItsOwnKeepTheFlagSet) {
  const Case cases[] = {
      {"0", "0", "enigiets behalwe 0", true},
      {"0", "15", "15", true},
      {"0", "abc", "abc", true},
      {"0", "", "", true},
      {"1", "abc", "1", true},
      {"", "15", "", true},
      {"12", "0", "12", true},
      {"abc", "0", "abc", true},
      {"12", "1", "1", true},
      {"12", "", "", true},
      {"abc", "12", "3", true},
      {"12", "abc", "3", true},
  };
  for (const Case& c : cases) ExpectAnswer(kDivisorLine, c);
}

// "00" is not the text "0", so it passes the screening and reaches the calculation as a zero. For
// the divisor the order matters: a zero first is an invalid operation, a zero second a division by
// zero. A number of 2^64 or more is reported ahead of a zero in the other field.
TEST(MultipleDivisorLines, ZeroOperandsAndTooLargeNumbersFail) {
  const Failure multiple[] = {
      {"00", "15", "Invalid floating point operation."},
      {"15", "00", "Invalid floating point operation."},
      {"00", "00", "Invalid floating point operation."},
      {"18446744073709551616", "00", "'18446744073709551616' is too large for this calculation."},
      {"12", "123456789012345678901", "'123456789012345678901' is too large for this calculation."},
  };
  for (const Failure& c : multiple) ExpectFailure(kMultipleLine, c);
  const Failure divisor[] = {
      {"00", "15", "Invalid floating point operation."},
      {"15", "00", "Floating point division by zero."},
      {"00", "00", "Invalid floating point operation."},
      {"00", "18446744073709551616", "'18446744073709551616' is too large for this calculation."},
  };
  for (const Failure& c : divisor) ExpectFailure(kDivisorLine, c);
}

// Texts for the two fields: mostly random numbers below 700 (so the
// counting searches stay short), some with leading zeros, and now and then
// a text that the screening answers or stops.
std::vector<std::pair<std::string, std::string>> GeneratedPairs() {
  const std::string screened[] = {"0", "1", "", "00", "01", "abc", "1a", " 5"};
  // The fixed seed lets a failing pair turn up again on the next run.
  std::mt19937 random(9);
  const auto text = [&](int i) -> std::string {
    // This test comes first, so an index such as 65, divisible by both 13 and 5, gives a screened
    // text and no leading zero.
    if (i % 13 == 0) return screened[random() % std::size(screened)];
    const std::string number = std::to_string(std::uniform_int_distribution(2, 699)(random));
    return i % 5 == 0 ? "0" + number : number;
  };
  std::vector<std::pair<std::string, std::string>> pairs;
  // The second index moves at a third of the pace, so screened texts meet ordinary numbers on
  // either side: i = 36 pairs text(36), a number, with text(13), a screened one.
  for (int i = 0; i < 3000; ++i) pairs.emplace_back(text(i), text(i / 3 + 1));
  return pairs;
}

TEST(MultipleDivisorSearches, TheDirectGcdWritesWhatTheCountingSearchesWrite) {
  for (const auto& [first, second] : GeneratedPairs()) {
    // The label starts with a text of its own, so a calculation that leaves it alone can be told
    // from one that writes an answer.
    const std::array<std::pair<const char*, std::string>, 3> texts = {
        {{"First", first}, {"Second", second}, {"Label", "7"}}};
    ChangedFlags flags;
    // Both flags go in set, since clearing a flag can only be noticed on one that was set.
    flags.multipleChanged = flags.divisorChanged = true;
    ASSERT_EQ(RunOn(texts, flags, OnTwoNumberFields<SmallestCommonMultiple, &ChangedFlags::multipleChanged>), RunOn(texts, flags, literal::SmallestCommonMultiple))
        << '"' << first << "\" and \"" << second << '"';
    ASSERT_EQ(RunOn(texts, flags, OnTwoNumberFields<GreatestCommonDivisor, &ChangedFlags::divisorChanged>), RunOn(texts, flags, literal::GreatestCommonDivisor))
        << '"' << first << "\" and \"" << second << '"';
  }
}

}  // namespace
}  // namespace numlark::testing
