// The long run of the lowest-terms property, by hand (not by ctest):
// lowest_terms_run [count [seed]].
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lowest_terms_property.h"

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const std::string wrong = numlark::testing::FirstWrongLowestTerms(count, seed);
  if (!wrong.empty()) {
    std::printf("wrong: %s\n", wrong.c_str());
    return 1;
  }
  std::printf("%llu rows in lowest terms (seed %llu)\n", static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed));
  return 0;
}
