#pragma once

// The counting searches as the calculations were first defined, step by
// step, with the same checked extended operations. They take as many passes
// as the numbers are large, so they serve only as the oracle the fast
// calculations are checked and timed against, on inputs where they end
// quickly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sections/changed_flags.h"
#include "arithmetic/errors.h"
#include "arithmetic/extended.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"
#include "arithmetic/number_theory.h"
#include "support/error_of.h"
#include "support/section_outcomes.h"

namespace numlark::literal {

// Every divisibility test of the searches: the quotient, in extended
// precision, has no fractional part.
inline bool Divides(Extended divisor, Extended number) { return FractionalPart(Div(number, divisor)) == 0; }

// The divisor counts down from the denominator as read; each common
// divisor met reduces the fraction, denominator first.
inline void ReduceFraction(Field& improperNumerator, Field& improperDenominator, Field& simplifiedNumerator,
                           Field& simplifiedDenominator, Field&, ChangedFlags& flags, DecimalSeparator separator) {
  if (flags.mixedChanged && !flags.improperChanged) return;
  if (improperDenominator.Text() == "0") improperDenominator.SetText("");
  if (!IsDigitString(improperNumerator.Text())) return;
  if (!IsDigitString(improperDenominator.Text())) return;
  std::int32_t N = ParseInteger(improperNumerator.Text());
  std::int32_t D = ParseInteger(improperDenominator.Text());
  if (D < 1) return;
  for (std::int32_t k = D; k >= 1; --k) {
    if (!Divides(k, N)) continue;
    if (!Divides(k, D)) continue;
    std::string t = FormatNumber(Div(D, k), separator);
    D = ParseInteger(t);
    simplifiedDenominator.SetText(t);
    t = FormatNumber(Div(N, k), separator);
    simplifiedNumerator.SetText(t);
    N = ParseInteger(t);
  }
}

// Every candidate from 1 to about half the number.
inline void ListFactors(Field& factorsNumber, Field& factorsAnswer, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.factorsChanged) return;
  if (factorsNumber.Text() == "0") {
    factorsAnswer.SetText("0");
    return;
  }
  if (factorsNumber.Text().empty()) return;
  if (!IsDigitString(factorsNumber.Text())) return;
  std::string list;
  const double x = StoreDouble(ParseNumber(factorsNumber.Text(), separator));
  const auto n = static_cast<std::int32_t>(RoundToNearest(Div(Add(x, 1), 2)));
  // A 64-bit counter: the last candidate may be the largest 32-bit value.
  for (std::int64_t i = 1; i <= n; ++i) {
    if (i == x) continue;
    if (Divides(i, x)) list += FormatInteger(i) + " , ";
  }
  list += factorsNumber.Text();
  factorsAnswer.SetText(list);
  flags.factorsChanged = false;
}

// Trial division by every candidate up to the rounded square root of the
// typed number, plus 1, each divided out as often as it goes.
inline void ListPrimeFactors(Field& primeFactorsNumber, Field& primeFactorsAnswer, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.primeFactorsChanged) return;
  if (primeFactorsNumber.Text() == "0" || primeFactorsNumber.Text() == "1") {
    primeFactorsAnswer.SetText("");
    return;
  }
  if (primeFactorsNumber.Text() == "2") {
    primeFactorsAnswer.SetText("2");
    return;
  }
  if (primeFactorsNumber.Text().empty()) return;
  if (!IsDigitString(primeFactorsNumber.Text())) return;
  std::string list;
  double x = StoreDouble(ParseNumber(primeFactorsNumber.Text(), separator));
  // The bound of e to the half of ln x, which for the whole numbers below
  // 2^53 that these tests type is the exact one (the root bound differential).
  const auto limit = static_cast<std::int32_t>(TrialDivisionLimit(static_cast<std::uint64_t>(x)));
  std::int32_t i = 1;
  for (;;) {
    i += 1;
    if (Divides(i, x)) {
      list += FormatInteger(i) + " , ";
      x = StoreDouble(Div(x, i));
      i -= 1;
    }
    if (i == limit) break;
  }
  if (x > 1)
    list += FormatNumber(x, separator);
  else
    list.erase(list.size() < 3 ? 0 : list.size() - 3);
  primeFactorsAnswer.SetText(list);
  flags.primeFactorsChanged = false;
}

// The multiples of the smaller number, upwards.
inline void SmallestCommonMultiple(Field& multipleFirst, Field& multipleSecond, Field& multipleAnswer, ChangedFlags& flags,
                                   DecimalSeparator separator) {
  if (!flags.multipleChanged) return;
  const std::string& first = multipleFirst.Text();
  const std::string& second = multipleSecond.Text();
  if (first == "0") return multipleAnswer.SetText("0");
  if (first == "1") return multipleAnswer.SetText(second);
  if (first.empty()) return multipleAnswer.SetText("");
  if (second == "0") return multipleAnswer.SetText("0");
  if (second == "1") return multipleAnswer.SetText(first);
  if (second.empty()) return multipleAnswer.SetText("");
  if (!IsDigitString(second)) return;
  if (!IsDigitString(first)) return;
  const double a = StoreDouble(ParseNumber(first, separator));
  const double b = StoreDouble(ParseNumber(second, separator));
  const double s = a > b ? b : a;
  for (std::int32_t i = 1;; ++i) {
    const Extended m = Mul(i, s);
    if (Divides(a, m) && Divides(b, m)) {
      multipleAnswer.SetText(FormatNumber(m, separator));
      flags.multipleChanged = false;
      return;
    }
    const std::int64_t bound = RoundToNearest(Mul(a, b));
    if (i > bound) {
      flags.multipleChanged = false;
      return;
    }
  }
}

