#include "multiple_divisor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "errors.h"
#include "form_fixture.h"
#include "literal_searches.h"

namespace numlark::testing {
namespace {

struct Case {
  std::string first, second, caption;
  bool flagStaysSet;
};

// Types both numbers into a fresh form and runs the line's calculation.
class MultipleDivisorTest : public ::testing::Test {
 protected:
  static void ExpectMultiple(const Case& c) {
    StartedForm run;
    Type(run.form.Edit17, c.first);
    Type(run.form.Edit18, c.second);
    run.form.Button9Click();
    EXPECT_EQ(run.form.Label9.Text(), c.caption) << '"' << c.first << "\" and \"" << c.second << '"';
    EXPECT_EQ(run.form.Flags().MultipleChanged, c.flagStaysSet) << '"' << c.first << "\" and \"" << c.second << '"';
  }

  static void ExpectDivisor(const Case& c) {
    StartedForm run;
    Type(run.form.Edit19, c.first);
    Type(run.form.Edit20, c.second);
    run.form.Button10Click();
    EXPECT_EQ(run.form.Label12.Text(), c.caption) << '"' << c.first << "\" and \"" << c.second << '"';
    EXPECT_EQ(run.form.Flags().DivisorChanged, c.flagStaysSet) << '"' << c.first << "\" and \"" << c.second << '"';
  }

  struct Failure {
    std::string first, second, message;
  };

  // The error a line raises, with its caption and flag left as they were.
  static void ExpectFailure(TEdit TForm1::*first, TEdit TForm1::*second, TLabel TForm1::*label,
                            bool ChangedFlags::*flag, TForm1::Calculation calculation, const Failure& c) {
    StartedForm run;
    const std::string caption = (run.form.*label).Text();
    Type(run.form.*first, c.first);
    Type(run.form.*second, c.second);
    try {
      (run.form.*calculation)();
      ADD_FAILURE() << c.first << " and " << c.second << " gave no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.first << " and " << c.second;
    }
    EXPECT_EQ((run.form.*label).Text(), caption);
    EXPECT_TRUE(run.form.Flags().*flag);
  }
};

TEST_F(MultipleDivisorTest, SmallestCommonMultiple) {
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
  for (const Case& c : cases) ExpectMultiple(c);
}

TEST_F(MultipleDivisorTest, SmallestCommonMultipleAnswersOfItsOwnKeepTheFlagSet) {
  const Case cases[] = {
      {"0", "15", "0", true},   {"0", "abc", "0", true}, {"1", "abc", "abc", true}, {"1", "", "", true},
      {"", "15", "", true},     {"12", "0", "0", true},  {"12", "1", "12", true},    {"abc", "1", "abc", true},
      {"12", "", "", true},     {"12", "1a", "60", true}, {"1a", "12", "60", true},   {"-4", "12", "60", true},
  };
  for (const Case& c : cases) ExpectMultiple(c);
}

TEST_F(MultipleDivisorTest, GreatestCommonDivisor) {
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
  for (const Case& c : cases) ExpectDivisor(c);
}

TEST_F(MultipleDivisorTest, GreatestCommonDivisorAnswersOfItsOwnKeepTheFlagSet) {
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
  for (const Case& c : cases) ExpectDivisor(c);
}

TEST_F(MultipleDivisorTest, ZeroOperandsAndTooLargeNumbersFail) {
  const Failure multiple[] = {
      {"00", "15", "Invalid floating point operation"},
      {"15", "00", "Invalid floating point operation"},
      {"00", "00", "Invalid floating point operation"},
      {"18446744073709551616", "00", "'18446744073709551616' is too large for this calculation"},
      {"12", "123456789012345678901", "'123456789012345678901' is too large for this calculation"},
  };
  for (const Failure& c : multiple)
    ExpectFailure(&TForm1::Edit17, &TForm1::Edit18, &TForm1::Label9, &ChangedFlags::MultipleChanged,
                  &TForm1::Button9Click, c);
  const Failure divisor[] = {
      {"00", "15", "Invalid floating point operation"},
      {"15", "00", "Floating point division by zero"},
      {"00", "00", "Invalid floating point operation"},
      {"00", "18446744073709551616", "'18446744073709551616' is too large for this calculation"},
  };
  for (const Failure& c : divisor)
    ExpectFailure(&TForm1::Edit19, &TForm1::Edit20, &TForm1::Label12, &ChangedFlags::DivisorChanged,
                  &TForm1::Button10Click, c);
}

TEST(MultipleDivisorLines, NothingHappensWhileTheirFlagsAreClear) {
  const std::array<std::pair<const char*, std::string>, 3> texts = {{{"First", "4"}, {"Second", "6"}, {"Label", ""}}};
  EXPECT_TRUE(
      RunOn(texts, {}, [](auto& f, ChangedFlags& g) { SmallestCommonMultiple(f[0], f[1], f[2], g, "."); }).writes.empty());
  EXPECT_TRUE(
      RunOn(texts, {}, [](auto& f, ChangedFlags& g) { GreatestCommonDivisor(f[0], f[1], f[2], g, "."); }).writes.empty());
}

// Texts for the two fields: mostly random numbers below 700 (so the
// counting searches stay short), some with leading zeros, and now and then
// a text that the screening answers or stops.
std::vector<std::pair<std::string, std::string>> GeneratedPairs() {
  const std::string screened[] = {"0", "1", "", "00", "01", "abc", "1a", " 5"};
  std::mt19937 random(9);
  const auto text = [&](int i) -> std::string {
    if (i % 13 == 0) return screened[random() % std::size(screened)];
    const std::string number = std::to_string(std::uniform_int_distribution(2, 699)(random));
    return i % 5 == 0 ? "0" + number : number;
  };
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 3000; ++i) pairs.emplace_back(text(i), text(i / 3 + 1));
  return pairs;
}

TEST(MultipleDivisorSearches, TheDirectGcdWritesWhatTheCountingSearchesWrite) {
  for (const auto& [first, second] : GeneratedPairs()) {
    const std::array<std::pair<const char*, std::string>, 3> texts = {
        {{"First", first}, {"Second", second}, {"Label", "7"}}};
    ChangedFlags flags;
    flags.MultipleChanged = flags.DivisorChanged = true;
    const Outcome fastMultiple =
        RunOn(texts, flags, [](auto& f, ChangedFlags& g) { SmallestCommonMultiple(f[0], f[1], f[2], g, "."); });
    const Outcome literalMultiple = RunOn(
        texts, flags, [](auto& f, ChangedFlags& g) { literal::SmallestCommonMultiple(f[0], f[1], f[2], g, "."); });
    ASSERT_EQ(fastMultiple, literalMultiple) << '"' << first << "\" and \"" << second << '"';
    const Outcome fastDivisor =
        RunOn(texts, flags, [](auto& f, ChangedFlags& g) { GreatestCommonDivisor(f[0], f[1], f[2], g, "."); });
    const Outcome literalDivisor = RunOn(
        texts, flags, [](auto& f, ChangedFlags& g) { literal::GreatestCommonDivisor(f[0], f[1], f[2], g, "."); });
    ASSERT_EQ(fastDivisor, literalDivisor) << '"' << first << "\" and \"" << second << '"';
  }
}

}  // namespace
}  // namespace numlark::testing
