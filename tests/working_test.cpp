/*
 * Pins down the worked solutions twice over: what they say and whether their arithmetic holds.
 * Each row of the first table builds a working, which one test turns into English and compares
 * sentence by sentence, and another hands to the checker, expecting no faults. A second table
 * feeds the same checker steps that are wrong on purpose, so that its silence about the first
 * table means something. The last test fills sentence templates with a times sign other than the
 * English one. The tests share just constant tables, so they may run in any order or alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sections/decimal_row.h"
#include "sections/section_working.h"
#include "sections/simplified_fraction.h"
#include "sections/working_text.h"
#include "tests/support/section_outcomes.h"
#include "tests/support/working_check.h"

namespace numlark {
namespace {

// Packs one arithmetic row into inputs. The order of the six texts matters: whole part, top and
// bottom of the first number, then the same of the second. So {"3", "1", "3", "-1", "2", "3"}
// stands for 3 1/3 and -1 2/3.
ArithmeticInputs A(std::array<std::string, 6> texts, Operation operation) {
  ArithmeticInputs inputs;
  // The inputs stay texts because numbers would lose cases the table needs: "-0" keeps its minus
  // sign, so -0 2/3 works out as -2/3; "" leaves the section waiting; "1.5" takes it to the
  // sentence about decimal values.
  inputs.texts = std::move(texts);
  // The operation decides the middle steps the rows expect: Plus and Minus first need one common
  // bottom, while Divide adds a reciprocal step and then goes on as Multiply does.
  inputs.operation = operation;
  return inputs;
}

// The working of the two sections whose answers two calculations write,
// from their rules, the second reading what the first wrote.
Working SimplifiedFraction(const std::string& numerator, const std::string& denominator) {
  // The order of the two calculations is the order of the sentences: for 21 and 9 first the
  // divisor 3 and 21/9 = 7/3, then the decimal. The decimal sentence still divides the numbers put
  // in, 21 ÷ 9, and not the reduced 7 ÷ 3. Flags not named here keep their defaults.
  return testing::WorkSection({numerator, denominator, "", "", ""}, {.simplifiedChanged = true}, {ReduceFraction, WriteDecimalValue}).working;
}

// Takes the decimal as typed, exponent and sign included. The separator here is the one the text
// is read with; a Case names its separator again for writing the sentences, and the two have to
// agree. DecimalComma, for one, gives "," in both places to get 9,876 back.
Working DecimalRow(const std::string& text, const std::string& separator) {
  // DecimalToFraction has to run first, because the mixed number is made from the reduced fraction
  // it leaves: 4.94 becomes 494/100, then 247/50, and only then does 247 ÷ 50 = 4 remainder 47
  // give 4 47/50.
  return testing::WorkSection({text, "", "", "", "", ""}, {.decimalChanged = true, .decimalFractionChanged = true},
                              {DecimalToFraction, FractionToMixedNumber}, separator)
      .working;
}

// One row drives both Worked tests, so a new row in kCases is checked for wording and for
// arithmetic without further test code.
struct Case {
  // Ends up in the test's name, as in EverySection/Worked.InEnglishStepByStep/Sum. GoogleTest
  // takes letters, digits and underscores here and stops the run on a name used twice in the
  // table.
  const char* name;
  // A function rather than a finished Working, so the calculation runs inside the test that asks
  // for it. A row that throws then fails its own test, and no section code runs during static
  // initialisation, when globals of other source files may not be set up yet. Each test calls it
  // afresh, so neither sees the other's working.
  std::function<Working()> build;
  // Used for writing the sentences only; the arithmetic check does not look at it.
  const char* separator;
  // One sentence for each step, in order. The lists are compared whole, so a missing, extra or
  // swapped step fails as surely as a changed word. Signs such as ×, ÷ and ² must match byte for
  // byte, and so must the choice between "=" for an exact decimal, as in 3 ÷ 8 = 0.375, and "≈"
  // with the word "rounded", as in 21 ÷ 9 ≈ 2.33333333333333.
  std::vector<std::string> expected;
};

// The English working of each section, sentence by sentence.
const Case kCases[] = {
    {"MixedToImproper", [] { return MixedToImproperWorking("2", "3", 2, 3, 9); }, ".",
     {"Whole part times denominator, plus numerator: 2 × 9 + 3 = 21, so 2 3/9 = 21/9."}},
    {"ImproperToMixed", [] { return ImproperToMixedWorking(21, 9); }, ".",
     {"21 ÷ 9 = 2 remainder 3, so 21/9 = 2 3/9."}},
    {"ProperFractionToMixed", [] { return ImproperToMixedWorking(3, 9); }, ".",
     {"3/9 lies between -1 and 1, so its whole part is 0."}},
    {"Simplified", [] { return SimplifiedFraction("21", "9"); }, ".",
     {"The greatest common divisor of 21 and 9 is 3.",
      "21/9 = 7/3: top and bottom were divided by 3.",
      "As a decimal, rounded: 21 ÷ 9 ≈ 2.33333333333333."}},
    {"SimplifiedZero", [] { return SimplifiedFraction("0", "9"); }, ".",
     {"The greatest common divisor of 0 and 9 is 9.",
      "0/9 = 0: top and bottom were divided by 9.",
      "As a decimal: 0 ÷ 9 = 0."}},
    {"SimplifiedLowest", [] { return SimplifiedFraction("7", "3"); }, ".",
     {"The greatest common divisor of 7 and 3 is 1.",
      "7/3 is already in lowest terms.",
      "As a decimal, rounded: 7 ÷ 3 ≈ 2.33333333333333."}},
    {"DecimalPlaceValue", [] { return DecimalRow("0.75", "."); }, ".",
     {"By place value, 0.75 = 75/100.",
      "75/100 = 3/4: top and bottom were divided by 25.",
      "3/4 lies between -1 and 1, so its whole part is 0."}},
    {"DecimalLowestTerms", [] { return DecimalRow("0.14", "."); }, ".",
     {"By place value, 0.14 = 14/100.",
      "14/100 = 7/50: top and bottom were divided by 2.",
      "7/50 lies between -1 and 1, so its whole part is 0."}},
    {"DecimalMixed", [] { return DecimalRow("4.94", "."); }, ".",
     {"By place value, 4.94 = 494/100.",
      "494/100 = 247/50: top and bottom were divided by 2.",
      "247 ÷ 50 = 4 remainder 47, so 247/50 = 4 47/50."}},
    {"DecimalStart", [] { return DecimalRow("9.876", "."); }, ".",
     {"By place value, 9.876 = 9876/1000.",
      "9876/1000 = 2469/250: top and bottom were divided by 4.",
      "2469 ÷ 250 = 9 remainder 219, so 2469/250 = 9 219/250."}},
    {"DecimalComma", [] { return DecimalRow("9,876", ","); }, ",",
     {"By place value, 9,876 = 9876/1000.",
      "9876/1000 = 2469/250: top and bottom were divided by 4.",
      "2469 ÷ 250 = 9 remainder 219, so 2469/250 = 9 219/250."}},
    {"DecimalNegative", [] { return DecimalRow("-1.5", "."); }, ".",
     {"By place value, -1.5 = -15/10.",
      "-15/10 = -3/2: top and bottom were divided by 5.",
      "3 ÷ 2 = 1 remainder 1, so -3/2 = -1 1/2."}},
    {"DecimalNegativeBelowOne", [] { return DecimalRow("-0.5", "."); }, ".",
     {"By place value, -0.5 = -5/10.",
      "-5/10 = -1/2: top and bottom were divided by 5.",
      "-1/2 lies between -1 and 1, so its whole part is 0."}},
    {"DecimalWhole", [] { return DecimalRow("2", "."); }, ".",
     {"By place value, 2 = 2/1.",
      "2/1 is already in lowest terms.",
      "2 ÷ 1 = 2 remainder 0, so 2/1 = 2 0/1."}},
    {"DecimalExponent", [] { return DecimalRow("1.5e3", "."); }, ".",
     {"The number is written in exponent notation: 1.5 × 10 to the power 3, which is 1500.",
      "By place value, 1500 = 1500/1.",
      "1500/1 is already in lowest terms.",
      "1500 ÷ 1 = 1500 remainder 0, so 1500/1 = 1500 0/1."}},
    {"DecimalBinary", [] { return DecimalRow("1111e-19", "."); }, ".",
     {"The number is written in exponent notation: 1111 × 10 to the power -19, which is 0.0000000000000001111.",
      "By place value, 0.0000000000000001111 = 1111/10000000000000000000.",
      "The calculator holds 1.111E-16 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is 9000900090009001, which gives 1/9000900090009001.",
      "1/9000900090009001 is already in lowest terms."}},
    {"DecimalLongDigits", [] { return DecimalRow("0.1234567890123456789", "."); }, ".",
     {"By place value, 0.1234567890123456789 = 1234567890123456789/10000000000000000000.",
      "The calculator holds 0.123456789012346 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is 322222223, which gives 39780521/322222223.",
      "39780521/322222223 is already in lowest terms.",
      "39780521/322222223 lies between -1 and 1, so its whole part is 0."}},
    {"DecimalTooManyDigits", [] { return DecimalRow("12345678901234567890", "."); }, ".",
     {"The number has more digits than the calculator keeps, so it works with the nearest number it can hold, 1.23456789012346E19.",
      "1.23456789012346E19 is a whole number, so as a fraction it is 1.23456789012346E19/1."}},
    {"DecimalHuge", [] { return DecimalRow("1e300", "."); }, ".",
     {"1E300 is a whole number, so as a fraction it is 1E300/1."}},
    {"Factors", [] { return FactorsWorking(36); }, ".",
     {"Trying 1, 2, 3 and so on as factors of 36, each factor found gives a pair: 1 × 36, 2 × 18, 3 × 12, 4 × 9, 6 × 6.",
      "The search stops before 7, because 7 × 7 is more than 36: a larger factor would pair with a smaller one already found.",
      "So the factors of 36 are 1, 2, 3, 4, 6, 9, 12, 18, 36."}},
    {"FactorsOfZero", [] { return FactorsWorking(0); }, ".",
     {"Every whole number divides 0, so every whole number is a factor of 0."}},
    {"FactorsOfPrime", [] { return FactorsWorking(13); }, ".",
     {"Trying 1, 2, 3 and so on as factors of 13, each factor found gives a pair: 1 × 13.",
      "The search stops before 4, because 4 × 4 is more than 13: a larger factor would pair with a smaller one already found.",
      "So the factors of 13 are 1, 13."}},
    {"PrimeLadder", [] { return PrimeFactorsWorking(360); }, ".",
     {"Divide by the smallest prime that divides the number, again and again, until 1 is left.",
      "360 ÷ 2 = 180.",
      "180 ÷ 2 = 90.",
      "90 ÷ 2 = 45.",
      "45 ÷ 3 = 15.",
      "15 ÷ 3 = 5.",
      "5 ÷ 5 = 1.",
      "So 360 = 2 × 2 × 2 × 3 × 3 × 5.",
      "Written with powers: 360 = 2³ × 3² × 5."}},
    {"PrimeOne", [] { return PrimeFactorsWorking(1); }, ".",
     {"1 has no prime factors."}},
    {"PrimeZero", [] { return PrimeFactorsWorking(0); }, ".",
     {"0 has no prime factors: every whole number divides 0, so no product of primes makes it."}},
    {"PrimePrime", [] { return PrimeFactorsWorking(7); }, ".",
     {"7 is a prime number: its only factors are 1 and 7."}},
    {"PrimeLargeFactor", [] { return PrimeFactorsWorking(2018); }, ".",
     {"2018 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.",
      "2 divides 2018: 2018 ÷ 2 = 1009.",
      "1009 divides 2018: 2018 ÷ 1009 = 2.",
      "So 2018 = 2 × 1009.",
      "Written with powers: 2018 = 2 × 1009."}},
    {"PrimeTwentyDigits", [] { return PrimeFactorsWorking(18446743979220271189u); }, ".",
     {"18446743979220271189 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.",
      "4294967279 divides 18446743979220271189: 18446743979220271189 ÷ 4294967279 = 4294967291.",
      "4294967291 divides 18446743979220271189: 18446743979220271189 ÷ 4294967291 = 4294967279.",
      "So 18446743979220271189 = 4294967279 × 4294967291.",
      "Written with powers: 18446743979220271189 = 4294967279 × 4294967291."}},
    {"Multiple", [] { return LowestCommonMultipleWorking(12, 15); }, ".",
     {"By listing multiples:",
      "Multiples of 12: 12, 24, 36, 48, 60.",
      "Multiples of 15: 15, 30, 45, 60.",
      "The first multiple in both lists is 60.",
      "By prime factors:",
      "In prime factors, 12 = 2 × 2 × 3.",
      "In prime factors, 15 = 3 × 5.",
      "Each prime at its highest power: 2² × 3 × 5 = 60."}},
    {"MultipleLarge", [] { return LowestCommonMultipleWorking(123456, 654321); }, ".",
     {"By prime factors:",
      "In prime factors, 123456 = 2 × 2 × 2 × 2 × 2 × 2 × 3 × 643.",
      "In prime factors, 654321 = 3 × 218107.",
      "Each prime at its highest power: 2⁶ × 3 × 643 × 218107 = 26926617792."}},
    {"MultipleBeyond64Bits", [] { return LowestCommonMultipleWorking(18446744073709551557u, 18446744073709551533u); }, ".",
     {"By prime factors:",
      "In prime factors, 18446744073709551557 = 18446744073709551557.",
      "In prime factors, 18446744073709551533 = 18446744073709551533.",
      "Each prime at its highest power: 18446744073709551533 × 18446744073709551557, which is 3.40282366920938E38 written with 15 significant digits."}},
    {"MultipleSixteenDigits", [] { return LowestCommonMultipleWorking(99999989, 99999971); }, ".",
     {"By prime factors:",
      "In prime factors, 99999989 = 99999989.",
      "In prime factors, 99999971 = 99999971.",
      "Each prime at its highest power: 99999971 × 99999989 = 9999996000000319.",
      "The window writes 9999996000000319 with 15 significant digits: 9.99999600000032E15."}},
    {"MultipleOfZero", [] { return LowestCommonMultipleWorking(0, 5); }, ".",
     {"The only multiple of 0 is 0, so the lowest common multiple of 0 and 5 is 0."}},
    {"MultipleWithOne", [] { return LowestCommonMultipleWorking(1, 6); }, ".",
     {"By listing multiples:",
      "Multiples of 1: 1, 2, 3, 4, 5, 6.",
      "Multiples of 6: 6.",
      "The first multiple in both lists is 6.",
      "By prime factors:",
      "1 has no prime factors.",
      "In prime factors, 6 = 2 × 3.",
      "Each prime at its highest power: 2 × 3 = 6."}},
    {"Divisor", [] { return GreatestCommonDivisorWorking(15, 12); }, ".",
     {"By listing factors:",
      "Factors of 15: 1, 3, 5, 15.",
      "Factors of 12: 1, 2, 3, 4, 6, 12.",
      "The largest number in both lists is 3.",
      "By prime factors:",
      "In prime factors, 15 = 3 × 5.",
      "In prime factors, 12 = 2 × 2 × 3.",
      "Each prime the two have in common, at its lowest power: 3 = 3.",
      "Another way, quicker for large numbers: Euclid's algorithm, dividing with remainder until the remainder is 0.",
      "15 = 1 × 12 + 3",
      "12 = 4 × 3 + 0",
      "The last remainder that is not 0 is 3: it is the greatest common divisor."}},
    {"DivisorCoprime", [] { return GreatestCommonDivisorWorking(7, 9); }, ".",
     {"By listing factors:",
      "Factors of 7: 1, 7.",
      "Factors of 9: 1, 3, 9.",
      "The largest number in both lists is 1.",
      "By prime factors:",
      "In prime factors, 7 = 7.",
      "In prime factors, 9 = 3 × 3.",
      "7 and 9 have no prime factor in common, so their greatest common divisor is 1.",
      "Another way, quicker for large numbers: Euclid's algorithm, dividing with remainder until the remainder is 0.",
      "9 = 1 × 7 + 2",
      "7 = 3 × 2 + 1",
      "2 = 2 × 1 + 0",
      "The last remainder that is not 0 is 1: it is the greatest common divisor."}},
    {"DivisorWithZero", [] { return GreatestCommonDivisorWorking(0, 7); }, ".",
     {"Every whole number divides 0, so the greatest common divisor of 0 and 7 is 7."}},
    {"DivisorZeroZero", [] { return GreatestCommonDivisorWorking(0, 0); }, ".",
     {"Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both."}},
    {"NegativeMixedNumber", [] { return ArithmeticRowWorking(A({"3", "1", "3", "-1", "2", "3"}, Operation::Plus)); }, ".",
     {"Whole part times denominator, plus numerator: 3 × 3 + 1 = 10, so 3 1/3 = 10/3.",
      "The minus sign of the whole part makes the whole mixed number negative: -1 2/3 = -(1 × 3 + 2)/3 = -5/3.",
      "10/3 + -5/3 = 5/3.",
      "5/3 is already in lowest terms.",
      "As a decimal, rounded: 5 ÷ 3 ≈ 1.66666666666667.",
      "5 ÷ 3 = 1 remainder 2, so 5/3 = 1 2/3."}},
    {"Sum", [] { return ArithmeticRowWorking(A({"3", "3", "9", "2", "6", "9"}, Operation::Plus)); }, ".",
     {"Whole part times denominator, plus numerator: 3 × 9 + 3 = 30, so 3 3/9 = 30/9.",
      "Whole part times denominator, plus numerator: 2 × 9 + 6 = 24, so 2 6/9 = 24/9.",
      "30/9 + 24/9 = 54/9.",
      "54/9 = 6: top and bottom were divided by 9.",
      "As a decimal: 6 ÷ 1 = 6."}},
    {"NegativeDifference", [] { return ArithmeticRowWorking(A({"0", "1", "2", "0", "3", "4"}, Operation::Minus)); }, ".",
     {"Whole part times denominator, plus numerator: 0 × 2 + 1 = 1, so 0 1/2 = 1/2.",
      "Whole part times denominator, plus numerator: 0 × 4 + 3 = 3, so 0 3/4 = 3/4.",
      "The common denominator is the lowest common multiple of 2 and 4, which is 4.",
      "1/2 = 2/4: top and bottom were multiplied by 2.",
      "2/4 - 3/4 = -1/4.",
      "-1/4 is already in lowest terms.",
      "As a decimal: -1 ÷ 4 = -0.25."}},
    {"ProductSignOnTop", [] { return ArithmeticRowWorking(A({"-1", "1", "2", "0", "2", "3"}, Operation::Multiply)); }, ".",
     {"The minus sign of the whole part makes the whole mixed number negative: -1 1/2 = -(1 × 2 + 1)/2 = -3/2.",
      "Whole part times denominator, plus numerator: 0 × 3 + 2 = 2, so 0 2/3 = 2/3.",
      "Top times top and bottom times bottom: -3/2 × 2/3 = -6/6.",
      "-6/6 = -1: top and bottom were divided by 6.",
      "As a decimal: -1 ÷ 1 = -1."}},
    {"Product", [] { return ArithmeticRowWorking(A({"0", "3", "4", "2", "0", "1"}, Operation::Multiply)); }, ".",
     {"Whole part times denominator, plus numerator: 0 × 4 + 3 = 3, so 0 3/4 = 3/4.",
      "Whole part times denominator, plus numerator: 2 × 1 + 0 = 2, so 2 0/1 = 2/1.",
      "Top times top and bottom times bottom: 3/4 × 2/1 = 6/4.",
      "6/4 = 3/2: top and bottom were divided by 2.",
      "As a decimal: 3 ÷ 2 = 1.5.",
      "3 ÷ 2 = 1 remainder 1, so 3/2 = 1 1/2."}},
    {"Quotient", [] { return ArithmeticRowWorking(A({"0", "3", "4", "0", "1", "2"}, Operation::Divide)); }, ".",
     {"Whole part times denominator, plus numerator: 0 × 4 + 3 = 3, so 0 3/4 = 3/4.",
      "Whole part times denominator, plus numerator: 0 × 2 + 1 = 1, so 0 1/2 = 1/2.",
      "Dividing by a fraction is multiplying by its reciprocal: 3/4 ÷ 1/2 = 3/4 × 2/1.",
      "Top times top and bottom times bottom: 3/4 × 2/1 = 6/4.",
      "6/4 = 3/2: top and bottom were divided by 2.",
      "As a decimal: 3 ÷ 2 = 1.5.",
      "3 ÷ 2 = 1 remainder 1, so 3/2 = 1 1/2."}},
    {"NegativeZeroWhole", [] { return ArithmeticRowWorking(A({"-0", "2", "3", "1", "-1", "-3"}, Operation::Plus)); }, ".",
     {"The minus sign of the whole part makes the whole mixed number negative: -0 2/3 = -(0 × 3 + 2)/3 = -2/3.",
      "Whole part times denominator, plus numerator: 1 × -3 + -1 = -4, so 1 -1/-3 = -4/-3.",
      "-4/-3 = 4/3: a fraction keeps its sign on the top, so top and bottom change sign.",
      "-2/3 + 4/3 = 2/3.",
      "2/3 is already in lowest terms.",
      "As a decimal, rounded: 2 ÷ 3 ≈ 0.666666666666667."}},
    // The refusal goes by the second number's value: 0 0/1 is 0, 2 0/1 is 2.
    {"DivisionByZero", [] { return ArithmeticRowWorking(A({"0", "3", "4", "0", "0", "1"}, Operation::Divide)); }, ".",
     {"Dividing by 0 is refused: no number times 0 gives anything but 0."}},
    {"DivisionByANumberWithNoughtOver", [] { return ArithmeticRowWorking(A({"0", "3", "4", "2", "0", "3"}, Operation::Divide)); }, ".",
     {"Whole part times denominator, plus numerator: 0 × 4 + 3 = 3, so 0 3/4 = 3/4.",
      "Whole part times denominator, plus numerator: 2 × 3 + 0 = 6, so 2 0/3 = 6/3.",
      "Dividing by a fraction is multiplying by its reciprocal: 3/4 ÷ 6/3 = 3/4 × 3/6.",
      "Top times top and bottom times bottom: 3/4 × 3/6 = 9/24.",
      "9/24 = 3/8: top and bottom were divided by 3.",
      "As a decimal: 3 ÷ 8 = 0.375."}},
    {"DecimalInputs", [] { return ArithmeticRowWorking(A({"1.5", "2", "3", "1", "1", "3"}, Operation::Plus)); }, ".",
     {"Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits."}},
    {"Waiting", [] { return ArithmeticRowWorking(A({"", "2", "3", "1", "1", "3"}, Operation::Plus)); }, ".",
     {"There is no working yet: the section is waiting for its inputs."}},
    {"Failed", [] { return NoWorkingBecause(NoWorkingReason::CalculationFailed); }, ".",
     {"There is no working: the calculation failed."}},
};

// Gives one line per step in the working's order, and an empty list for an empty working, so
// positions in the result match positions in a Case's expected sentences.
std::vector<std::string> English(const Working& working, DecimalSeparator separator) {
  std::vector<std::string> lines;
  // No times sign is passed, so the sentences get the English ×.
  for (const Step& step : working) lines.push_back(WorkingText(step, separator));
  return lines;
}

// Adds nothing of its own: it ties the Case type to the tests below, which read their row through
// GetParam().
class Worked : public ::testing::TestWithParam<Case> {};

// Guards the wording. A sentence changed on purpose needs its expected text changed in every row
// that uses it.
TEST_P(Worked, InEnglishStepByStep) {
  // The working is a temporary that lives until the end of this statement, and English returns
  // strings of its own, so nothing refers to it afterwards.
  EXPECT_EQ(English(GetParam().build(), GetParam().separator), GetParam().expected);
}

// Guards the arithmetic apart from the words: the checker gets the steps themselves, so a wrong
// number is reported even if the expected sentence was written with the same mistake.
TEST_P(Worked, HoldsStepByStep) {
  // The empty second argument names no answer that the steps must reach; the rows check each step
  // and how it follows from those before it. Comparing with an empty list, instead of asking
  // whether the list is empty, makes a failure print the faults.
  EXPECT_EQ(testing::WorkingFaults(GetParam().build(), {}), std::vector<std::string>{});
}

// Runs both Worked tests for each row of kCases and names each run after its row, so a failure
// points at the case and not at an index.
INSTANTIATE_TEST_SUITE_P(EverySection, Worked, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Wrong steps, each with the fault the checker must find in it.
struct Wrong {
  // Becomes part of the test's name, under the same rules as the name of a Case.
  const char* name;
  // Written out by hand as ready steps, since the sections are not meant to produce such workings.
  // No calculation runs for these rows.
  Working working;
  // The answers the steps should arrive at. Just EndsElsewhere fills this in: its single step
  // stops at 7/3 while 7/4 is asked for.
  std::vector<std::string> answers;
  // A part of the message, not the whole of it. It has to occur in the first fault reported, so a
  // row should break one rule, or break the intended one first.
  std::string fault;
};

// Takes a signed 64-bit value, enough for the small numbers of the wrong steps and for a minus
// sign on top, as in F(-1, 2). The twenty-digit numbers in kCases would not fit.
Whole W(std::int64_t value) { return Whole::Of(value); }
// The rows rely on the pair staying as given, not reduced: 12/4 has to reach the checker as 12/4
// to be found not in lowest terms.
Fraction F(std::int64_t n, std::int64_t d) { return {W(n), W(d)}; }

// Most rows look nearly right, so that one rule alone is put to the test. 12 = 6 × 2 + 0 is true,
// but after 15 = 1 × 12 + 3 the next line must divide 12 by 3. 3 divides 12 and 18, but 6 is
// greater. 24/8 divided by 2 is 12/4, which still shares a 4. 3 divides 30, but 2 is the smaller
// prime. 2 × 2 × 3 × 3 × 5 is 180, not 360. The pairs of 36 lack 3 × 12, and 2/5 comes from adding
// tops and bottoms alike.
const Wrong kWrong[] = {
    {"EuclidLineThatDoesNotHold", {{StepKind::EuclidLine, {W(15), W(1), W(12), W(2)}}}, {}, "not a division with remainder"},
    {"EuclidLineThatDoesNotFollow",
     {{StepKind::EuclidLine, {W(15), W(1), W(12), W(3)}}, {StepKind::EuclidLine, {W(12), W(6), W(2), W(0)}}},
     {},
     "does not divide the last divisor by the last remainder"},
    {"CommonDivisorNotTheGreatest", {{StepKind::GreatestCommonDivisorOf, {W(12), W(18), W(3)}}}, {}, "not the greatest common divisor"},
    {"ReductionByTheWrongDivisor", {{StepKind::FractionReduced, {F(21, 9), W(3), F(7, 4)}}}, {}, "top and bottom were not divided by it"},
    {"ReductionNotInLowestTerms", {{StepKind::FractionReduced, {F(24, 8), W(2), F(12, 4)}}}, {}, "not in lowest terms with a positive bottom"},
    {"RungNotByTheSmallestPrime", {{StepKind::LadderRung, {W(30), W(3), W(10)}}}, {}, "not the smallest prime"},
    {"ProductThatIsNotTheNumber", {{StepKind::PrimeProduct, {W(360), Product{{2, 2, 3, 3, 5}}}}}, {}, "not the number's primes, smallest first"},
    {"MissingFactorPair", {{StepKind::FactorPairs, {W(36), PairList{{{1, 36}, {2, 18}, {4, 9}, {6, 6}}}}}}, {}, "a factor pair is missing"},
    {"SumOverDifferentBottoms", {{StepKind::Sum, {F(1, 2), F(1, 3), F(2, 5)}}}, {}, "the tops were not added or subtracted over the same bottom"},
    {"WrongReciprocal", {{StepKind::DivisionByReciprocal, {F(3, 4), F(-1, 2), F(2, 1)}}}, {}, "not the reciprocal"},
    {"DecimalThatIsNotTheQuotient", {{StepKind::DecimalByDivision, {W(1), W(3), Decimal{0.3333}}}}, {}, "not the quotient"},
    {"EndsElsewhere", {{StepKind::LowestTerms, {F(7, 3)}}}, {"7/4"}, "no step reaches the answer 7/4"},
};

// A fixture of its own, because a parameterised fixture is bound to one parameter type and these
// rows are of type Wrong.
class CheckerFinds : public ::testing::TestWithParam<Wrong> {};

// Passes only if the checker objects, and objects for the reason the row names; some other
// complaint in first place is a failure too.
TEST_P(CheckerFinds, TheFaultOfAWrongStep) {
  const std::vector<std::string> faults = testing::WorkingFaults(GetParam().working, GetParam().answers);
  // Has to be an ASSERT, which leaves the test here: calling front() on an empty list below would
  // be undefined behaviour.
  ASSERT_FALSE(faults.empty());
  // Looks for the row's words anywhere in the first fault, so the checker may put details around
  // them. The whole message is printed when they are not found. Later faults are not compared, as
  // one wrong step can bring on others.
  EXPECT_NE(faults.front().find(GetParam().fault), std::string::npos) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(Steps, CheckerFinds, ::testing::ValuesIn(kWrong),
                         [](const auto& info) { return std::string(info.param.name); });

// A language whose pupils write another times sign gets it between the
// numbers of products and factor pairs too, not only in its sentences.
TEST(WorkingSigns, ProductsAndFactorPairsTakeTheLanguagesTimesSign) {
  // The step holds numbers only, no sign and no words, which is why the same step can be written
  // in two languages below.
  const Step prime{StepKind::PrimeFactorisation, {Whole{false, 12}, Product{{2, 2, 3}}}};
  // %1 takes the 12 and %2 the whole product. The signs inside %2 are not part of the template, so
  // translating the sentence cannot change them; they come from the last argument. The "," is the
  // decimal separator and leaves no trace among whole numbers.
  EXPECT_EQ(FillWorkingTemplate("In Primfaktoren zerlegt: %1 = %2.", prime, ",", "\u22c5"), "In Primfaktoren zerlegt: 12 = 2 \u22c5 2 \u22c5 3.");
  const Step pairs{StepKind::FactorPairs, {Whole{false, 10}, PairList{{{1, 10}, {2, 5}}}}};
  // The sign goes inside each pair, while the pairs themselves stay divided by a comma and a
  // space, whatever the times sign.
  EXPECT_EQ(FillWorkingTemplate("%1: %2", pairs, ",", "\u22c5"), "10: 1 \u22c5 10, 2 \u22c5 5");
  // The same step through WorkingText, with no sign given, comes out with the English ×, so the
  // sign used above did not stick to the step.
  EXPECT_EQ(WorkingText(prime, "."), "In prime factors, 12 = 2 \u00d7 2 \u00d7 3.");
}

}  // namespace
}  // namespace numlark