// The candidates from the smaller number downwards.
inline void GreatestCommonDivisor(Field& divisorFirst, Field& divisorSecond, Field& divisorAnswer, ChangedFlags& flags,
                                  DecimalSeparator separator) {
  if (!flags.divisorChanged) return;
  const std::string& first = divisorFirst.Text();
  const std::string& second = divisorSecond.Text();
  if (first == "0" && second == "0") return divisorAnswer.SetText("enigiets behalwe 0");
  if (first == "0") return divisorAnswer.SetText(second);
  if (first == "1") return divisorAnswer.SetText("1");
  if (first.empty()) return divisorAnswer.SetText("");
  if (second == "0") return divisorAnswer.SetText(first);
  if (second == "1") return divisorAnswer.SetText("1");
  if (second.empty()) return divisorAnswer.SetText("");
  if (!IsDigitString(first)) return;
  if (!IsDigitString(second)) return;
  const double a = StoreDouble(ParseNumber(first, separator));
  const double b = StoreDouble(ParseNumber(second, separator));
  const double c = a > b ? b : a;
  for (std::int32_t i = 0;; ++i) {
    const Extended d = Sub(c, i);
    if (Divides(d, a) && Divides(d, b)) {
      divisorAnswer.SetText(FormatNumber(d, separator));
      flags.divisorChanged = false;
      return;
    }
    const std::int64_t bound = RoundToNearest(Sub(c, 1));
    if (i >= bound) {
      divisorAnswer.SetText("1");
      flags.divisorChanged = false;
      return;
    }
  }
}

}  // namespace numlark::literal

namespace numlark::testing {

// A field that logs each real change of its text as "name=text"; writing
// the text it holds changes nothing and logs nothing, as on the window.
class RecordedField : public Field {
 public:
  RecordedField(std::string name, std::string text, std::vector<std::string>& log)
      : name_(std::move(name)), text_(std::move(text)), log_(log) {}
  const std::string& Text() const override { return text_; }
  void SetText(const std::string& text) override {
    if (text == text_) return;
    text_ = text;
    log_.push_back(name_ + "=" + text);
  }

 private:
  std::string name_;
  std::string text_;
  std::vector<std::string>& log_;
};

// Everything a calculation run shows: its writes in order, the error that
// ended it (empty when none) and the flags it left.
struct Outcome {
  std::vector<std::string> writes;
  std::string error;
  ChangedFlags flags;

  static std::array<bool, 10> Tie(const ChangedFlags& f) {
    return {f.mixedChanged,   f.improperChanged,     f.simplifiedChanged, f.decimalChanged, f.decimalFractionChanged,
            f.factorsChanged, f.primeFactorsChanged, f.multipleChanged,   f.divisorChanged, f.arithmeticChanged};
  }
  bool operator==(const Outcome& other) const {
    return writes == other.writes && error == other.error && Tie(flags) == Tie(other.flags);
  }
};

// How a test failure shows an outcome.
inline void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "writes {";
  for (const std::string& write : outcome.writes) *out << ' ' << write << ';';
  *out << " } error \"" << outcome.error << "\" flags ";
  for (const bool flag : Outcome::Tie(outcome.flags)) *out << flag;
}

// Runs a calculation on named fields holding the given texts, with the
// given flags: calculation(field..., flags, separator), the fields in the
// order named.
template <std::size_t N, typename Calculation>
Outcome RunOn(const std::array<std::pair<const char*, std::string>, N>& texts, ChangedFlags flags,
              Calculation calculation, DecimalSeparator separator = ".") {
  Outcome outcome;
  std::vector<RecordedField> fields;
  fields.reserve(N);
  for (const auto& [name, text] : texts) fields.emplace_back(name, text, outcome.writes);
  outcome.error = ErrorOf([&] {
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return calculation(fields[I]..., flags, separator); }
    (std::make_index_sequence<N>());
  }).value_or("");
  outcome.flags = flags;
  return outcome;
}

// A section's rules as a calculation that RunOn hands its fields one by
// one, in the order of the section's roles, with the flag it clears (none
// for nullptr): on a line of factors, of two numbers, on the simplified
// fraction.
template <auto rules, bool ChangedFlags::*flag>
std::optional<CalculationMessage> OnNumberFields(Field& number, Field& answer, ChangedFlags& flags, DecimalSeparator separator) {
  return RunOnFields(rules, {&number, &answer}, flags, flag, separator);
}

template <auto rules, bool ChangedFlags::*flag>
std::optional<CalculationMessage> OnTwoNumberFields(Field& first, Field& second, Field& answer, ChangedFlags& flags, DecimalSeparator separator) {
  return RunOnFields(rules, {&first, &second, &answer}, flags, flag, separator);
}

template <auto rules, bool ChangedFlags::*flag>
std::optional<CalculationMessage> OnFractionFields(Field& improperNumerator, Field& improperDenominator, Field& simplifiedNumerator,
                      Field& simplifiedDenominator, Field& decimalValue, ChangedFlags& flags, DecimalSeparator separator) {
  return RunOnFields(rules, {&improperNumerator, &improperDenominator, &simplifiedNumerator, &simplifiedDenominator, &decimalValue},
              flags, flag, separator);
}

}  // namespace numlark::testing
