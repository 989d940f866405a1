/*
 * Checks how typed text becomes a number and a number becomes text again, and the arithmetic and
 * errors in between. Numbers are Extended values with a 64-bit significand, so expected values
 * that no double holds exactly are built from their stored bits. Parsing either returns a value or
 * throws an error quoting the typed text, and formatting writes at most fifteen significant
 * digits. The later tests cover rounding, the faults of single operations, and the messages the
 * errors carry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arithmetic/errors.h"
#include "arithmetic/extended.h"
#include "arithmetic/number_text.h"
#include "support/error_of.h"

namespace numlark {
namespace {

// A conversion that wrongly succeeds yields "accepted", so the comparison fails with a readable
// word in place of a missing message.
std::string ConvertMessage(auto convert) { return testing::ErrorOf(convert).value_or("accepted"); }

// An extended value by its stored bits, for the values that no double or
// whole number gives exactly; each is named by the decimal it is nearest to.
Extended Stored(std::uint64_t significand, std::uint16_t signExponent) {
  // The top bit of signExponent is the sign and the rest an exponent with 16383 added. For k9_876,
  // 0x4002 is 16383 + 3 and the significand stands for about 1.2345, and 1.2345 x 2^3 = 9.876.
  return Extended::FromBits({significand, signExponent});
}
const Extended k9_876 = Stored(0x9E04189374BC6A7F, 0x4002);
const Extended k1e4000 = Stored(0xD1BA8323FE558C61, 0x73E6);
const Extended k1e_4000 = Stored(0x9C3D73864F3805C0, 0x0C17);
const Extended k1_1e4932 = Stored(0xECB12AED7F5875E1, 0x7FFE);
const Extended k1e_400 = Stored(0x95FE7E07C91EFAFA, 0x3ACE);

// Only the characters are judged, not the size: 2147483648 passes here, though ParseInteger
// refuses it.
TEST(IsDigitString, AcceptsOnlyNonEmptyAsciiDigitTexts) {
  struct Case {
    const char* text;
    bool digits;
  } cases[] = {{"", false},    {"0", true},    {"007", true},  {"2147483648", true}, {" 7", false},
               {"7 ", false},  {"+7", false},  {"-7", false},  {"7.0", false},       {"7a", false},
               {"\xd9\xa3", false /* Arabic-Indic three */}};
  for (const auto& c : cases) EXPECT_EQ(IsDigitString(c.text), c.digits) << '"' << c.text << '"';
}

// Decimal texts must fit the signed range, but hexadecimal ones may fill all 32 bits, so $FFFFFFFF
// is read as -1. Leading zeros do not count towards the length.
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

// Spaces are accepted before the number but not after it, and a tab nowhere. $100000000 needs a
// 33rd bit, so it is refused where $FFFFFFFF was not.
TEST(ParseInteger, RefusesEverythingElseQuotingTheWholeText) {
  for (const char* text : {"2147483648", "99999999999", "-2147483649", "", "-", " ", "12 ", "1.0", "$", "0x",
                           "$100000000", "1e3", "\t1", "12a"}) {
    EXPECT_EQ(ConvertMessage([&] { ParseInteger(text); }), std::string("'") + text + "' is not a valid integer value.")
        << text;
  }
}

// Digits may be missing on either side of the separator, or on both, so "." is 0, and an exponent
// without digits counts as 0. 1e999 is far beyond a double but well inside the extended range.
TEST(ParseNumber, ReadsTheAcceptedForm) {
  struct Case {
    const char* text;
    Extended value;
  } cases[] = {{"9.876", k9_876},  {" 9.876 ", k9_876}, {"+9.876", k9_876}, {".5", 0.5},     {"-.5", -0.5},
               {"5.", 5},          {".", 0},            {"5E", 5},          {"5e+", 5},      {"1e3", 1000},
               {"1E-3", Stored(0x83126E978D4FDF3B, 0x3FF5)},                {"2.5e2", 250},  {"1e-400", k1e_400},
               {"00012", 12},      {"1e999", Stored(0xC2D7C194B0FE2338, 0x4CF5)}};
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text, "."), c.value) << c.text;
}

