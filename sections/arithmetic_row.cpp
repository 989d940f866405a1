#include "sections/arithmetic_row.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "arithmetic/arithmetic_reduction.h"
#include "arithmetic/common_denominator.h"
#include "arithmetic/extended.h"
#include "arithmetic/number_text.h"
#include "sections/hints.h"
#include "sections/mixed_number.h"
#include "sections/zero_denominator.h"

namespace numlark {

ArithmeticInputs ArithmeticInputsOf(const SectionInputs& section, Operation operation) {
  ArithmeticInputs inputs{{}, operation, section.separator};
  for (std::size_t i = 0; i < inputs.texts.size(); ++i)
    inputs.texts[i] = section.texts.at(static_cast<std::size_t>(ArithmeticField::firstWhole) + i);
  return inputs;
}

bool ArithmeticRowWaits(const ArithmeticInputs& inputs) {
  const auto& texts = inputs.texts;
  return std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); });
}

ArithmeticSearches ArithmeticSearches::Program() { return {FindCommonDenominator, FindCommonDivisor}; }

namespace {

// A search that ran out of budget ends the whole calculation unfinished.
struct OutOfBudget {};

double Finished(std::optional<double> value) {
  if (!value) throw OutOfBudget();
  return *value;
}

using enum ArithmeticField;

// A mixed number W N/D as converted and stored.
struct Operand {
  double w, n, d;
  // As school books read it: -1 2/3 is -(1 + 2/3), so a minus written before
  // the whole part alone negates the whole mixed number. A numerator with a
  // sign of its own is added as it is.
  bool negative;
  double Improper() const {
    if (!negative) return StoreDouble(Add(Mul(w, d), n));
    return -StoreDouble(Add(Mul(-w, d), n));
  }
};

bool BeginsWithMinus(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos && text[first] == '-';
}

class Row {
 public:
  Row(const ArithmeticInputs& inputs, SearchBudget& budget, const ArithmeticSearches& searches)
      : inputs_(inputs), budget_(budget), searches_(searches) {}

  void Calculate() {
    if (ArithmeticRowWaits(inputs_)) return;
    RefuseZeroDenominator(inputs_.texts[2], inputs_.separator);
    RefuseZeroDenominator(inputs_.texts[5], inputs_.separator);
    first_ = ReadOperand(0);
    second_ = ReadOperand(3);

    switch (inputs_.operation) {
      case Operation::Plus:
      case Operation::Minus:
        return PlusOrMinus(inputs_.operation == Operation::Plus);
      case Operation::Multiply:
        return Multiply();
      case Operation::Divide:
        return Divide();
    }
  }

  ArithmeticOutcome outcome;

 private:
  void PlusOrMinus(bool plus) {
    Write(operatorSign, plus ? "+" : "-");
    const double p1 = first_.Improper();
    const double p2 = second_.Improper();
    const double l = Finished(searches_.commonDenominator(first_.d, second_.d, budget_, [this] { ClearFlag(); }));
    const double a1 = StoreDouble(Mul(Div(l, first_.d), p1));
    const double a2 = StoreDouble(Mul(Div(l, second_.d), p2));
    WriteNumber(firstConvertedNumerator, a1);
    WriteNumber(firstConvertedDenominator, l);
    WriteNumber(secondConvertedNumerator, a2);
    const std::string denominator = WriteNumber(secondConvertedDenominator, l);
    const Extended result = plus ? Add(a1, a2) : Sub(a1, a2);
    const std::string numerator = WriteNumber(unreducedNumerator, result);
    Write(unreducedDenominator, denominator);
    Reduce(numerator, denominator, StoreDouble(result), l);
  }

  void Multiply() {
    ClearFlag();
    Write(operatorSign, "x");
    const double p1 = first_.Improper();
    const double p2 = second_.Improper();
    Product(p1, first_.d, p2, second_.d);
  }

  void Divide() {
    ClearFlag();
    const double p1 = first_.Improper();
    const double p2 = second_.Improper();
    // The value decides, not the numerator's text: 2 0/3 is 2 and divides,
    // while 0 00/3 is 0 and is refused.
    if (p2 == 0) return Refuse();
    Write(operatorSign, "x");
    Product(p1, first_.d, second_.d, p2);
  }

  // The refusal is the row's whole answer: no fraction of an earlier
  // calculation stays beside it.
  void Refuse() {
    for (const ArithmeticField field : {operatorSign, firstConvertedNumerator, firstConvertedDenominator, secondConvertedNumerator,
                                        secondConvertedDenominator, unreducedNumerator, unreducedDenominator, reducedNumerator,
                                        reducedDenominator})
      Write(field, "");
    Write(reducedDecimal, WordedAnswerId::DivisionRefused);
    ResultHint(std::nullopt);
  }

