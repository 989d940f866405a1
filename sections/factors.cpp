#include "sections/factors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/number_theory.h"
#include "sections/section_working.h"

namespace numlark {

namespace {

using enum FactorsField;
using Run = SectionRun<FactorsField>;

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

Outcome<FactorsField> ListFactors(const SectionInputs& inputs) {
  return Computed<FactorsField>(inputs, [](Run& run) {
    if (!run.Flags().factorsChanged) return;
    const std::string_view text = run.Text(number);
    // Every whole number is a factor of 0, however 0 is typed, and the
    // answer says so, as the working does; the flag stays set.
    if (IsDigitString(text) && text.find_first_not_of('0') == std::string_view::npos) {
      run.Write(answer, WordedAnswerId::EveryWholeNumber);
      return run.Worked([] { return FactorsWorking(0); });
    }
    if (!IsDigitString(text)) return run.Waits(NoWorkingReason::WaitingForWholeNumber);

    const double x = StoreDouble(ParseNumber(text, run.Separator()));
    // The candidates run from 1 to about half of x, a bound kept in 32 bits;
    // x itself is left out and ends the list as it was typed. For every x
    // whose bound can be formed (below 2^64) a candidate passes exactly when
    // it divides x, so the candidates that pass are x's divisors up to n.
    const std::int64_t bound = RoundToNearest(Div(Add(x, 1), 2));
    const auto n = static_cast<std::int32_t>(bound);
    const auto whole = static_cast<std::uint64_t>(x);
    std::vector<std::string> entries;
    if (n >= 1) {
      for (const std::uint64_t i : Divisors(whole)) {
        if (i > static_cast<std::uint64_t>(n)) break;
        if (i != whole) entries.push_back(FormatInteger(static_cast<std::int64_t>(i)));
      }
    }
    entries.emplace_back(text);
    run.Write(answer, JoinList(entries));
    run.ClearFlag();
    // A bound beyond 32 bits cuts the list short, and the working would list
    // factors the answer does not.
    run.Worked([&] { return n == bound ? FactorsWorking(whole) : NoWorkingBecause(NoWorkingReason::TooLarge); });
  });
}

Outcome<FactorsField> ListPrimeFactors(const SectionInputs& inputs) {
  return Computed<FactorsField>(inputs, [](Run& run) {
    if (!run.Flags().primeFactorsChanged) return;
    const std::string_view text = run.Text(number);
    if (text == "0" || text == "1") {
      run.Write(answer, "");
      return run.Worked([&] { return PrimeFactorsWorking(text == "0" ? 0 : 1); });
    }
    if (text == "2") {
      run.Write(answer, "2");
      return run.Worked([] { return PrimeFactorsWorking(2); });
    }
    if (!IsDigitString(text)) return run.Waits(NoWorkingReason::WaitingForWholeNumber);

    const std::uint64_t whole = ParseWholeNumber(text);
    std::vector<std::string> entries;
    if (whole < kTwoTo53) {
      // Written as a trial division up to the square root writes them: the
      // factors it divides out as integers, the one prime left above its
      // limit in the general number format.
      const std::int64_t limit = TrialDivisionLimit(whole);
      for (const std::uint64_t p : PrimeFactors(whole)) {
        const auto factor = static_cast<std::int64_t>(p);
        entries.push_back(factor <= limit ? FormatInteger(factor) : FormatNumber(factor, run.Separator()));
      }
    } else {
      // A rounded factor would be wrong here, so every one is written in full.
      for (const std::uint64_t p : PrimeFactors(whole)) entries.push_back(std::to_string(p));
    }
    run.Write(answer, JoinList(entries));
    run.ClearFlag();
    run.Worked([&] { return PrimeFactorsWorking(whole); });
  });
}

}  // namespace numlark
