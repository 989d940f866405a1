// The about box's text, filled in after it is translated.
#include <gtest/gtest.h>

#include <string>

#include "form/about.h"

namespace numlark::testing {
namespace {

TEST(AboutText, PutsTheVersionAndTheHomeWhereTheTranslationHasThem) {
  const std::string version = kVersion;
  ASSERT_FALSE(version.empty());
  struct Case {
    const char* text;
    const char* home;
    std::string filled;
  } cases[] = {
      {kAboutText, kHome,
       "<h3>Numlark</h3><p>version " + version +
           "</p><p>A calculator for school arithmetic with fractions and factors.</p>"
           "<p>Licence: MIT License; its full text is installed with the program.</p>"
           "<p>Home: the Numlark project's repository and its issue tracker.</p><p>Press F1 for the user guide.</p>"},
      {"%2 zuerst, dann %1", "Heim", "Heim zuerst, dann " + version},  // a translator may reorder them
      {"100% %1", "", "100% " + version},                           // a lone % stays
      {"%1 %3", "x", version + " %3"},
  };
  for (const Case& c : cases) EXPECT_EQ(AboutText(c.text, c.home), c.filled) << c.text;
}

}  // namespace
}  // namespace numlark::testing
