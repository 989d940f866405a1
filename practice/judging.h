#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "practice/answer_check.h"
#include "sections/outcome.h"

// What the checks of every section share: running the section's own rules
// on the question, reading the pupil's fields, and naming the faulty rule
// that gives the pupil's answer.
namespace numlark::practice {

// The section's texts with the question in them (at the given roles) and
// the rest empty, kept while the section's rules read them.
class QuestionTexts {
 public:
  // The working is built where `working` is set.
  QuestionTexts(std::size_t fields, const Attempt& attempt, ChangedFlags flags, bool working);
  template <class Role>
  void Put(Role role, std::string text) {
    texts_.at(static_cast<std::size_t>(role)) = std::move(text);
  }
  const SectionInputs& Inputs();

 private:
  std::vector<std::string> texts_;
  SectionInputs inputs_;
};

// The texts the outcome wrote into the roles, in their order, and its
// working; nullopt if it failed, or wrote a worded answer or nothing into
// one of them.
template <class Role>
std::optional<SectionAnswer> AnswerOf(const Outcome<Role>& outcome, std::initializer_list<Role> roles) {
  if (outcome.error) return std::nullopt;
  SectionAnswer answer{{}, outcome.working.value_or(Working{})};
  std::vector<std::string>& texts = answer.texts;
  for (const Role role : roles) {
    const FieldWrite<Role>* last = nullptr;
    for (const FieldWrite<Role>& write : outcome.writes)
      if (write.field == role && write.to == WriteTo::Text) last = &write;
    if (!last || last->special) return std::nullopt;
    texts.push_back(last->text);
  }
  return answer;
}

// Each text a whole number as ReadWhole reads it.
bool AllWhole(const std::vector<std::string>& texts);
// The answer where each of its texts is a whole number.
std::optional<SectionAnswer> Wholes(std::optional<SectionAnswer> answer);

// The fraction of two whole-number texts (the first two), as a section
// writes its answer.
ExactFraction FractionOfTexts(const std::vector<std::string>& texts);

// A whole number of a question: digits with a minus or not, below 10^9.
std::optional<WideInteger> QuestionWhole(std::string_view text);
// The same without a minus, and above 0.
std::optional<WideInteger> QuestionCount(std::string_view text);

// A fraction as the pupil wrote it.
struct WrittenFraction {
  WideInteger numerator;
  WideInteger denominator;
  std::optional<ExactFraction> Value() const { return ExactFraction::Of(numerator, denominator); }
  std::pair<WideInteger, WideInteger> SignOnNumerator() const {
    return denominator < 0 ? std::pair(-numerator, -denominator) : std::pair(numerator, denominator);
  }
  bool InLowestTerms() const { return numerator == 0 || GreatestCommonDivisorOf(numerator, denominator) == 1; }
};

// The fraction of the question's fields from the first on: a numerator and
// a denominator above 0.
std::optional<WrittenFraction> AskedFraction(const Attempt& attempt, std::size_t first = 0);

// W N/D from the question's fields from the first on, as the sections read
// it: a minus before the whole part alone makes the whole mixed number
// negative.
struct AskedMixedNumber {
  bool negative;
  WideInteger whole, numerator, denominator;  // the whole part's magnitude where negative
  // Its value with the improper numerator made by the rule given, of the
  // whole part's magnitude, the numerator and the denominator.
  template <class Numerator>
  ExactFraction By(Numerator numeratorRule) const {
    const WideInteger top = numeratorRule(whole, numerator, denominator);
    return *ExactFraction::Of(negative ? -top : top, denominator);
  }
  // The improper numerator, as the working writes it over the denominator.
  WideInteger ImproperNumerator() const { return negative ? -(whole * denominator + numerator) : whole * denominator + numerator; }
  ExactFraction Value() const { return *ExactFraction::Of(ImproperNumerator(), denominator); }
};
std::optional<AskedMixedNumber> AskedMixed(const Attempt& attempt, std::size_t first);

Verdict Incomplete(std::size_t field);
// The whole number in the answer field, or the verdict that it is missing.
std::variant<WideInteger, Verdict> ReadWholeAnswer(const Attempt& attempt, std::size_t field);
// The fraction in the answer field and the one after it.
std::variant<WrittenFraction, Verdict> ReadFractionAnswer(const Attempt& attempt, std::size_t numeratorField);
std::variant<WrittenDecimal, Verdict> ReadDecimalAnswer(const Attempt& attempt, std::size_t field);

// A wrong answer's verdict: the misconception whose faulty rule gives it,
// when exactly one rule does (rules that give the right answer count not).
Verdict WrongAnswer(std::span<const FaultyAnswer> faults, const ExactFraction& answer, const std::optional<WrittenFraction>& written,
                    const ExactFraction& right);

// The fraction with only its numerator, or only its denominator, divided
// by a factor the two have in common (the one-part-only rule).
void AddOnePartOnly(std::vector<FaultyAnswer>& faults, const WrittenFraction& fraction);

// For a question whose faults are found in the answer itself.
std::vector<FaultyAnswer> NoFaultyAnswers(const Attempt& attempt);

// The fraction answer judged: right, right in value but not in lowest terms
// where they are asked for, or wrong.
enum class FormAsked { AnyFraction, LowestTerms };
Verdict JudgeFraction(const WrittenFraction& answer, const ExactFraction& right, FormAsked form, std::span<const FaultyAnswer> faults);
// The same for the fraction in the first two answer fields, or the verdict
// that one of them is missing.
Verdict JudgeFractionAnswer(const Attempt& attempt, const ExactFraction& right, FormAsked form, std::span<const FaultyAnswer> faults);

// A decimal answer is right when it is the value, the section's own
// answer, or the value rounded to the places the pupil wrote, two or more
// (for a value that no decimal ends).
bool RightDecimal(const WrittenDecimal& answer, const ExactFraction& value, const ExactFraction& shown);

}  // namespace numlark::practice
