#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace numlark::testing {

enum class WorkingSection {
  MixedToImproper,
  ImproperToMixed,
  SimplifiedFraction,
  DecimalRow,
  Factors,
  PrimeFactors,
  LowestCommonMultiple,
  GreatestCommonDivisor,
  ArithmeticRow,
};

inline constexpr WorkingSection kWorkingSections[] = {
    WorkingSection::MixedToImproper,      WorkingSection::ImproperToMixed,       WorkingSection::SimplifiedFraction,
    WorkingSection::DecimalRow,           WorkingSection::Factors,               WorkingSection::PrimeFactors,
    WorkingSection::LowestCommonMultiple, WorkingSection::GreatestCommonDivisor, WorkingSection::ArithmeticRow,
};

const char* SectionName(WorkingSection section);

// Builds the working of `count` seeded random inputs of the section and
// checks each against the answers the window shows for them: those the
// same outcome of the section's rules writes, where those rules stand; the
// exact rational answer for the two rows whose rules were mended (the
// decimal row in lowest terms, the arithmetic row's sign rule and
// reduction). Returns the faults of the
// first few inputs that fail, each naming its input.
std::vector<std::string> CheckRandomWorkings(WorkingSection section, std::uint64_t count, std::uint64_t seed);

// The same check on one input, given as the texts the section reads: the
// mixed number's three, the improper fraction's two, the decimal number,
// the number whose factors are listed, the two numbers of a line, or the
// arithmetic row's six and the number of its operation.
std::vector<std::string> CheckWorking(WorkingSection section, const std::vector<std::string>& texts);

}  // namespace numlark::testing
