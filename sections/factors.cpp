#include "sections/factors.h"

#include <cstdint>
#include <string>
#include <vector>

#include "arithmetic/number_theory.h"

namespace numlark {

namespace {

constexpr std::uint64_t kTwoTo53 = std::uint64_t{1} << 53;

// The entries of a list, smallest first, joined by " , ".
std::string JoinList(const std::vector<std::string>& entries) {
  std::string list;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) list += " , ";
    list += entries[i];
  }
  return list;
}

}  // namespace

void ListFactors(Field& factorsNumber, Field& factorsAnswer, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.factorsChanged) return;
  if (factorsNumber.Text() == "0") {
    factorsAnswer.SetText("0");
    return;
  }
  if (!IsDigitString(factorsNumber.Text())) return;

  const double x = StoreDouble(ParseNumber(factorsNumber.Text(), separator));
  // The candidates run from 1 to about half of x, a bound kept in 32 bits;
  // x itself is left out and ends the list as it was typed. For every x
  // whose bound can be formed (below 2^64) a candidate passes exactly when
  // it divides x, so the candidates that pass are x's divisors up to n.
  const auto n = static_cast<std::int32_t>(RoundToNearest(Div(Add(x, 1), 2)));
  std::vector<std::string> entries;
  if (n >= 1) {
    const auto number = static_cast<std::uint64_t>(x);
    for (const std::uint64_t i : Divisors(number)) {
      if (i > static_cast<std::uint64_t>(n)) break;
      if (i != number) entries.push_back(FormatInteger(static_cast<std::int64_t>(i)));
    }
  }
  entries.push_back(factorsNumber.Text());
  factorsAnswer.SetText(JoinList(entries));
  flags.factorsChanged = false;
}

void ListPrimeFactors(Field& primeFactorsNumber, Field& primeFactorsAnswer, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.primeFactorsChanged) return;
  const std::string& text = primeFactorsNumber.Text();
  if (text == "0" || text == "1") {
    primeFactorsAnswer.SetText("");
    return;
  }
  if (text == "2") {
    primeFactorsAnswer.SetText("2");
    return;
  }
  if (!IsDigitString(text)) return;

  const std::uint64_t number = ParseWholeNumber(text);
  std::vector<std::string> entries;
  if (number < kTwoTo53) {
    // Written as a trial division up to the square root writes them: the
    // factors it divides out as integers, the one prime left above its
    // limit in the general number format.
    const std::int64_t limit = TrialDivisionLimit(number);
    for (const std::uint64_t p : PrimeFactors(number)) {
      const auto factor = static_cast<std::int64_t>(p);
      entries.push_back(factor <= limit ? FormatInteger(factor) : FormatNumber(factor, separator));
    }
  } else {
    // A rounded factor would be wrong here, so every one is written in full.
    for (const std::uint64_t p : PrimeFactors(number)) entries.push_back(std::to_string(p));
  }
  primeFactorsAnswer.SetText(JoinList(entries));
  flags.primeFactorsChanged = false;
}

}  // namespace numlark
