/*
 * Reads a typed list in two passes, first turning the two-byte signs into blanks, then cutting at
 * separators and parsing each part. Order and repeats are kept, and one bad part refuses the whole
 * list.
 */
#include "practice/number_list.h"

#include <charconv>
#include <string>

#include "arithmetic/number_text.h"

namespace numlark::practice {

std::optional<std::vector<std::uint64_t>> ReadNumberList(std::string_view text) {
  // The times and the middle dot are two bytes each in UTF-8; each becomes
  // a separator.
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\xC3\x97") || rest.starts_with("\xC2\xB7")) {
      plain += ' ';
      // Skips the sign's second byte; the loop steps over the first.
      ++i;
    } else {
      plain += text[i];
    }
  }
  std::vector<std::uint64_t> numbers;
  std::size_t at = 0;
  while (true) {
    at = plain.find_first_not_of(" ,xX*", at);
    if (at == std::string::npos) break;
    const std::size_t end = std::min(plain.find_first_of(" ,xX*", at), plain.size());
    const std::string_view part = std::string_view(plain).substr(at, end - at);
    std::uint64_t number = 0;
    // from_chars alone would take 12a as 12, hence the digit check; its error covers numbers too
    // large for 64 bits.
    if (!IsDigitString(part) || std::from_chars(part.data(), part.data() + part.size(), number).ec != std::errc{}) return std::nullopt;
    numbers.push_back(number);
    at = end;
  }
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

}  // namespace numlark::practice
