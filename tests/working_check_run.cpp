// The long random check of every section's working: `count` seeded inputs
// per section (10^5 unless given), each working checked step by step and
// against the window's answers. Not part of the ordinary test run.
// Usage: working_check_run [count [seed]]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/working_random.h"

int main(int argc, char** argv) {
  using namespace numlark::testing;
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20;
  int status = 0;
  for (const WorkingSection section : kWorkingSections) {
    const auto faults = CheckRandomWorkings(section, count, seed);
    std::printf("%-24s %llu inputs, %zu faults\n", SectionName(section), static_cast<unsigned long long>(count), faults.size());
    for (const std::string& fault : faults) std::printf("  %s\n", fault.c_str());
    if (!faults.empty()) status = 1;
  }
  return status;
}
