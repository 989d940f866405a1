// The choice of a language from a list of preferred ones: the desktop's
// locale names, and the page's ?lang= and browser tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/languages.h"

namespace numlark::testing {
namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += name + ":";
  return joined;
}

TEST(DesktopLanguageChoice, IsTheFirstLocaleWhoseLanguageIsTranslatedOrCOrPosix) {
  struct Case {
    std::vector<std::string> preferred;
    const char* chosen;
  } cases[] = {
      {{"de-CH", "fr"}, "de"},          // a region Numlark has no entry for: its language
      {{"de_AT.UTF-8"}, "de"},
      {{"nl_BE@euro"}, "nl"},
      {{"fr@euro"}, "fr"},
      {{"ES-es"}, "es"},
      {{"it-IT", "pt", "af-ZA"}, "af"},  // the first translated one
      {{"en-US", "de"}, "en"},
      {{"C.UTF-8", "de"}, kAsDesigned},  // C and POSIX in any spelling: the design's words
      {{"c"}, kAsDesigned},
      {{"posix"}, kAsDesigned},
      {{"ja-JP"}, kAsDesigned},           // nothing translated: the design's words
      {{""}, kAsDesigned},
      {{}, kAsDesigned},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocales(c.preferred), c.chosen) << Joined(c.preferred);
}

TEST(PageLanguageChoice, IsTheAskedOrFirstBrowserTagWhoseLanguageIsTranslatedOrExactlyCOrPosix) {
  struct Case {
    const char* asked;  // ?lang=
    std::vector<std::string> browser;
    PageLanguage chosen;
  } cases[] = {
      {"", {"de-CH", "en"}, {"de", "de-CH"}},  // the tag, region and all, writes the numbers
      {"", {"it", "nl-BE"}, {"nl", "nl-BE"}},
      {"", {"EN-gb"}, {"en", "EN-gb"}},
      {"", {"fr_CA"}, {"fr", "fr_CA"}},
      {"es", {"de"}, {"es", "es"}},  // ?lang= first
      {"it", {"de"}, {"de", "de"}},  // an untranslated ?lang= gives way
      {"C", {"de"}, {kAsDesigned, kAsDesigned}},
      {"POSIX", {"de"}, {kAsDesigned, kAsDesigned}},
      {"c", {"fr-FR"}, {"fr", "fr-FR"}},  // C only as written
      {"de.UTF-8", {}, {kAsDesigned, kAsDesigned}},  // a locale name is no tag
      {"", {"ja"}, {kAsDesigned, kAsDesigned}},
      {"", {}, {kAsDesigned, kAsDesigned}},
  };
  for (const Case& c : cases) {
    const PageLanguage chosen = LanguageOfPage(c.asked, c.browser);
    EXPECT_EQ(chosen.code, c.chosen.code) << c.asked << " " << Joined(c.browser);
    EXPECT_EQ(chosen.tag, c.chosen.tag) << c.asked << " " << Joined(c.browser);
  }
}

}  // namespace
}  // namespace numlark::testing
