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

#include "changed_flags.h"
#include "errors.h"
#include "extended.h"
#include "field.h"
#include "number_text.h"
#include "simplified_fraction.h"

namespace numlark::literal {

// Every divisibility test of the searches: the quotient, in extended
// precision, has no fractional part.
inline bool Divides(Extended divisor, Extended number) { return FractionalPart(Div(number, divisor)) == 0; }

// The divisor counts down from the denominator as read; each common
// divisor met reduces the fraction, denominator first.
inline void ReduceFraction(const SimplifiedFractionFields& fields, const ChangedFlags& flags,
                           DecimalSeparator separator) {
  if (flags.MixedChanged && !flags.ImproperChanged) return;
  if (fields.Edit5.Text() == "0") fields.Edit5.SetText("");
  if (!IsDigitString(fields.Edit4.Text())) return;
  if (!IsDigitString(fields.Edit5.Text())) return;
  std::int32_t N = ParseInteger(fields.Edit4.Text());
  std::int32_t D = ParseInteger(fields.Edit5.Text());
  if (D < 1) return;
  for (std::int32_t k = D; k >= 1; --k) {
    if (!Divides(k, N)) continue;
    if (!Divides(k, D)) continue;
    std::string t = FormatNumber(Div(D, k), separator);
    D = ParseInteger(t);
    fields.Edit7.SetText(t);
    t = FormatNumber(Div(N, k), separator);
    fields.Edit6.SetText(t);
    N = ParseInteger(t);
  }
}

// Every candidate from 1 to about half the number.
inline void ListFactors(Field& Edit15, Field& Label4, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.FactorsChanged) return;
  if (Edit15.Text() == "0") {
    Label4.SetText("0");
    return;
  }
  if (Edit15.Text().empty()) return;
  if (!IsDigitString(Edit15.Text())) return;
  std::string list;
  const double x = StoreDouble(ParseNumber(Edit15.Text(), separator));
  const auto n = static_cast<std::int32_t>(RoundToNearest(Div(Add(x, 1), 2)));
  // A 64-bit counter: the last candidate may be the largest 32-bit value.
  for (std::int64_t i = 1; i <= n; ++i) {
    if (i == x) continue;
    if (Divides(i, x)) list += FormatInteger(i) + " , ";
  }
  list += Edit15.Text();
  Label4.SetText(list);
  flags.FactorsChanged = false;
}

// Trial division by every candidate up to the rounded square root of the
// typed number, plus 1, each divided out as often as it goes.
inline void ListPrimeFactors(Field& Edit16, Field& Label6, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.PrimeFactorsChanged) return;
  if (Edit16.Text() == "0" || Edit16.Text() == "1") {
    Label6.SetText("");
    return;
  }
  if (Edit16.Text() == "2") {
    Label6.SetText("2");
    return;
  }
  if (Edit16.Text().empty()) return;
  if (!IsDigitString(Edit16.Text())) return;
  std::string list;
  double x = StoreDouble(ParseNumber(Edit16.Text(), separator));
  const std::int32_t limit = static_cast<std::int32_t>(RoundToNearest(Exp(Div(Ln(x), 2)))) + 1;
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
  Label6.SetText(list);
  flags.PrimeFactorsChanged = false;
}

// The multiples of the smaller number, upwards.
inline void SmallestCommonMultiple(Field& Edit17, Field& Edit18, Field& Label9, ChangedFlags& flags,
                                   DecimalSeparator separator) {
  if (!flags.MultipleChanged) return;
  const std::string& first = Edit17.Text();
  const std::string& second = Edit18.Text();
  if (first == "0") return Label9.SetText("0");
  if (first == "1") return Label9.SetText(second);
  if (first.empty()) return Label9.SetText("");
  if (second == "0") return Label9.SetText("0");
  if (second == "1") return Label9.SetText(first);
  if (second.empty()) return Label9.SetText("");
  if (!IsDigitString(second)) return;
  if (!IsDigitString(first)) return;
  const double a = StoreDouble(ParseNumber(first, separator));
  const double b = StoreDouble(ParseNumber(second, separator));
  const double s = a > b ? b : a;
  for (std::int32_t i = 1;; ++i) {
    const Extended m = Mul(i, s);
    if (Divides(a, m) && Divides(b, m)) {
      Label9.SetText(FormatNumber(m, separator));
      flags.MultipleChanged = false;
      return;
    }
    const std::int64_t bound = RoundToNearest(Mul(a, b));
    if (i > bound) {
      flags.MultipleChanged = false;
      return;
    }
  }
}

// The candidates from the smaller number downwards.
inline void GreatestCommonDivisor(Field& Edit19, Field& Edit20, Field& Label12, ChangedFlags& flags,
                                  DecimalSeparator separator) {
  if (!flags.DivisorChanged) return;
  const std::string& first = Edit19.Text();
  const std::string& second = Edit20.Text();
  if (first == "0" && second == "0") return Label12.SetText("enigiets behalwe 0");
  if (first == "0") return Label12.SetText(second);
  if (first == "1") return Label12.SetText("1");
  if (first.empty()) return Label12.SetText("");
  if (second == "0") return Label12.SetText(first);
  if (second == "1") return Label12.SetText("1");
  if (second.empty()) return Label12.SetText("");
  if (!IsDigitString(first)) return;
  if (!IsDigitString(second)) return;
  const double a = StoreDouble(ParseNumber(first, separator));
  const double b = StoreDouble(ParseNumber(second, separator));
  const double c = a > b ? b : a;
  for (std::int32_t i = 0;; ++i) {
    const Extended d = Sub(c, i);
    if (Divides(d, a) && Divides(d, b)) {
      Label12.SetText(FormatNumber(d, separator));
      flags.DivisorChanged = false;
      return;
    }
    const std::int64_t bound = RoundToNearest(Sub(c, 1));
    if (i >= bound) {
      Label12.SetText("1");
      flags.DivisorChanged = false;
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
    return {f.MixedChanged,   f.ImproperChanged,     f.SimplifiedChanged, f.DecimalChanged, f.DecimalFractionChanged,
            f.FactorsChanged, f.PrimeFactorsChanged, f.MultipleChanged,   f.DivisorChanged, f.ArithmeticChanged};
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

// The message of the error that ends a run, or nothing when none does.
template <typename Run>
std::string ErrorOf(Run run) {
  try {
    run();
  } catch (const CalcError& error) {
    return error.what();
  }
  return {};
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
    [&]<std::size_t... I>(std::index_sequence<I...>) { calculation(fields[I]..., flags, separator); }
    (std::make_index_sequence<N>());
  });
  outcome.flags = flags;
  return outcome;
}

// A calculation of the simplified fraction taking its fields one by one,
// as RunOn hands them over.
template <auto calculation>
void OnFractionFields(Field& Edit4, Field& Edit5, Field& Edit6, Field& Edit7, Field& Edit8, ChangedFlags& flags,
                      DecimalSeparator separator) {
  calculation(SimplifiedFractionFields{Edit4, Edit5, Edit6, Edit7, Edit8}, flags, separator);
}

}  // namespace numlark::testing
