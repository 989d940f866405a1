#include "tests/support/working_random.h"

#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "arithmetic/number_text.h"
#include "arithmetic/smallest_multiplier.h"
#include "sections/decimal_row.h"
#include "sections/factors.h"
#include "sections/mixed_number.h"
#include "sections/multiple_divisor.h"
#include "sections/section_working.h"
#include "sections/simplified_fraction.h"
#include "sections/working_steps.h"
#include "sections/working_text.h"
#include "tests/support/section_outcomes.h"
#include "tests/support/working_check.h"

namespace numlark::testing {

namespace {

// The window joins list entries with " , "; the working writes products
// with " × " and lists with ", ".
std::string Rejoined(const std::string& list, const std::string& between) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list.compare(i, 3, " , ") == 0) {
      text += between;
      i += 2;
    } else {
      text += list[i];
    }
  }
  return text;
}

std::string FractionAnswer(const std::string& numerator, const std::string& denominator) {
  return denominator == "1" ? numerator : numerator + "/" + denominator;
}

__extension__ using Wide = __int128;

std::string WideText(Wide v) {
  if (v < 0) return "-" + WideText(-v);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  return digits;
}

class Inputs {
 public:
  explicit Inputs(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_); }
  // Mostly small numbers, as typed in class, and some of every size.
  std::uint64_t Number(std::uint64_t largest) {
    const std::uint64_t digits = 1 + Below(static_cast<std::uint64_t>(std::log10(static_cast<double>(largest))) + 1);
    std::uint64_t limit = 1;
    for (std::uint64_t i = 0; i < digits && limit <= largest / 10; ++i) limit *= 10;
    return Below(std::min(limit, largest));
  }

 private:
  std::mt19937_64 random_;
};

struct Case {
  std::string input;
  Working working;
  std::vector<std::string> answers;
};

// One calculation of a section on its texts, its flags as given: the
// working its outcome holds, and its texts once the outcome is shown.
template <class Role>
SectionWorked Worked(SectionRules<Role> rules, std::vector<std::string> texts, ChangedFlags flags) {
  return WorkSection(std::move(texts), flags, {rules});
}

// Each section's case is made from its input texts; the random inputs are
// made apart from it.
using Texts = std::vector<std::string>;

Case MixedToImproperCase(const Texts& in) {
  const auto [working, texts] = Worked(ConvertMixedNumber, {in[0], in[1], in[2], "", ""}, {.mixedChanged = true});
  return {in[0] + " " + in[1] + "/" + in[2], working, {texts[3] + "/" + texts[4]}};
}

Case ImproperToMixedCase(const Texts& in) {
  const auto [working, texts] = Worked(ConvertMixedNumber, {"", "", "", in[0], in[1]}, {.improperChanged = true});
  // Below 1 the fraction alone, without its whole part 0.
  const std::string fraction = texts[1] + "/" + texts[2];
  return {in[0] + "/" + in[1], working, {texts[0].empty() ? fraction : texts[0] + " " + fraction}};
}

Case SimplifiedFractionCase(const Texts& in) {
  const auto [working, texts] = WorkSection({in[0], in[1], "", "", ""}, {.simplifiedChanged = true}, {ReduceFraction, WriteDecimalValue});
  return {in[0] + "/" + in[1], working, {FractionAnswer(texts[2], texts[3]), texts[4]}};
}

// The decimal row as mended: the multiplier search's fraction divided by
// the greatest common divisor of its terms, and the mixed number of any
// fraction whose terms are 32-bit integers, the sign on the whole part (or
// on the numerator when the whole part is 0).
Case DecimalRowCase(const Texts& in) {
  const std::string& text = in[0];
  Case c{text, WorkSection({text, "", "", "", "", ""}, {.decimalChanged = true, .decimalFractionChanged = true}, {DecimalToFraction, FractionToMixedNumber}).working, {}};
  const double x = StoreDouble(ParseNumber(text, "."));
  const std::optional<double> m = SmallestWholeMultiplier(x);
  if (!m) return c;
  const double p = StoredProduct(*m, x);
  if (std::fabs(p) >= 0x1p63) {
    c.answers = {FormatNumber(x, ".")};
    return c;
  }
  const auto top = static_cast<Wide>(p), bottom = static_cast<Wide>(*m);
  const Wide g = std::gcd(static_cast<long long>(top < 0 ? -top : top), static_cast<long long>(bottom));
  const Wide n = top / g, d = bottom / g;
  c.answers = {WideText(n) + "/" + WideText(d)};
  if (n > 2147483647 || n < -2147483647 || d > 2147483647) return c;
  // Between -1 and 1 it is the fraction alone.
  const Wide size = n < 0 ? -n : n;
  if (size < d) return c;
  c.answers.push_back(WideText(n < 0 ? -(size / d) : size / d) + " " + WideText(size % d) + "/" + WideText(d));
  return c;
}

