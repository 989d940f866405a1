#include "sections/factors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/form_fixture.h"
#include "support/literal_searches.h"

namespace numlark::testing {
namespace {

// One line of the window: its field, its list, its flag and its
// calculation.
struct Line {
  EditControl CalculatorForm::*edit;
  LabelControl CalculatorForm::*label;
  bool ChangedFlags::*flag;
  CalculatorForm::Step calculation;
};
constexpr Line kFactorsLine = {&CalculatorForm::factorsNumber, &CalculatorForm::factorsAnswer, &ChangedFlags::factorsChanged, &CalculatorForm::FactorsStep};
constexpr Line kPrimeFactorsLine = {&CalculatorForm::primeFactorsNumber, &CalculatorForm::primeFactorsAnswer, &ChangedFlags::primeFactorsChanged,
                                    &CalculatorForm::PrimeFactorsStep};

struct Case {
  std::string number, caption;
  bool flagStaysSet = false;
};

// Types the number into a fresh form and runs the line's calculation.
void ExpectCaption(const Line& line, const Case& c) {
  StartedForm run;
  Type(run.form.*line.edit, c.number);
  (run.form.*line.calculation)();
  EXPECT_EQ((run.form.*line.label).Text(), c.caption) << '"' << c.number << '"';
  EXPECT_EQ(run.form.Flags().*line.flag, c.flagStaysSet) << '"' << c.number << '"';
}

using Calculation = void (*)(Field&, Field&, ChangedFlags&, DecimalSeparator);

// Runs the calculation and its counting search on each number, with the
// line's flag set: the same writes, error and flags.
void ExpectSameAsTheSearch(const Line& line, const std::vector<std::string>& numbers, auto fast,
                           Calculation search) {
  for (const std::string& number : numbers) {
    const std::array<std::pair<const char*, std::string>, 2> texts = {{{"Edit", number}, {"Label", "caption"}}};
    ChangedFlags flags;
    flags.*line.flag = true;
    ASSERT_EQ(RunOn(texts, flags, fast), RunOn(texts, flags, search)) << number.substr(0, 30);
  }
}

TEST(FactorsLine, ListsEveryFactorThenTheNumberAsTyped) {
  const Case cases[] = {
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
      {"99999989", "1 , 99999989"},
  };
  for (const Case& c : cases) ExpectCaption(kFactorsLine, c);
}

TEST(FactorsLine, AnEightDigitNumberWith48Factors) {
  StartedForm run;
  Type(run.form.factorsNumber, "99999999");
  run.form.FactorsStep();
  const std::string& list = run.form.factorsAnswer.Text();
  EXPECT_TRUE(list.starts_with("1 , 3 , 9 , 11 , 33 , 73 , 99 , 101 , ")) << list;
  EXPECT_TRUE(list.ends_with(" , 9090909 , 11111111 , 33333333 , 99999999")) << list;
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 47);
}

// Every whole number is a factor of 0, however 0 is typed, and the answer
// says so, as the working does.
TEST(FactorsLine, ZeroAnswersEveryWholeNumberAndOtherTextsWaitWithTheFlagSet) {
  const Case cases[] = {
      {"0", "every whole number", true},
      {"00", "every whole number", true},
      {"0000", "every whole number", true},
      {"", "1 , 2 , 5 , 10", true},
      {"1a", "1 , 2 , 5 , 10", true},
      {" 10", "1 , 2 , 5 , 10", true},
      {"-4", "1 , 2 , 5 , 10", true},
      {"1.5", "1 , 2 , 5 , 10", true},
  };
  for (const Case& c : cases) ExpectCaption(kFactorsLine, c);
}

// Every number below 3000, random numbers below 20000, with and without
// leading zeros, and numbers handed in beyond the field's eight characters
// whose 32-bit bound leaves few candidates or fails: the factor list, flag
// and error agree with the counting search.
TEST(FactorsSearch, TheDivisorListWritesWhatTheCountingSearchWrites) {
  // 0 has its own answer, which no search gives (see above).
  std::vector<std::string> numbers = {"",
                                      "x",
                                      "4294967298",
                                      "8589934592",
                                      "8589934602",
                                      "17179869190",
                                      "18446744073709551616",
                                      "1" + std::string(400, '0'),
                                      std::string(5000, '9')};
  for (int x = 1; x < 3000; ++x) numbers.push_back(std::to_string(x));
  std::mt19937 random(7);
  for (int i = 0; i < 1000; ++i) {
    const std::string x = std::to_string(std::uniform_int_distribution(1, 19999)(random));
    numbers.push_back(i % 3 == 0 ? "00" + x : x);
  }
  ExpectSameAsTheSearch(kFactorsLine, numbers, OnNumberFields<ListFactors, &ChangedFlags::factorsChanged>, literal::ListFactors);
}

TEST(PrimeFactorsLine, ListsThePrimeFactorsInIncreasingOrder) {
  const Case cases[] = {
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
  for (const Case& c : cases) ExpectCaption(kPrimeFactorsLine, c);
}

// n entries of the same text.
std::string Repeated(const std::string& entry, int n) {
  std::string list = entry;
  for (int i = 1; i < n; ++i) list += " , " + entry;
  return list;
}

TEST(PrimeFactorsLine, NumbersFromTwoToThe53OnAreFactorisedExactlyInFull) {
  const Case cases[] = {
      {"9007199254740993", "3 , 107 , 28059810762433"},
      {"18446744073709551615", "3 , 5 , 17 , 257 , 641 , 65537 , 6700417"},
      {"00018446744073709551615", "3 , 5 , 17 , 257 , 641 , 65537 , 6700417"},
      {"18446744073709551557", "18446744073709551557"},
      {"18446743979220271189", "4294967279 , 4294967291"},
      {"9007199254740992", Repeated("2", 53)},
      {"9223372036854775808", Repeated("2", 63)},
      {"10000000000000000000", Repeated("2", 19) + " , " + Repeated("5", 19)},
  };
  for (const Case& c : cases) ExpectCaption(kPrimeFactorsLine, c);
}

TEST(PrimeFactorsLine, ScreenedTextsAnswerOrWaitWithTheFlagSet) {
  const Case cases[] = {{"0", "", true},     {"1", "", true},       {"2", "2", true},
                        {"", "2 , 5", true}, {"1a", "2 , 5", true}, {" 10", "2 , 5", true}};
  for (const Case& c : cases) ExpectCaption(kPrimeFactorsLine, c);
}

TEST(PrimeFactorsLine, FailuresLeaveTheCaptionAndTheFlag) {
  struct Failure {
    std::string number, message;
  } cases[] = {
      {"00", "Floating point division by zero."},
      {"000000000000000000000000", "Floating point division by zero."},
      {"18446744073709551616", "'18446744073709551616' is too large for this calculation."},
      {"99999999999999999999999", "'99999999999999999999999' is too large for this calculation."},
  };
  for (const auto& c : cases) {
    StartedForm run;
    Type(run.form.primeFactorsNumber, c.number);
    EXPECT_EQ(ErrorOf([&] { return run.form.PrimeFactorsStep(); }), c.message) << c.number;
    EXPECT_EQ(run.form.primeFactorsAnswer.Text(), "2 , 5");
    EXPECT_TRUE(run.form.Flags().primeFactorsChanged);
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
  ExpectSameAsTheSearch(kPrimeFactorsLine, numbers, OnNumberFields<ListPrimeFactors, &ChangedFlags::primeFactorsChanged>, literal::ListPrimeFactors);
}

}  // namespace
}  // namespace numlark::testing
