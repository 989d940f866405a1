// For random questions of three levels: the program's own answer is judged
// right, and each faulty rule's answer that is not the right one is judged
// wrong, naming the rule unless another rule gives the same answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "arithmetic/number_theory.h"
#include "practice/answer_check.h"

namespace numlark::practice {
namespace {

using enum Question;

constexpr int kQuestionsPerLevel = 300;

// Numbers of a question at a level: 1, small with like denominators; 2,
// unlike denominators up to 12 and mixed numbers; 3, negatives and larger
// numbers.
class Questions {
 public:
  Questions(int level, unsigned seed) : level_(level), random_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string Text(int n) { return std::to_string(n); }

  int Denominator() { return level_ == 1 ? Between(2, 10) : level_ == 2 ? Between(2, 12) : Between(2, 120); }
  // Whole part, numerator, denominator; the denominator given where they share it.
  std::vector<std::string> Mixed(int denominator) {
    const int whole = level_ == 1 ? 0 : level_ == 2 ? Between(0, 5) : Between(-25, 25);
    return {Text(whole), Text(Between(level_ == 3 ? 0 : 1, denominator - 1)), Text(denominator)};
  }
  std::vector<std::string> Fraction() {
    const int d = Denominator();
    return {Text(Between(level_ == 3 ? -5 * d : 1, 3 * d)), Text(d)};
  }
  std::string DecimalNumber() {
    const int places = Between(1, level_ == 3 ? 4 : 2);
    std::string digits = Text(Between(1, level_ == 3 ? 99999 : 99));
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, places - digits.size() + 1, '0');
    digits.insert(digits.size() - places, ".");
    return level_ == 3 && Between(0, 1) ? "-" + digits : digits;
  }
  std::string Count() { return Text(Between(2, level_ == 3 ? 5000 : 100)); }

  Attempt Next(Question question) {
    Attempt attempt{question, {}, {}};
    switch (question) {
      case MixedToImproper:
        attempt.asked = Mixed(Denominator());
        break;
      case LowestTerms:
      case DecimalValue:
      case FractionToMixed:
        attempt.asked = Fraction();
        break;
      case DecimalToFraction:
        attempt.asked = {DecimalNumber()};
        break;
      case Factors:
      case PrimeFactors:
        attempt.asked = {Count()};
        break;
      case LowestCommonMultiple:
      case HighestCommonFactor:
        attempt.asked = {Count(), Count()};
        break;
      case Arithmetic: {
        const int d = Denominator();
        attempt.asked = Mixed(d);
        const std::vector<std::string> second = Mixed(level_ == 1 ? d : Denominator());
        attempt.asked.insert(attempt.asked.end(), second.begin(), second.end());
        attempt.operation = static_cast<Operation>(Between(0, 3));
        break;
      }
    }
    return attempt;
  }