Case FactorsCase(const Texts& in) {
  const auto [working, texts] = Worked(ListFactors, {in[0], ""}, {.factorsChanged = true});
  return {in[0], working, {Rejoined(texts[1], ", ")}};
}

Case PrimeFactorsCase(const Texts& in) {
  const auto [working, texts] = Worked(ListPrimeFactors, {in[0], ""}, {.primeFactorsChanged = true});
  const std::string& answer = texts[1];
  Case c{in[0], working, {Rejoined(answer, " × ")}};
  // A number with several prime factors ends with them written as powers.
  std::vector<std::uint64_t> primes;
  for (std::size_t start = 0; start < answer.size();) {
    const std::size_t end = std::min(answer.find(" , ", start), answer.size());
    primes.push_back(std::stoull(answer.substr(start, end - start)));
    start = end + 3;
  }
  if (primes.size() > 1) c.answers.push_back(PlainText(PowersOf(primes), "."));
  return c;
}

Case LowestCommonMultipleCase(const Texts& in) {
  const auto [working, texts] = Worked(SmallestCommonMultiple, {in[0], in[1], ""}, {.multipleChanged = true});
  return {in[0] + ", " + in[1], working, {texts[2]}};
}

Case GreatestCommonDivisorCase(const Texts& in) {
  const auto [working, texts] = Worked(GreatestCommonDivisor, {in[0], in[1], ""}, {.divisorChanged = true});
  return {in[0] + ", " + in[1], working, {texts[2]}};
}

