// The long differential run of the software extended type against the x87
// unit: `count` operations of each kind (10^8 unless told), from `seed`.
// Not part of the ordinary test run, which runs a bounded part of it.
// Usage: extended_differential_run [count [seed]]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "extended_differential.h"

int main(int argc, char** argv) {
  using numlark::testing::ExtendedDifferential;
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  std::uint64_t mismatches = 0;
  for (const auto operation : numlark::testing::kOperations) {
    const auto start = std::chrono::steady_clock::now();
    ExtendedDifferential differential(seed * 16 + static_cast<std::uint64_t>(operation));
    const auto result = differential.Run(operation, count);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-16s %12llu compared %8llu mismatches %8.1f s%s%s\n", NameOf(operation),
                static_cast<unsigned long long>(result.compared), static_cast<unsigned long long>(result.mismatches),
                seconds, result.mismatches ? "  first: " : "", result.first.c_str());
    std::fflush(stdout);
    mismatches += result.mismatches;
  }
  return mismatches == 0 ? 0 : 1;
}