TEST(ParseNumber, SumsTheDigitsAndScalesOnce) {
  // 9876 / 1000 rounded once to extended, not 9 + 0.876.
  EXPECT_EQ(ParseNumber("9.876", "."), Div(9876, 1000));
  EXPECT_EQ(ParseNumber("1254136e-7", "."), Div(1254136, 10000000));
  // The stored bits are pinned too, so an error in the last place shows: 0x3FFC is 16383 - 3,
  // which puts the value between 1/8 and 1/4.
  EXPECT_EQ(ParseNumber("1254136e-7", ".").Bits(), Stored(0x806C6C39E4FE1BFA, 0x3FFC).Bits());
}

TEST(ParseNumber, NegativeZeroKeepsItsSign) {
  // The sign is read from the bits because -0 compares equal to 0. Formatting then drops it.
  EXPECT_TRUE(IsNegative(ParseNumber("-0", ".").Bits()));
  EXPECT_EQ(FormatNumber(ParseNumber("-0", "."), "."), "0");
}

// The hexadecimal forms belong to ParseInteger alone. A lone sign is refused although a lone
// separator is read as 0, and 1e5000 fails after its exponent reaches 500 with a digit still to
// come.
TEST(ParseNumber, RefusesEverythingElseQuotingTheWholeText) {
  for (const char* text : {"e3", "- 5", "1 000", "9.8.7", "", "9,876", "abc", "  ", "1e5000", "\t1", "1e4999",
                           "5e-1x", "1..", "+", "-", "$FF", "0x10", "1,5"}) {
    EXPECT_EQ(ConvertMessage([&] { ParseNumber(text, "."); }),
              std::string("'") + text + "' is not a valid floating point value.")
        << text;
  }
}

// Another exponent digit is taken while the value so far is below 500. For 4999 the steps are 4,
// 49, 499, so the last digit is still read; for 9999 they are 9, 99, 999, and the fourth 9 is left
// over as a stray character. That is why 1e-9999 is an error while 1e-4999 is simply 0.
TEST(ParseNumber, ExponentDigitsAreReadWhileBelowFiveHundred) {
  EXPECT_EQ(ParseNumber("1e4000", "."), k1e4000);  // read whole
  EXPECT_EQ(ConvertMessage([] { ParseNumber("1e4999", "."); }),
            "'1e4999' is not a valid floating point value.");  // read whole, beyond the range
  EXPECT_EQ(ParseNumber("1e-4000", "."), k1e_4000);
  EXPECT_EQ(ParseNumber("1e-4999", "."), 0);  // too small: zero, no error
  EXPECT_THROW(ParseNumber("1e-9999", "."), ConversionError);  // a digit after reaching 500
  EXPECT_EQ(ParseNumber("1e", "."), 1);
  EXPECT_EQ(ParseNumber("1e-", "."), 1);
}

// The range is also checked for numbers written without an exponent: 5000 nines lie beyond the
// largest extended value, near 1.19E4932. At the small end 10^-601 is still held, and 10^-6001
// becomes 0.
TEST(ParseNumber, ThousandsOfDigitsBeyondTheRangeAreRefusedNotInfinite) {
  EXPECT_THROW(ParseNumber(std::string(5000, '9'), "."), ConversionError);
  EXPECT_EQ(ParseNumber("0." + std::string(600, '0') + "1", "."), Stored(0xB7B36EEB55DDCBAE, 0x3832));
  EXPECT_EQ(ParseNumber("0." + std::string(6000, '0') + "1", "."), 0);
}

TEST(ParseNumber, UsesTheSeparatorItIsGiven) {
  EXPECT_EQ(ParseNumber("9,876", ","), k9_876);
  EXPECT_EQ(ConvertMessage([] { ParseNumber("9.876", ","); }), "'9.876' is not a valid floating point value.");
  // The separator is a string, as it may take several bytes. The literal is split before the 5
  // because a hexadecimal escape would otherwise take that digit in.
  EXPECT_EQ(ParseNumber("2\xd9\xab" "5", "\xd9\xab"), 2.5);  // Arabic decimal separator
}