// The arithmetic row as mended, worked out here on its own in exact
// rationals: the sign rule of a negative mixed number, the result in lowest
// terms with the sign on the numerator, and its decimal value.
Case ArithmeticRowCase(const Texts& in) {
  ArithmeticInputs inputs;
  std::copy_n(in.begin(), inputs.texts.size(), inputs.texts.begin());
  inputs.operation = static_cast<Operation>(std::stoi(in[6]));
  std::string input;
  for (const std::string& t : inputs.texts) input += t + " ";
  input += std::to_string(static_cast<int>(inputs.operation));
  Case c{input, ArithmeticRowWorking(inputs), {}};

  auto improper = [&](std::size_t i) {
    const Wide w = std::stoll(inputs.texts[i]), n = std::stoll(inputs.texts[i + 1]), d = std::stoll(inputs.texts[i + 2]);
    const bool negative = inputs.texts[i].starts_with('-') && !inputs.texts[i + 1].starts_with('-');
    return std::pair{negative ? -(-w * d + n) : w * d + n, d};
  };
  const auto [a, b] = improper(0);
  const auto [p, q] = improper(3);
  Wide n = 0, d = 1;
  switch (inputs.operation) {
    case Operation::Plus: n = a * q + p * b; d = b * q; break;
    case Operation::Minus: n = a * q - p * b; d = b * q; break;
    case Operation::Multiply: n = a * p; d = b * q; break;
    case Operation::Divide:
      // The row refuses a division by a second number whose value is 0.
      if (p == 0) return c;
      n = a * q;
      d = b * p;
      break;
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Wide g = std::gcd(static_cast<long long>(n < 0 ? -n : n), static_cast<long long>(d));
  n /= g;
  d /= g;
  c.answers = {d == 1 ? WideText(n) : WideText(n) + "/" + WideText(d),
               FormatNumber(Div(static_cast<double>(n), static_cast<double>(d)), ".")};
  // An improper result ends as a mixed number.
  const Wide size = n < 0 ? -n : n;
  if (d > 1 && size > d) c.answers.push_back(WideText(n < 0 ? -(size / d) : size / d) + " " + WideText(size % d) + "/" + WideText(d));
  return c;
}

Case CaseOf(WorkingSection section, const Texts& texts) {
  switch (section) {
    case WorkingSection::MixedToImproper: return MixedToImproperCase(texts);
    case WorkingSection::ImproperToMixed: return ImproperToMixedCase(texts);
    case WorkingSection::SimplifiedFraction: return SimplifiedFractionCase(texts);
    case WorkingSection::DecimalRow: return DecimalRowCase(texts);
    case WorkingSection::Factors: return FactorsCase(texts);
    case WorkingSection::PrimeFactors: return PrimeFactorsCase(texts);
    case WorkingSection::LowestCommonMultiple: return LowestCommonMultipleCase(texts);
    case WorkingSection::GreatestCommonDivisor: return GreatestCommonDivisorCase(texts);
    case WorkingSection::ArithmeticRow: return ArithmeticRowCase(texts);
  }
  return {};
}

std::pair<std::string, std::string> TwoNumbers(Inputs& in) {
  const std::uint64_t common = 1 + in.Number(9999);
  const bool large = in.Below(10) == 0;
  const std::uint64_t limit = large ? UINT64_MAX / common : 99'999'999 / common;
  return {std::to_string(2 + in.Number(limit - 2) * common), std::to_string(2 + in.Number(limit - 2) * common)};
}

// The texts of a random input of the section, as CaseOf takes them.
Texts RandomTexts(WorkingSection section, Inputs& in) {
  switch (section) {
    case WorkingSection::MixedToImproper:
      return {std::to_string(in.Number(9999)), std::to_string(in.Number(9999)), std::to_string(1 + in.Number(9998))};
    case WorkingSection::ImproperToMixed:
      return {std::to_string(in.Number(2147483647)), std::to_string(1 + in.Number(99999))};
    case WorkingSection::SimplifiedFraction: {
      const std::uint64_t common = 1 + in.Number(999);
      const std::string n = std::to_string(common * in.Number(2147483647 / common));
      return {n, std::to_string(common * (1 + in.Number(2147483647 / common - 1)))};
    }
    case WorkingSection::DecimalRow: {
      std::string text = in.Below(4) == 0 ? "-" : "";
      text += std::to_string(in.Number(99999));
      if (in.Below(5) > 0) text += "." + std::to_string(in.Number(9999999)).substr(0, 1 + in.Below(7));
      if (in.Below(8) == 0) text += "e" + std::string(in.Below(2) ? "-" : "") + std::to_string(in.Below(12));
      return {text};
    }
    case WorkingSection::Factors:
      return {std::to_string(1 + in.Number(99999998))};
    case WorkingSection::PrimeFactors:
      // Up to 15 digits, where the window writes every prime in full.
      return {std::to_string(2 + in.Number(999'999'999'999'997))};
    case WorkingSection::LowestCommonMultiple:
    case WorkingSection::GreatestCommonDivisor: {
      const auto [a, b] = TwoNumbers(in);
      return {a, b};
    }
    case WorkingSection::ArithmeticRow: {
      auto part = [&in](std::uint64_t largest, bool nonzero) {
        const std::string sign = in.Below(5) == 0 ? "-" : "";
        return sign + std::to_string((nonzero ? 1 : 0) + in.Number(largest));
      };
      Texts texts;
      for (int operand = 0; operand < 2; ++operand) {
        texts.push_back(part(99999, false));
        texts.push_back(part(99999, false));
        texts.push_back(part(99999, true));
      }
      texts.push_back(std::to_string(in.Below(4)));
      return texts;
    }
  }
  return {};
}

}  // namespace

const char* SectionName(WorkingSection section) {
  constexpr const char* kNames[] = {"mixed to improper", "improper to mixed", "simplified fraction", "decimal row", "factors",
                                    "prime factors", "lowest common multiple", "greatest common divisor", "arithmetic row"};
  return kNames[static_cast<std::size_t>(section)];
}

std::vector<std::string> CheckWorking(WorkingSection section, const std::vector<std::string>& texts) {
  const Case c = CaseOf(section, texts);
  std::vector<std::string> faults;
  for (const std::string& fault : WorkingFaults(c.working, c.answers)) faults.push_back(c.input + ": " + fault);
  return faults;
}

std::vector<std::string> CheckRandomWorkings(WorkingSection section, std::uint64_t count, std::uint64_t seed) {
  constexpr std::size_t kReported = 5;
  Inputs in(seed);
  std::vector<std::string> faults;
  std::size_t failing = 0;
  for (std::uint64_t i = 0; i < count && failing < kReported; ++i) {
    const std::vector<std::string> found = CheckWorking(section, RandomTexts(section, in));
    if (found.empty()) continue;
    ++failing;
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

}  // namespace numlark::testing
