#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arithmetic/errors.h"
#include "arithmetic/extended.h"
#include "arithmetic/number_text.h"

namespace numlark {
namespace {

std::string ConvertMessage(auto convert) {
  try {
    convert();
  } catch (const ConversionError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(IsDigitString, AcceptsOnlyNonEmptyAsciiDigitTexts) {
  struct Case {
    const char* text;
    bool digits;
  } cases[] = {{"", false},    {"0", true},    {"007", true},  {"2147483648", true}, {" 7", false},
               {"7 ", false},  {"+7", false},  {"-7", false},  {"7.0", false},       {"7a", false},
               {"\xd9\xa3", false /* Arabic-Indic three */}};
  for (const auto& c : cases) EXPECT_EQ(IsDigitString(c.text), c.digits) << '"' << c.text << '"';
}

TEST(ParseInteger, ReadsDecimalAndHexadecimalForms) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {{"007", 7},          {"00000000002147483647", 2147483647}, {"-2147483648", -2147483648},
               {"  +12", 12},       {"$FF", 255},                         {"0x10", 16},
               {"X1f", 31},         {"$FFFFFFFF", -1},                    {"-$10", -16},
               {"0X0000000000001", 1}};
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(ParseInteger, RefusesEverythingElseQuotingTheWholeText) {
  for (const char* text : {"2147483648", "99999999999", "-2147483649", "", "-", " ", "12 ", "1.0", "$", "0x",
                           "$100000000", "1e3", "\t1", "12a"}) {
    EXPECT_EQ(ConvertMessage([&] { ParseInteger(text); }), std::string("'") + text + "' is not a valid integer value")
        << text;
  }
}

TEST(ParseNumber, ReadsTheAcceptedForm) {
  struct Case {
    const char* text;
    long double value;
  } cases[] = {{"9.876", 9.876L}, {" 9.876 ", 9.876L}, {"+9.876", 9.876L}, {".5", 0.5L},   {"-.5", -0.5L},
               {"5.", 5},         {".", 0},            {"5E", 5},          {"5e+", 5},     {"1e3", 1000},
               {"1E-3", 0.001L},  {"2.5e2", 250},      {"1e-400", 1e-400L},      {"00012", 12},  {"1e999", 1e999L}};
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text, "."), c.value) << c.text;
}

TEST(ParseNumber, SumsTheDigitsAndScalesOnce) {
  // 9876 / 1000 rounded once to extended, not 9 + 0.876.
  EXPECT_EQ(ParseNumber("9.876", "."), 9876.0L / 1000.0L);
  EXPECT_EQ(ParseNumber("1254136e-7", "."), 1254136.0L / 10000000.0L);
}

TEST(ParseNumber, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(ParseNumber("-0", ".")));
  EXPECT_EQ(FormatNumber(ParseNumber("-0", "."), "."), "0");
}

TEST(ParseNumber, RefusesEverythingElseQuotingTheWholeText) {
  for (const char* text : {"e3", "- 5", "1 000", "9.8.7", "", "9,876", "abc", "  ", "1e5000", "\t1", "1e4999",
                           "5e-1x", "1..", "+", "-", "$FF", "0x10", "1,5"}) {
    EXPECT_EQ(ConvertMessage([&] { ParseNumber(text, "."); }),
              std::string("'") + text + "' is not a valid floating point value")
        << text;
  }
}

TEST(ParseNumber, ExponentDigitsAreReadWhileBelowFiveHundred) {
  EXPECT_EQ(ParseNumber("1e4000", "."), 1e4000L);  // read whole
  EXPECT_EQ(ConvertMessage([] { ParseNumber("1e4999", "."); }),
            "'1e4999' is not a valid floating point value");  // read whole, beyond the range
  EXPECT_EQ(ParseNumber("1e-4000", "."), 1e-4000L);
  EXPECT_EQ(ParseNumber("1e-4999", "."), 0);  // too small: zero, no error
  EXPECT_THROW(ParseNumber("1e-9999", "."), ConversionError);  // a digit after reaching 500
  EXPECT_EQ(ParseNumber("1e", "."), 1);
  EXPECT_EQ(ParseNumber("1e-", "."), 1);
}

TEST(ParseNumber, ThousandsOfDigitsBeyondTheRangeAreRefusedNotInfinite) {
  EXPECT_THROW(ParseNumber(std::string(5000, '9'), "."), ConversionError);
  EXPECT_EQ(ParseNumber("0." + std::string(600, '0') + "1", "."), 1e-601L);
  EXPECT_EQ(ParseNumber("0." + std::string(6000, '0') + "1", "."), 0);
}

TEST(ParseNumber, UsesTheSeparatorItIsGiven) {
  EXPECT_EQ(ParseNumber("9,876", ","), 9.876L);
  EXPECT_EQ(ConvertMessage([] { ParseNumber("9.876", ","); }), "'9.876' is not a valid floating point value");
  EXPECT_EQ(ParseNumber("2\xd9\xab" "5", "\xd9\xab"), 2.5L);  // Arabic decimal separator
}

TEST(FormatNumber, WritesTheGeneralNumberFormat) {
  struct Case {
    long double value;
    const char* text;
  } cases[] = {
      {21, "21"},
      {7.0L / 3.0L, "2.33333333333333"},
      {2.0L / 3.0L, "0.666666666666667"},
      {static_cast<double>(0.1), "0.1"},
      {-2.5L, "-2.5"},
      {1200, "1200"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {0.000012345L, "1.2345E-5"},
      {-1e-20L, "-1E-20"},
      {0, "0"},
      {-0.0L, "0"},
      {9999999999999995.0L, "1E16"},  // fifteen nines and a 5 carry into a new digit
      {0.9999999999999995L, "1"},
      {99999989.0L * 99999971.0L, "9.99999600000032E15"},
      {std::numeric_limits<long double>::denorm_min(), "0"},
      {1e-4000L, "1E-4000"},
      {1e4000L, "1E4000"},
      {2147483647, "2147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, "."), c.text) << static_cast<double>(c.value);
}

TEST(FormatNumber, UsesTheSeparatorItIsGiven) {
  EXPECT_EQ(FormatNumber(7.0L / 3.0L, ","), "2,33333333333333");
  EXPECT_EQ(FormatNumber(0.00012345L, ","), "0,00012345");
  EXPECT_EQ(FormatNumber(1.5e-7L, ","), "1,5E-7");
}

TEST(FormatNumber, WritesInfinityAndNotANumber) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::infinity(), "."), "INF");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<long double>::infinity(), "."), "-INF");
  EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::quiet_NaN(), "."), "NAN");
}

