/*
 * Renders a sentence as text: Said turns nested sentences into strings first, then FillTemplate
 * puts them into the outer template.
 */
#include "arithmetic/sentence.h"

namespace numlark {

bool Sentence::operator==(const Sentence& other) const {
  // Compares characters, not pointers, as equal templates may lie at different addresses.
  return std::string_view(source) == other.source && arguments == other.arguments;
}

std::string FillTemplate(std::string_view pattern, std::span<const std::string> arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    // Only one digit is read, so %12 is %1 followed by a 2.
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (n < arguments.size()) {
        text += arguments[n];
        ++at;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::string EnglishText(const Sentence& sentence) {
  return Said(sentence, [](const char* source) { return std::string(source); });
}

}  // namespace numlark
