#include "sections/arithmetic_row.h"

#include <utility>

#include "arithmetic/arithmetic_reduction.h"
#include "arithmetic/common_denominator.h"
#include "arithmetic/extended.h"
#include "arithmetic/number_text.h"

namespace numlark {

RaisedError RaisedError::Of(const CalculationError& error) {
  Kind kind = Kind::Convert;
  if (dynamic_cast<const InvalidOperationError*>(&error))
    kind = Kind::InvalidOp;
  else if (dynamic_cast<const DivisionByZeroError*>(&error))
    kind = Kind::ZeroDivide;
  else if (dynamic_cast<const OverflowError*>(&error))
    kind = Kind::Overflow;
  return {kind, error.what()};
}

void RaisedError::Raise() const {
  switch (kind) {
    case Kind::InvalidOp:
      throw InvalidOperationError();
    case Kind::ZeroDivide:
      throw DivisionByZeroError();
    case Kind::Overflow:
      throw OverflowError();
    case Kind::Convert:
      break;
  }
  throw ConversionError(message);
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
  // The whole part enters with its own sign: W × D + N.
  double Improper() const { return StoreDouble(Add(Mul(w, d), n)); }
};

class Row {
 public:
  Row(const ArithmeticInputs& inputs, SearchBudget& budget, const ArithmeticSearches& searches)
      : inputs_(inputs), budget_(budget), searches_(searches) {}

  void Calculate() {
    const auto& texts = inputs_.texts;
    for (const std::string& text : texts)
      if (text.empty()) return;
    if (texts[2] == "0" || texts[5] == "0") return;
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
    const double s = StoreDouble(result);
    // A negative difference is not reduced, and the unreduced denominator
    // keeps the text of the last calculation that wrote it.
    if (!plus && s < 0) return;
    Write(unreducedDenominator, denominator);
    Reduce(numerator, denominator, s, l);
  }

  void Multiply() {
    ClearFlag();
    Write(operatorSign, "x");
    const double p1 = first_.Improper();
    const double p2 = second_.Improper();
    Product(p1, first_.d, p2, second_.d);
  }

  void Divide() {
    // Only the typed text counts: "00" or a whole part with "0" pass.
    if (inputs_.texts[4] == "0") return Write(reducedDecimal, "nee jy mag nie");
    ClearFlag();
    Write(operatorSign, "x");
    const double p1 = first_.Improper();
    const double p2 = second_.Improper();
    Product(p1, first_.d, second_.d, p2);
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

  // The search divides the values read back from the texts just written;
  // the reduced result divides the values computed.
  void Reduce(const std::string& numerator, const std::string& denominator, double s, double t) {
    const double rn = Convert(numerator);
    const double rd = Convert(denominator);
    const double rmin = rn > rd ? rd : rn;
    if (rmin == 0) {
      Write(reducedNumerator, "0");
      Write(reducedDenominator, denominator);
      Write(reducedDecimal, "0");
      return;
    }
    const double g = Finished(searches_.commonDivisor(rn, rd, budget_));
    const double q1 = StoreDouble(Div(s, g));
    const double q2 = StoreDouble(Div(t, g));
    WriteNumber(reducedNumerator, q1);
    WriteNumber(reducedDenominator, q2);
    WriteNumber(reducedDecimal, Div(q1, q2));
  }

  double Convert(const std::string& text) const { return StoreDouble(ParseNumber(text, inputs_.separator)); }

  // Each text is converted and stored before the next is read.
  Operand ReadOperand(std::size_t first) const {
    const double w = Convert(inputs_.texts[first]);
    const double n = Convert(inputs_.texts[first + 1]);
    const double d = Convert(inputs_.texts[first + 2]);
    return {w, n, d};
  }

  void Write(ArithmeticField field, std::string text) { outcome.writes.push_back({field, std::move(text)}); }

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
    row.outcome.error = RaisedError::Of(error);
  } catch (const OutOfBudget&) {
    return std::nullopt;
  }
  return std::move(row.outcome);
}

}  // namespace numlark
