#include "factors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "errors.h"
#include "form_fixture.h"
#include "literal_searches.h"

namespace numlark::testing {
namespace {

class FactorsTest : public FormTest {};

TEST_F(FactorsTest, ListsEveryFactorThenTheNumberAsTyped) {
  struct Case {
    const char *number, *factors;
  } cases[] = {
      {"10", "1 , 2 , 5 , 10"},
      {"1", "1"},
      {"2", "1 , 2"},
      {"3", "1 , 3"},
      {"4", "1 , 2 , 4"},
      {"7", "1 , 7"},
      {"36", "1 , 2 , 3 , 4 , 6 , 9 , 12 , 18 , 36"},
      {"100", "1 , 2 , 4 , 5 , 10 , 20 , 25 , 50 , 100"},
      {"010", "1 , 2 , 5 , 010"},
      {"01", "01"},
      {"00", "00"},
      {"99999989", "1 , 99999989"},
  };
  for (const auto& c : cases) {
    Type(form.Edit15, c.number);
    form.Button7Click();
    EXPECT_EQ(form.Label4.Text(), c.factors) << c.number;
    EXPECT_FALSE(form.Flags().FactorsChanged) << c.number;
  }
}

TEST_F(FactorsTest, AnEightDigitNumberWith48Factors) {
  Type(form.Edit15, "99999999");
  form.Button7Click();
  const std::string& list = form.Label4.Text();
  EXPECT_TRUE(list.starts_with("1 , 3 , 9 , 11 , 33 , 73 , 99 , 101 , ")) << list;
  EXPECT_TRUE(list.ends_with(" , 9090909 , 11111111 , 33333333 , 99999999")) << list;
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 47);
}

TEST_F(FactorsTest, ZeroAnswersZeroAndOtherTextsWaitWithTheFlagSet) {
  struct Case {
    const char *number, *caption;
  } cases[] = {
      {"0", "0"}, {"", "1 , 2 , 5 , 10"}, {"1a", "1 , 2 , 5 , 10"}, {" 10", "1 , 2 , 5 , 10"},
      {"-4", "1 , 2 , 5 , 10"}, {"1.5", "1 , 2 , 5 , 10"},
  };
  for (const auto& c : cases) {
    StartedForm run;
    Type(run.form.Edit15, c.number);
    run.form.Button7Click();
    EXPECT_EQ(run.form.Label4.Text(), c.caption) << '"' << c.number << '"';
    EXPECT_TRUE(run.form.Flags().FactorsChanged) << '"' << c.number << '"';
  }
}

TEST(FactorLines, NothingHappensWhileTheirFlagsAreClear) {
  const std::array<std::pair<const char*, std::string>, 2> texts = {{{"Edit", "12"}, {"Label", "old"}}};
  EXPECT_TRUE(RunOn(texts, {}, [](auto& f, ChangedFlags& g) { ListFactors(f[0], f[1], g, "."); }).writes.empty());
  EXPECT_TRUE(RunOn(texts, {}, [](auto& f, ChangedFlags& g) { ListPrimeFactors(f[0], f[1], g, "."); }).writes.empty());
}

// Every number below 3000, random numbers below 20000, with and without
// leading zeros, and numbers handed in beyond the field's eight characters
// whose 32-bit bound leaves few candidates or fails: the factor list, flag
// and error agree with the counting search.
TEST(FactorsSearch, TheDivisorListWritesWhatTheCountingSearchWrites) {
  std::vector<std::string> numbers = {"",           "0",          "x",           "0000",
                                      "4294967298", "8589934592", "8589934602",  "17179869190",
                                      "18446744073709551616",     "1" + std::string(400, '0'),
                                      std::string(5000, '9')};
  for (int x = 1; x < 3000; ++x) numbers.push_back(std::to_string(x));
  std::mt19937 random(7);
  for (int i = 0; i < 1000; ++i) {
    const std::string x = std::to_string(std::uniform_int_distribution(1, 19999)(random));
    numbers.push_back(i % 3 == 0 ? "00" + x : x);
  }
  for (const std::string& number : numbers) {
    const std::array<std::pair<const char*, std::string>, 2> texts = {{{"Edit15", number}, {"Label4", "1 , 2 , 5 , 10"}}};
    ChangedFlags flags;
    flags.FactorsChanged = true;
    const Outcome fast = RunOn(texts, flags, [](auto& f, ChangedFlags& g) { ListFactors(f[0], f[1], g, "."); });
    const Outcome literal =
        RunOn(texts, flags, [](auto& f, ChangedFlags& g) { literal::ListFactors(f[0], f[1], g, "."); });
    ASSERT_EQ(fast, literal) << number.substr(0, 30);
  }
}

class PrimeFactorsTest : public FormTest {};

TEST_F(PrimeFactorsTest, ListsThePrimeFactorsInIncreasingOrder) {
  struct Case {
    const char *number, *factors;
  } cases[] = {
      {"10", "2 , 5"},
      {"3", "3"},
      {"4", "2 , 2"},
      {"8", "2 , 2 , 2"},
      {"9", "3 , 3"},
      {"12", "2 , 2 , 3"},
      {"25", "5 , 5"},
      {"97", "97"},
      {"360", "2 , 2 , 2 , 3 , 3 , 5"},
      {"1024", "2 , 2 , 2 , 2 , 2 , 2 , 2 , 2 , 2 , 2"},
      {"010", "2 , 5"},
      {"02", "2"},
      {"01", ""},
      {"99999999", "3 , 3 , 11 , 73 , 101 , 137"},
      {"199999978", "2 , 99999989"},
      {"2147483647", "2147483647"},
      // The one factor above the square root is written in the general
      // number format, which has 15 significant digits.
      {"999999999999989", "999999999999989"},
      {"1000000000000037", "1.00000000000004E15"},
      {"2000000000000074", "2 , 1.00000000000004E15"},
      {"9007199254740881", "9.00719925474088E15"},
      {"9007199254740991", "6361 , 69431 , 20394401"},
  };
  for (const auto& c : cases) {
    Type(form.Edit16, c.number);
    form.Button8Click();
    EXPECT_EQ(form.Label6.Text(), c.factors) << c.number;
    EXPECT_FALSE(form.Flags().PrimeFactorsChanged) << c.number;
  }
}

// n entries of the same text.
std::string Repeated(const std::string& entry, int n) {
  std::string list = entry;
  for (int i = 1; i < n; ++i) list += " , " + entry;
  return list;
}

TEST_F(PrimeFactorsTest, NumbersFrom2To53OnAreFactorisedExactlyInFull) {
  struct Case {
    std::string number, factors;
  } cases[] = {
      {"9007199254740993", "3 , 107 , 28059810762433"},
      {"18446744073709551615", "3 , 5 , 17 , 257 , 641 , 65537 , 6700417"},
      {"00018446744073709551615", "3 , 5 , 17 , 257 , 641 , 65537 , 6700417"},
      {"18446744073709551557", "18446744073709551557"},
      {"18446743979220271189", "4294967279 , 4294967291"},
      {"9007199254740992", Repeated("2", 53)},
      {"9223372036854775808", Repeated("2", 63)},
      {"10000000000000000000", Repeated("2", 19) + " , " + Repeated("5", 19)},
  };
  for (const auto& c : cases) {
    Type(form.Edit16, c.number);
    form.Button8Click();
    EXPECT_EQ(form.Label6.Text(), c.factors) << c.number;
    EXPECT_FALSE(form.Flags().PrimeFactorsChanged) << c.number;
  }
}

TEST_F(PrimeFactorsTest, ScreenedTextsAnswerOrWaitWithTheFlagSet) {
  struct Case {
    const char *number, *caption;
  } cases[] = {{"0", ""}, {"1", ""}, {"2", "2"}, {"", "2 , 5"}, {"1a", "2 , 5"}, {" 10", "2 , 5"}};
  for (const auto& c : cases) {
    StartedForm run;
    Type(run.form.Edit16, c.number);
    run.form.Button8Click();
    EXPECT_EQ(run.form.Label6.Text(), c.caption) << '"' << c.number << '"';
    EXPECT_TRUE(run.form.Flags().PrimeFactorsChanged) << '"' << c.number << '"';
  }
}

TEST_F(PrimeFactorsTest, FailuresLeaveTheCaptionAndTheFlag) {
  struct Case {
    std::string number, message;
  } cases[] = {
      {"00", "Floating point division by zero"},
      {"000000000000000000000000", "Floating point division by zero"},
      {"18446744073709551616", "'18446744073709551616' is too large for this calculation"},
      {"99999999999999999999999", "'99999999999999999999999' is too large for this calculation"},
  };
  for (const auto& c : cases) {
    StartedForm run;
    Type(run.form.Edit16, c.number);
    try {
      run.form.Button8Click();
      ADD_FAILURE() << c.number << " gave no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(run.form.Label6.Text(), "2 , 5");
    EXPECT_TRUE(run.form.Flags().PrimeFactorsChanged);
  }
}

// Every number below 5000 and random numbers up to a hundred million, some with
// leading zeros: the list, flag and error agree with the trial division.
TEST(PrimeFactorsSearch, TheFactorisationWritesWhatTheTrialDivisionWrites) {
  std::vector<std::string> numbers = {"", "x", "00"};
  for (int x = 0; x < 5000; ++x) numbers.push_back(std::to_string(x));
  std::mt19937 random(8);
  for (int i = 0; i < 1000; ++i) {
    const std::string x = std::to_string(std::uniform_int_distribution(1, 100000000)(random));
    numbers.push_back(i % 4 == 0 ? "0" + x : x);
  }
  for (const std::string& number : numbers) {
    const std::array<std::pair<const char*, std::string>, 2> texts = {{{"Edit16", number}, {"Label6", "2 , 5"}}};
    ChangedFlags flags;
    flags.PrimeFactorsChanged = true;
    const Outcome fast = RunOn(texts, flags, [](auto& f, ChangedFlags& g) { ListPrimeFactors(f[0], f[1], g, "."); });
    const Outcome literal =
        RunOn(texts, flags, [](auto& f, ChangedFlags& g) { literal::ListPrimeFactors(f[0], f[1], g, "."); });
    ASSERT_EQ(fast, literal) << number;
  }
}

}  // namespace
}  // namespace numlark::testing