// Plain digits are used from 0.0001 up to fifteen digits before the separator, and an exponent
// outside that. The choice follows the rounding: 9999999999999995 has sixteen digits, and cut to
// fifteen it carries all the way to 1E16.
TEST(FormatNumber, WritesTheGeneralNumberFormat) {
  struct Case {
    Extended value;
    const char* text;
  } cases[] = {
      {21, "21"},
      {Div(7, 3), "2.33333333333333"},
      {Div(2, 3), "0.666666666666667"},
      {static_cast<double>(0.1), "0.1"},
      {-2.5, "-2.5"},
      {1200, "1200"},
      {999999999999999, "999999999999999"},
      {1e15, "1E15"},
      {562949953421311, "562949953421311"},      // 2^49 - 1: every bit of a whole number
      {Div(1999999999999999, 2), "1E15"},        // a half below 10^15 rounds up to it
      {123456789012345678, "1.23456789012346E17"},
      {Stored(0xD1B71758E219652C, 0x3FF1), "0.0001"},
      {Stored(0xA7C5AC471B478423, 0x3FEE), "1E-5"},
      {Stored(0xCF1D5F0B7E386A2A, 0x3FEE), "1.2345E-5"},
      {Stored(0xBCE5086492111AEB, 0xBFBC), "-1E-20"},
      {0, "0"},
      {-0.0, "0"},
      {9999999999999995, "1E16"},  // fifteen nines and a 5 carry into a new digit
      {Stored(0xFFFFFFFFFFFFDBF9, 0x3FFE), "1"},
      {std::int64_t{99999989} * 99999971, "9.99999600000032E15"},
      {Stored(1, 0), "0"},  // the smallest subnormal
      {k1e_4000, "1E-4000"},
      {k1e4000, "1E4000"},
      {2147483647, "2147483647"},
  };
  // The cast serves the failure text alone; a value such as 1E4000 does not fit a double, but the
  // comparison uses the extended one.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, "."), c.text) << static_cast<double>(c.value);
}

TEST(FormatNumber, UsesTheSeparatorItIsGiven) {
  EXPECT_EQ(FormatNumber(Div(7, 3), ","), "2,33333333333333");
  EXPECT_EQ(FormatNumber(Stored(0x81725B672EE3425A, 0x3FF2), ","), "0,00012345");
  EXPECT_EQ(FormatNumber(Stored(0xA10FAFA06C1BB20D, 0x3FE8), ","), "1,5E-7");
}

// Both infinities share one significand and differ in the sign bit. The last value has its sign
// bit set as well, yet NAN is written without a minus.
TEST(FormatNumber, WritesInfinityAndNotANumber) {
  EXPECT_EQ(FormatNumber(Stored(0x8000000000000000, 0x7FFF), "."), "INF");
  EXPECT_EQ(FormatNumber(Stored(0x8000000000000000, 0xFFFF), "."), "-INF");
  EXPECT_EQ(FormatNumber(Stored(0xC000000000000000, 0xFFFF), "."), "NAN");
}

TEST(FormatInteger, WritesPlainDigits) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-2147483648LL), "-2147483648");
  EXPECT_EQ(FormatInteger(17636), "17636");
}

// Both parts keep the sign of the number, so they add up to it again: -2 + -0.75 = -2.75.
TEST(Extended, IntegralAndFractionalPartsTruncateTowardZero) {
  EXPECT_EQ(IntegralPart(2.75), 2);
  EXPECT_EQ(IntegralPart(-2.75), -2);
  EXPECT_EQ(FractionalPart(-2.75), -0.75);
  EXPECT_TRUE(IsWhole(-0.0));
}

TEST(Extended, RoundToNearestTiesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(RoundToNearest(2.5), 2);
  EXPECT_EQ(RoundToNearest(3.5), 4);
  EXPECT_EQ(RoundToNearest(-2.5), -2);
  EXPECT_EQ(RoundToNearest(-3.5), -4);
  EXPECT_EQ(RoundToNearest(INT64_MIN), INT64_MIN);
  // 2^63 is one more than the largest signed 64-bit number, while -2^63, accepted above, is
  // exactly the smallest.
  EXPECT_THROW(RoundToNearest(std::uint64_t{1} << 63), InvalidOperationError);
  EXPECT_THROW(RoundToNearest(16000000000000000000u), InvalidOperationError);
}