  // Multiply, and divide by the inverted second operand: both fractions,
  // then their product unreduced.
  void Product(double a, double b, double c, double d) {
    WriteNumber(firstConvertedNumerator, a);
    WriteNumber(firstConvertedDenominator, b);
    WriteNumber(secondConvertedNumerator, c);
    WriteNumber(secondConvertedDenominator, d);
    const Extended product = Mul(a, c);
    const std::string numerator = WriteNumber(unreducedNumerator, product);
    const double s = StoreDouble(product);
    const double t = StoreDouble(Mul(b, d));
    Reduce(numerator, WriteNumber(unreducedDenominator, t), s, t);
  }

  // Whole results are written in lowest terms: the shown fraction divided by
  // its greatest common divisor (0/9 is 0/1; over a denominator 0 the
  // division fails as any division by 0 does). Other values keep the search,
  // which divides the values read back from the texts just written, while
  // the reduced result divides the values computed. Either way the
  // denominator is positive and the sign stands on the numerator, as a pupil
  // writes it.
  void Reduce(const std::string& numerator, const std::string& denominator, double s, double t) {
    const double rn = Convert(numerator);
    const double rd = Convert(denominator);
    double q1, q2;
    if (IsWhole(rn) && IsWhole(rd)) {
      const double g = WholeGcd(rn, rd);
      q1 = StoreDouble(Div(rn, g));
      q2 = StoreDouble(Div(rd, g));
    } else if ((rn > rd ? rd : rn) == 0) {
      Write(reducedNumerator, "0");
      Write(reducedDenominator, denominator);
      Write(reducedDecimal, "0");
      ResultHint(std::nullopt);
      return;
    } else {
      const double g = Finished(searches_.commonDivisor(rn, rd, budget_));
      q1 = StoreDouble(Div(s, g));
      q2 = StoreDouble(Div(t, g));
    }
    if (q2 < 0) {
      q1 = -q1;
      q2 = -q2;
    }
    const std::string top = WriteNumber(reducedNumerator, q1);
    const std::string bottom = WriteNumber(reducedDenominator, q2);
    WriteNumber(reducedDecimal, Div(q1, q2));
    ResultHint(IsWhole(q1) && IsWhole(q2) && q2 > 1 && std::abs(q1) > q2 ? std::optional(MixedResultHint(top + "/" + bottom, MixedText(q1, q2)))
                                                                      : std::nullopt);
  }

  // The reduced result's hint says an improper result as the mixed number
  // pupils write (5/3 = 1 2/3), and is emptied for any other.
  void ResultHint(const std::optional<Sentence>& hint) {
    for (const ArithmeticField field : {reducedNumerator, reducedDenominator})
      outcome.writes.push_back({field, {}, WriteTo::Hint, std::nullopt, hint});
  }

  std::string MixedText(double numerator, double denominator) const {
    const double whole = MixedWhole(numerator, denominator);
    return FormatNumber(whole, inputs_.separator) + " " + FormatNumber(MixedRemainder(numerator, denominator, whole), inputs_.separator) + "/" +
           FormatNumber(denominator, inputs_.separator);
  }

  double Convert(const std::string& text) const { return StoreDouble(ParseNumber(text, inputs_.separator)); }

  // Each text is converted and stored before the next is read.
  Operand ReadOperand(std::size_t first) const {
    const double w = Convert(inputs_.texts[first]);
    const double n = Convert(inputs_.texts[first + 1]);
    const double d = Convert(inputs_.texts[first + 2]);
    return {w, n, d, BeginsWithMinus(inputs_.texts[first]) && !BeginsWithMinus(inputs_.texts[first + 1])};
  }

  void Write(ArithmeticField field, std::string text) { outcome.writes.push_back({field, std::move(text)}); }
  void Write(ArithmeticField field, WordedAnswerId special) {
    outcome.writes.push_back({field, SourceText(special), WriteTo::Text, special});
  }

  std::string WriteNumber(ArithmeticField field, Extended value) {
    std::string text = FormatNumber(value, inputs_.separator);
    Write(field, text);
    return text;
  }

  void ClearFlag() { outcome.flagClearedAfter = outcome.writes.size(); }

  const ArithmeticInputs& inputs_;
  SearchBudget& budget_;
  const ArithmeticSearches& searches_;
  Operand first_{}, second_{};
};

}  // namespace

std::optional<ArithmeticOutcome> ComputeArithmeticRow(const ArithmeticInputs& inputs, SearchBudget& budget,
                                                      const ArithmeticSearches& searches) {
  Row row(inputs, budget, searches);
  try {
    row.Calculate();
  } catch (const CalculationError& error) {
    // A failure shows none of the row's new answers: a half-written row
    // would read as a wrong result.
    if (row.outcome.flagClearedAfter) row.outcome.flagClearedAfter = 0;
    row.outcome.writes.clear();
    row.outcome.error = RaisedError::Of(error);
  } catch (const OutOfBudget&) {
    return std::nullopt;
  }
  return std::move(row.outcome);
}

}  // namespace numlark