TEST(FormatInteger, WritesPlainDigits) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-2147483648LL), "-2147483648");
  EXPECT_EQ(FormatInteger(17636), "17636");
}

TEST(Extended, IntegralAndFractionalPartsTruncateTowardZero) {
  EXPECT_EQ(IntegralPart(2.75L), 2);
  EXPECT_EQ(IntegralPart(-2.75L), -2);
  EXPECT_EQ(FractionalPart(-2.75L), -0.75L);
  EXPECT_TRUE(IsWhole(-0.0L));
}

TEST(Extended, RoundToNearestTiesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(RoundToNearest(2.5L), 2);
  EXPECT_EQ(RoundToNearest(3.5L), 4);
  EXPECT_EQ(RoundToNearest(-2.5L), -2);
  EXPECT_EQ(RoundToNearest(-3.5L), -4);
  EXPECT_EQ(RoundToNearest(-9223372036854775808.0L), INT64_MIN);
  EXPECT_THROW(RoundToNearest(9223372036854775808.0L), InvalidOperationError);
  EXPECT_THROW(RoundToNearest(1.6e19L), InvalidOperationError);
}

TEST(Extended, FaultsRaiseTheirErrorsAtTheOperation) {
  EXPECT_THROW(Div(0, 0), InvalidOperationError);
  EXPECT_THROW(Div(1, 0), DivisionByZeroError);
  EXPECT_THROW(Div(-1, -0.0L), DivisionByZeroError);
  EXPECT_THROW(Mul(1e4000L, 1e4000L), OverflowError);
  EXPECT_THROW(Add(1.1e4932L, 1.1e4932L), OverflowError);
  EXPECT_THROW(Sub(-1.1e4932L, 1.1e4932L), OverflowError);
  EXPECT_THROW(StoreDouble(ParseNumber("1e400", ".")), OverflowError);
  EXPECT_EQ(StoreDouble(1e-400L), 0.0);
  EXPECT_THROW(Ln(0), DivisionByZeroError);
  EXPECT_THROW(Ln(-1), InvalidOperationError);
  EXPECT_THROW(Exp(20000), OverflowError);
  EXPECT_EQ(Exp(-20000), 0);
}

TEST(Extended, StoringAsADoubleRoundsTheExtendedValueAgain) {
  // 2^53 + 1 + 2^-11 rounds up to 2^53 + 2 when rounded once to a double;
  // rounded to extended first it lands on the tie 2^53 + 1 and goes to even.
  EXPECT_EQ(StoreDouble(Add(9007199254740993.0L, 0x1p-11L)), 9007199254740992.0);
}

TEST(ErrorMessages, AreBuiltByConcatenationAndGainAFinalFullStop) {
  EXPECT_EQ(ErrorBoxText(DivisionByZeroError().what()), "Floating point division by zero.");
  EXPECT_EQ(ErrorBoxText(InvalidOperationError().what()), "Invalid floating point operation.");
  EXPECT_EQ(ErrorBoxText(OverflowError().what()), "Floating point overflow.");
  EXPECT_EQ(ErrorBoxText(NotAValidInteger("99999999999").what()), "'99999999999' is not a valid integer value.");
  EXPECT_EQ(ErrorBoxText(NotAValidFloat("").what()), "'' is not a valid floating point value.");
  EXPECT_EQ(ErrorBoxText(NotAValidFloat("%s%n%x").what()), "'%s%n%x' is not a valid floating point value.");
  EXPECT_EQ(ErrorBoxText("ends in a full stop."), "ends in a full stop.");
  EXPECT_EQ(ErrorBoxText("ends in a comma,"), "ends in a comma,");
}

TEST(ErrorMessages, QuoteLongTextsByTheirFirstSixtyFourCharacters) {
  const std::string exact(64, '7');
  EXPECT_EQ(QuoteText(exact), exact);
  EXPECT_EQ(QuoteText(" 12 "), " 12 ");
  EXPECT_EQ(QuoteText(exact + "8"), exact + "\u2026");
  std::string threes;
  for (int i = 0; i < 70; ++i) threes += "\xd9\xa3";  // two bytes each
  EXPECT_EQ(QuoteText(threes), threes.substr(0, 128) + "\u2026");
  EXPECT_EQ(QuoteText(std::string("1e\0\0", 4)), "1e\u2400\u2400");
  EXPECT_EQ(NotAValidInteger(std::string(1 << 20, '9')).what(),
            "'" + std::string(64, '9') + "\u2026' is not a valid integer value");
}

}  // namespace
}  // namespace numlark