// A fault is thrown by the operation that causes it, so no infinity or NaN travels on into later
// steps.
TEST(Extended, FaultsRaiseTheirErrorsAtTheOperation) {
  EXPECT_THROW(Div(0, 0), InvalidOperationError);
  EXPECT_THROW(Div(1, 0), DivisionByZeroError);
  EXPECT_THROW(Div(-1, -0.0), DivisionByZeroError);
  EXPECT_THROW(Mul(k1e4000, k1e4000), OverflowError);
  EXPECT_THROW(Add(k1_1e4932, k1_1e4932), OverflowError);
  EXPECT_THROW(Sub(-k1_1e4932, k1_1e4932), OverflowError);
  // Parsing 1e400 succeeds, so the overflow comes from storing it as a double. A value too small
  // for a double, as in the next line, becomes 0 without an error.
  EXPECT_THROW(StoreDouble(ParseNumber("1e400", ".")), OverflowError);
  EXPECT_EQ(StoreDouble(k1e_400), 0.0);
}

// Near 2^53 neighbouring extended values lie 2^-10 apart, so the added 2^-11 is itself half a
// step, and the sum falls back to 2^53 + 1 before the double is made.
TEST(Extended, StoringAsADoubleRoundsTheExtendedValueAgain) {
  // 2^53 + 1 + 2^-11 rounds up to 2^53 + 2 when rounded once to a double;
  // rounded to extended first it lands on the tie 2^53 + 1 and goes to even.
  EXPECT_EQ(StoreDouble(Add(9007199254740993, Ldexp(Extended(1), -11))), 9007199254740992.0);
}

TEST(ErrorMessages, CarryTheirIdentifierAndQuotedTextAndSayThemInEnglish) {
  using Id = CalculationMessageId;
  struct Case {
    // The errors are held here as plain CalculationError values, so the message and the English
    // text have to survive the copy into that type.
    CalculationError error;
    CalculationMessage message;
    const char* english;
  } cases[] = {
      {DivisionByZeroError(), {Id::DivisionByZero, ""}, "Floating point division by zero."},
      {InvalidOperationError(), {Id::InvalidOperation, ""}, "Invalid floating point operation."},
      {OverflowError(), {Id::Overflow, ""}, "Floating point overflow."},
      {NotAValidInteger("99999999999"), {Id::NotAValidInteger, "99999999999"}, "'99999999999' is not a valid integer value."},
      {NotAValidFloat(""), {Id::NotAValidFloat, ""}, "'' is not a valid floating point value."},
      {TooLargeForThisCalculation("1e999"), {Id::TooLargeForThisCalculation, "1e999"}, "'1e999' is too large for this calculation."},
      {TooSmallToWriteAsAFraction("1e-17"), {Id::TooSmallToWriteAsAFraction, "1e-17"}, "'1e-17' is too small to write as a fraction."},
      // A typed format or placeholder is quoted as typed, never filled in.
      {NotAValidFloat("%s%n%x"), {Id::NotAValidFloat, "%s%n%x"}, "'%s%n%x' is not a valid floating point value."},
      {NotAValidInteger("%1%1"), {Id::NotAValidInteger, "%1%1"}, "'%1%1' is not a valid integer value."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.Message(), c.message) << c.english;
    EXPECT_EQ(EnglishText(c.message), c.english);
    EXPECT_STREQ(c.error.what(), c.english);
  }
}

// The limit counts characters, not bytes: 70 two-byte digits are cut after 64 of them, which is
// 128 bytes. A text of exactly 64 is quoted whole, and the 65th character brings the ellipsis.
TEST(ErrorMessages, QuoteLongTextsByTheirFirstSixtyFourCharacters) {
  const std::string exact(64, '7');
  EXPECT_EQ(QuoteText(exact), exact);
  EXPECT_EQ(QuoteText(" 12 "), " 12 ");
  EXPECT_EQ(QuoteText(exact + "8"), exact + "\u2026");
  std::string threes;
  for (int i = 0; i < 70; ++i) threes += "\xd9\xa3";  // two bytes each
  EXPECT_EQ(QuoteText(threes), threes.substr(0, 128) + "\u2026");
  // The explicit length 4 keeps the two zero bytes in the string; each is quoted as a visible
  // symbol, since a raw one would end the text returned by what() early.
  EXPECT_EQ(QuoteText(std::string("1e\0\0", 4)), "1e\u2400\u2400");
  EXPECT_EQ(NotAValidInteger(std::string(1 << 20, '9')).what(),
            "'" + std::string(64, '9') + "\u2026' is not a valid integer value.");
}

}  // namespace
}  // namespace numlark
