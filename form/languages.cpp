#include "form/languages.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

namespace numlark {

namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// The part of `name` before the first of `ends`.
std::string_view Before(std::string_view name, std::string_view ends) { return name.substr(0, name.find_first_of(ends)); }

// A desktop's locale name: "de-AT", "de_AT.UTF-8", "de@euro" and "de" are
// all German, and "c" or "POSIX.UTF-8" the texts as designed.
std::optional<std::string> OfLocale(std::string_view name) {
  const std::string base = Lowered(Before(name, ".@-_"));
  if (base == "c" || base == "posix") return kAsDesigned;
  if (HasLanguage(base)) return base;
  return std::nullopt;
}

// A browser's language tag ("de-CH", "fr"); a C or POSIX only as written.
std::optional<PageLanguage> OfTag(const std::string& tag) {
  if (tag == "C" || tag == "POSIX") return PageLanguage{kAsDesigned, kAsDesigned};
  const std::string code = Lowered(Before(tag, "-_"));
  if (HasLanguage(code)) return PageLanguage{code, tag};
  return std::nullopt;
}

}  // namespace

bool HasLanguage(std::string_view code) {
  return std::any_of(std::begin(kLanguages), std::end(kLanguages), [&](const Language& language) { return code == language.code; });
}

std::string LanguageOfLocales(std::span<const std::string> preferred) {
  for (const std::string& name : preferred)
    if (auto code = OfLocale(name)) return *code;
  return kAsDesigned;
}

PageLanguage LanguageOfPage(std::string_view asked, std::span<const std::string> browser) {
  std::vector<std::string> tags;
  if (!asked.empty()) tags.emplace_back(asked);
  tags.insert(tags.end(), browser.begin(), browser.end());
  for (const std::string& tag : tags)
    if (auto language = OfTag(tag)) return *language;
  return {kAsDesigned, kAsDesigned};
}

}  // namespace numlark