 private:
  int level_;
  std::mt19937 random_;
};

constexpr Question kQuestions[] = {MixedToImproper, LowestTerms, DecimalValue, DecimalToFraction, FractionToMixed, Factors, PrimeFactors,
                                   LowestCommonMultiple, HighestCommonFactor, Arithmetic};

std::string Said(WideInteger n) {
  const bool negative = n < 0;
  std::string digits;
  for (WideInteger m = negative ? -n : n; m > 0 || digits.empty(); m /= 10) digits.insert(digits.begin(), static_cast<char>('0' + m % 10));
  return negative ? "-" + digits : digits;
}

// The value as a decimal the way a pupil writes it; nullopt where no
// decimal ends.
std::optional<std::string> DecimalOf(const ExactFraction& value) {
  for (int places = 0; places <= 20; ++places) {
    const ExactFraction scaled = value.TimesPowerOfTen(places);
    if (!scaled.Whole()) continue;
    std::string digits = Said(scaled.Numerator() < 0 ? -scaled.Numerator() : scaled.Numerator());
    if (places > 0) {
      if (static_cast<int>(digits.size()) <= places) digits.insert(0, places - digits.size() + 1, '0');
      digits.insert(digits.size() - places, ".");
    }
    return value.Negative() ? "-" + digits : digits;
  }
  return std::nullopt;
}

// The fault's answer typed into the question's answer fields; nullopt
// where it cannot be typed there.
std::optional<std::vector<std::string>> Typed(Question question, const FaultyAnswer& fault) {
  const auto [numerator, denominator] = fault.written.value_or(std::pair(fault.value.Numerator(), fault.value.Denominator()));
  switch (question) {
    case DecimalValue:
      if (const auto decimal = DecimalOf(fault.value)) return std::vector{*decimal};
      return std::nullopt;
    case LowestCommonMultiple:
    case HighestCommonFactor:
      if (!fault.value.Whole()) return std::nullopt;
      return std::vector{Said(fault.value.Numerator())};
    case Arithmetic:
      return std::vector<std::string>{"", "", "", "", "", "", Said(numerator), Said(denominator), ""};
    default:
      return std::vector{Said(numerator), Said(denominator)};
  }
}

class Property : public ::testing::TestWithParam<int> {};

TEST_P(Property, OwnAnswerIsRightAndEachFaultyRuleIsNamed) {
  Questions questions(GetParam(), 20261218u + GetParam());
  int checked = 0, named = 0;
  for (int i = 0; i < kQuestionsPerLevel; ++i) {
    for (const Question question : kQuestions) {
      Attempt attempt = questions.Next(question);
      const std::optional<std::vector<std::string>> own = SectionAnswers(attempt);
      if (!own) continue;  // a question the section refuses, such as a division by 0
      attempt.answered = *own;
      const std::optional<Verdict> verdict = Check(attempt);
      ASSERT_TRUE(verdict.has_value());
      ASSERT_EQ(verdict->kind, VerdictKind::Right) << attempt.asked.front() << " answered " << own->front();
      ++checked;

      const std::vector<FaultyAnswer> faults = FaultyAnswers(attempt);
      for (const FaultyAnswer& fault : faults) {
        const std::optional<std::vector<std::string>> typed = Typed(question, fault);
        if (!typed) continue;
        attempt.answered = *typed;
        const std::optional<Verdict> judged = Check(attempt);
        ASSERT_TRUE(judged.has_value());
        if (judged->kind == VerdictKind::Right || judged->kind == VerdictKind::RightValue) continue;  // the rule gave the right value
        ASSERT_EQ(judged->kind, VerdictKind::Wrong) << IdOf(fault.rule);
        // The rules, other than those giving the right answer, that give
        // the same answer: the same value, or the same fraction as written.
        const auto pair = fault.written.value_or(std::pair(fault.value.Numerator(), fault.value.Denominator()));
        std::vector<Misconception> giving;
        for (const FaultyAnswer& other : faults) {
          const bool same = other.written ? *other.written == pair : other.value == fault.value;
          if (!same || std::find(giving.begin(), giving.end(), other.rule) != giving.end()) continue;
          Attempt otherAttempt = attempt;
          otherAttempt.answered = *Typed(question, other);
          if (Check(otherAttempt)->kind == VerdictKind::Wrong) giving.push_back(other.rule);
        }
        const std::optional<Misconception> expected = giving.size() == 1 ? std::optional(giving.front()) : std::nullopt;
        EXPECT_EQ(judged->misconception, expected) << IdOf(fault.rule) << " for " << attempt.asked.front() << "... answered " << typed->front();
        if (judged->misconception) ++named;
      }
    }
  }
  EXPECT_GT(checked, kQuestionsPerLevel * 8);
  EXPECT_GT(named, kQuestionsPerLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, Property, ::testing::Values(1, 2, 3), [](const auto& info) { return "Level" + std::to_string(info.param); });

// A factor list's faults are in the list: each factor left out is named,
// and so is each number added that is no factor.
TEST_P(Property, FactorListFaultsAreNamedWithTheirNumber) {
  Questions questions(GetParam(), 1218u + GetParam());
  for (int i = 0; i < kQuestionsPerLevel / 10; ++i) {
    Attempt attempt = questions.Next(Factors);
    const auto n = static_cast<std::uint64_t>(std::stoull(attempt.asked.front()));
    const std::vector<std::uint64_t> factors = Divisors(n);
    for (const std::uint64_t left : factors) {
      std::string list;
      for (const std::uint64_t f : factors)
        if (f != left) list += std::to_string(f) + " ";
      attempt.answered = {list};
      EXPECT_EQ(Check(attempt), (Verdict{.kind = VerdictKind::Wrong, .misconception = Misconception::MissingFactor, .number = left})) << n;
      attempt.answered = {list + std::to_string(left) + " " + std::to_string(n + 1)};
      EXPECT_EQ(Check(attempt), (Verdict{.kind = VerdictKind::Wrong, .misconception = Misconception::NotAFactor, .number = n + 1})) << n;
    }
  }
}

// Prime factors: two primes written as their product is not-prime; a prime
// left out gives a product that is not the number.
TEST_P(Property, PrimeFactorFaultsAreNamed) {
  Questions questions(GetParam(), 618u + GetParam());
  for (int i = 0; i < kQuestionsPerLevel / 10; ++i) {
    Attempt attempt = questions.Next(PrimeFactors);
    const auto n = static_cast<std::uint64_t>(std::stoull(attempt.asked.front()));
    const std::vector<std::uint64_t> primes = numlark::PrimeFactors(n);
    std::string rest;
    for (std::size_t k = 1; k < primes.size(); ++k) rest += " " + std::to_string(primes[k]);
    attempt.answered = {rest};
    if (!rest.empty()) {
      EXPECT_EQ(Check(attempt), (Verdict{.kind = VerdictKind::Wrong, .misconception = Misconception::ProductWrong})) << n;
    }
    if (primes.size() < 2) continue;
    std::string merged = std::to_string(primes[0] * primes[1]);
    for (std::size_t k = 2; k < primes.size(); ++k) merged += " " + std::to_string(primes[k]);
    attempt.answered = {merged};
    EXPECT_EQ(Check(attempt), (Verdict{.kind = VerdictKind::Wrong, .misconception = Misconception::NotPrime, .number = primes[0] * primes[1]})) << n;
  }
}

}  // namespace
}  // namespace numlark::practice
