#include "form/about.h"

namespace numlark {

const char* const kVersion = NUMLARK_VERSION;

std::string AboutText(std::string_view text, std::string_view home) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("%1")) {
      filled += kVersion;
      ++i;
    } else if (rest.starts_with("%2")) {
      filled += home;
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace numlark
