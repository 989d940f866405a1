/*
 * Makes up random practice questions as the texts of their fields, sized by level. Next picks the
 * method for the question, and the methods draw their numbers through Draw and CoprimeNumerator
 * from one engine, so adding or reordering draws changes the exercises that follow from the same
 * engine state. Numbers are drawn without a sign and turned into text; a minus is put in
 * afterwards, at the last level only.
 */
#include "practice/exercise.h"

#include <array>
#include <numeric>
#include <utility>

namespace numlark::practice {

namespace {

constexpr Question kAllQuestions[] = {
    Question::MixedToImproper,      Question::LowestTerms,         Question::DecimalValue, Question::DecimalToFraction,
    Question::FractionToMixed,      Question::Factors,             Question::PrimeFactors, Question::LowestCommonMultiple,
    Question::HighestCommonFactor,  Question::Arithmetic,
};

std::string Text(std::int64_t n) { return std::to_string(n); }

// The largest denominator of a level's fractions.
std::int64_t LargestDenominator(Level level) {
  switch (level) {
    case Level::LikeDenominators:
      return 10;
    case Level::UnlikeDenominators:
      return 12;
    case Level::NegativesAndLarger:
      return 20;
  }
  return 10;
}

std::int64_t LargestWhole(Level level) { return level == Level::NegativesAndLarger ? 20 : 5; }

// Trial division up to the square root, which is quick for the numbers of at most 1000 that
// PrimeFactors tests.
bool IsPrime(std::int64_t n) {
  if (n < 2) return false;
  for (std::int64_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// A negative number is written with its minus on the first text that is not
// 0, as a pupil writes -2 1/3 and -1/3.
void Negate(std::vector<std::string>& texts, std::size_t first, std::size_t count) {
  // The texts 0, 1 within the given range become 0, -1. When all of them are 0 nothing changes, so
  // -0 is never written.
  for (std::size_t i = first; i < first + count; ++i)
    if (texts[i] != "0") {
      texts[i].insert(0, "-");
      return;
    }
}

}  // namespace

// The array lasts as long as the program, so the span stays valid for callers that keep it.
std::span<const Question> AllQuestions() { return kAllQuestions; }

std::string WithDecimalSign(std::string text, std::string_view separator) {
  // Replaces the first point only; a text without one comes back as it was.
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

std::string MixedNumberText(const std::string& whole, const std::string& numerator, const std::string& denominator) {
  // 0/1 stands for no fraction at all. This is tested before the whole part is, so that 0 with 0/1
  // gives 0 and not 0/1.
  if (numerator == "0" && denominator == "1") return whole;
  if (whole.empty() || whole == "0") return numerator + "/" + denominator;
  return whole + " " + numerator + "/" + denominator;
}

// Both ends can be drawn: Draw(2, 10) takes the remainder by 9 and adds 2. high must not be below
// low, since a range of no values would mean a remainder by 0.
std::int64_t ExerciseGenerator::Draw(std::int64_t low, std::int64_t high) {
  // The remainder's bias is below one part in 10^16 for these small ranges.
  return low + static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
}

std::int64_t ExerciseGenerator::CoprimeNumerator(std::int64_t high, std::int64_t denominator) {
  // The walk goes up from the drawn number and wraps from high to 1. With high and denominator
  // both 6, a draw of 4 moves on to 5, and a draw of 6 to 1.
  std::int64_t n = Draw(1, high);
  while (std::gcd(n, denominator) != 1) n = n % high + 1;  // 1 always ends the walk
  return n;
}

Exercise ExerciseGenerator::Next(Question question, Level level) {
  switch (question) {
    case Question::MixedToImproper:
      return MixedToImproper(level);
    case Question::LowestTerms:
      return LowestTerms(level);
    case Question::DecimalValue:
      return DecimalValue(level);
    case Question::DecimalToFraction:
      return DecimalToFraction(level);
    case Question::FractionToMixed:
      return FractionToMixed(level);
    case Question::Factors:
      return Factors(level);
    case Question::PrimeFactors:
      return PrimeFactors(level);
    case Question::LowestCommonMultiple:
      return LowestCommonMultiple(level);
    case Question::HighestCommonFactor:
      return HighestCommonFactor(level);
    case Question::Arithmetic:
      return Arithmetic(level);
  }
  return Arithmetic(level);
}

Exercise ExerciseGenerator::MixedToImproper(Level level) {
  // A denominator of at least 2 leaves a numerator between 1 and d - 1 to draw.
  const std::int64_t d = Draw(2, LargestDenominator(level));
  Exercise exercise{Question::MixedToImproper, {Text(Draw(1, LargestWhole(level))), Text(Draw(1, d - 1)), Text(d)}};
  // The whole part is at least 1 here, so the minus goes on it and the fraction stays positive.
  if (level == Level::NegativesAndLarger && Chance()) Negate(exercise.texts, 0, 1);
  return exercise;
}

Exercise ExerciseGenerator::LowestTerms(Level level) {
  // A fraction in lowest terms, both terms multiplied by the same number.
  const std::int64_t largest = level == Level::NegativesAndLarger ? 96 : LargestDenominator(level);
  // b is at most half of the largest denominator, so that k can be at least 2. At the first level
  // b goes up to 5, and b = 4 allows only k = 2, which makes the denominator 8.
  const std::int64_t b = Draw(2, level == Level::NegativesAndLarger ? 12 : largest / 2);
  const std::int64_t k = Draw(2, largest / b);
  // Below 1 at the first level; up to twice the denominator after it.
  const std::int64_t a = CoprimeNumerator(level == Level::LikeDenominators ? b - 1 : 2 * b, b);
  // a and b share no factor, so k is exactly what the pupil has to divide out: a = 3, b = 4 and k
  // = 2 give 6/8.
  Exercise exercise{Question::LowestTerms, {Text(a * k), Text(b * k)}};
  if (level == Level::NegativesAndLarger && Chance()) Negate(exercise.texts, 0, 1);
  return exercise;
}

Exercise ExerciseGenerator::DecimalValue(Level level) {
  // Denominators whose decimals end, so that the pupil can write the value.
  static constexpr std::array<std::int64_t, 4> kFirst{2, 4, 5, 10};
  static constexpr std::array<std::int64_t, 5> kSecond{2, 4, 5, 8, 10};
  static constexpr std::array<std::int64_t, 7> kThird{8, 16, 20, 25, 40, 50, 125};
  std::int64_t d = 0;
  switch (level) {
    case Level::LikeDenominators:
      // Draw can return its upper end, hence the size less 1.
      d = kFirst[Draw(0, kFirst.size() - 1)];
      break;
    case Level::UnlikeDenominators:
      d = kSecond[Draw(0, kSecond.size() - 1)];
      break;
    case Level::NegativesAndLarger:
      d = kThird[Draw(0, kThird.size() - 1)];
      break;
  }
  // Below 1 at the first level, up to three times the denominator after it. A numerator coprime to
  // a denominator of at least 2 never gives a whole number.
  const std::int64_t n = CoprimeNumerator(level == Level::LikeDenominators ? d - 1 : 3 * d, d);
  Exercise exercise{Question::DecimalValue, {Text(n), Text(d)}};
  if (level == Level::NegativesAndLarger && Chance()) Negate(exercise.texts, 0, 1);
  return exercise;
}

Exercise ExerciseGenerator::DecimalToFraction(Level level) {
  // Tenths, then hundredths, then thousandths; the last digit is never 0.
  const int places = static_cast<int>(level);
  std::string digits;
  // Only the last place is drawn from 1 to 9; the ones before it may be 0, as in 0.045. A last 0
  // would make the number one with fewer places.
  for (int i = 0; i < places; ++i) digits += static_cast<char>('0' + Draw(i + 1 == places ? 1 : 0, 9));
  const std::int64_t whole = level == Level::LikeDenominators ? 0 : Draw(0, LargestWhole(level));
  // The text has a point whatever the form's separator is; WithDecimalSign can exchange it.
  Exercise exercise{Question::DecimalToFraction, {Text(whole) + "." + digits}};
  // The last digit is not 0, so the number is not 0 either and the minus can go straight to the
  // front.
  if (level == Level::NegativesAndLarger && Chance()) exercise.texts[0].insert(0, "-");
  return exercise;
}

Exercise ExerciseGenerator::FractionToMixed(Level level) {
  const std::int64_t d = Draw(2, LargestDenominator(level));
  const std::int64_t wholes = level == Level::LikeDenominators ? 3 : level == Level::UnlikeDenominators ? 6 : 10;
  // Above 1 and no whole number, so that the mixed number has a fraction.
  std::int64_t n = Draw(d + 1, wholes * d - 1);
  // This cannot leave the range, because its upper end, wholes * d - 1, is not a multiple of d.
  // With d = 4, a draw of 8 becomes 9, which is 2 1/4.
  if (n % d == 0) ++n;
  Exercise exercise{Question::FractionToMixed, {Text(n), Text(d)}};
  if (level == Level::NegativesAndLarger && Chance()) Negate(exercise.texts, 0, 1);
  return exercise;
}

Exercise ExerciseGenerator::Factors(Level level) {
  const std::int64_t n = level == Level::LikeDenominators ? Draw(6, 30) : level == Level::UnlikeDenominators ? Draw(12, 60) : Draw(36, 200);
  return {Question::Factors, {Text(n)}};
}

Exercise ExerciseGenerator::PrimeFactors(Level level) {
  const auto [low, high] = level == Level::LikeDenominators     ? std::pair<std::int64_t, std::int64_t>{4, 30}
                           : level == Level::UnlikeDenominators ? std::pair<std::int64_t, std::int64_t>{12, 100}
                                                                : std::pair<std::int64_t, std::int64_t>{100, 1000};
  // A prime has no ladder of divisions to practise.
  std::int64_t n = Draw(low, high);
  while (IsPrime(n)) n = n == high ? low : n + 1;
  return {Question::PrimeFactors, {Text(n)}};
}

Exercise ExerciseGenerator::LowestCommonMultiple(Level level) {
  const std::int64_t high = level == Level::NegativesAndLarger ? 30 : LargestDenominator(level);
  const std::int64_t a = Draw(2, high);
  // Drawn from one value fewer and then moved past a. With high = 10 and a = 4, draws of 2 and 3
  // stay and 4 to 9 become 5 to 10, so each number but 4 has one draw that leads to it.
  std::int64_t b = Draw(2, high - 1);
  if (b >= a) ++b;  // two different numbers
  return {Question::LowestCommonMultiple, {Text(a), Text(b)}};
}

Exercise ExerciseGenerator::HighestCommonFactor(Level level) {
  // Two different multiples of a common factor above 1.
  const std::int64_t largestFactor = level == Level::LikeDenominators ? 5 : level == Level::UnlikeDenominators ? 9 : 15;
  const std::int64_t largestMultiplier = level == Level::LikeDenominators ? 5 : level == Level::UnlikeDenominators ? 8 : 12;
  // g divides both numbers but need not be their highest common factor: g = 3 with multipliers 2
  // and 4 gives 6 and 12, whose highest is 6.
  const std::int64_t g = Draw(2, largestFactor);
  const std::int64_t a = Draw(1, largestMultiplier);
  // The multipliers are kept apart in the same way as the two numbers in LowestCommonMultiple.
  std::int64_t b = Draw(1, largestMultiplier - 1);
  if (b >= a) ++b;
  return {Question::HighestCommonFactor, {Text(g * a), Text(g * b)}};
}

Exercise ExerciseGenerator::Arithmetic(Level level) {
  struct Operand {
    std::int64_t whole, numerator, denominator;
    // Compared by value, cross-multiplied: exact.
    std::int64_t Over(const Operand& other) const { return (whole * denominator + numerator) * other.denominator; }
  };
  const std::int64_t largest = LargestDenominator(level);
  const std::int64_t d1 = Draw(2, largest);
  std::int64_t d2 = d1;
  if (level != Level::LikeDenominators) {
    // Past the first level the denominators always differ: d2 skips d1, so the pupil has to find a
    // common one to add or subtract.
    d2 = Draw(2, largest - 1);
    if (d2 >= d1) ++d2;
  }
  // Like denominators are practised by adding and subtracting.
  const Operation operation = static_cast<Operation>(Draw(0, level == Level::LikeDenominators ? 1 : 3));
  const std::int64_t wholes = level == Level::LikeDenominators ? 0 : LargestWhole(level);
  // A braced list is evaluated from left to right, so the order of these draws is fixed. Whole
  // parts may be 0 but numerators start at 1, so no operand is 0 and a division always has a
  // divisor.
  std::array<Operand, 2> operands{Operand{Draw(0, wholes), Draw(1, d1 - 1), d1}, Operand{Draw(0, wholes), Draw(1, d2 - 1), d2}};
  // Below the last level a difference is never negative: the larger comes
  // first.
  if (level != Level::NegativesAndLarger && operation == Operation::Minus && operands[0].Over(operands[1]) < operands[1].Over(operands[0]))
    std::swap(operands[0], operands[1]);

  Exercise exercise{Question::Arithmetic, {}, operation};
  // The first operand fills texts 0 to 2 and the second 3 to 5, the positions that the minus signs
  // below and the arithmetic row's check count on.
  for (const Operand& operand : operands)
    exercise.texts.insert(exercise.texts.end(), {Text(operand.whole), Text(operand.numerator), Text(operand.denominator)});
  // Each operand has its own chance of a minus. Only the whole part and the numerator are offered
  // to Negate, so 0 1/3 becomes 0 -1/3 and a denominator never gets the sign.
  if (level == Level::NegativesAndLarger)
    for (std::size_t first : {0u, 3u})
      if (Chance()) Negate(exercise.texts, first, 2);
  return exercise;
}

}  // namespace numlark::practice
