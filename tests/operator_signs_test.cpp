// How the views look up the texts of the controls: the operator signs the
// arithmetic row writes, and every other text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "form/operator_signs.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

bool IsSign(std::string_view text) {
  return std::ranges::any_of(kOperatorSigns, [&](const CommentedText& sign) { return text == sign.source; });
}

// Each operation's sign has its own entry, so each language writes it as
// its schools do.
TEST_F(FormTest, EveryOperationWritesASignOfItsOwnCatalogueEntry) {
  const char* written[] = {"+", "-", "x", "x"};  // divide multiplies by the second turned upside down
  for (int operation = 0; operation < 4; ++operation) {
    SCOPED_TRACE(operation);
    form.operationChoice.Choose(operation);
    form.Tick();
    EXPECT_EQ(form.operatorSign.Text(), written[operation]);
    EXPECT_TRUE(IsSign(form.operatorSign.Text()));
    EXPECT_EQ(AnswerText(form.operatorSign.Text()), (CatalogueText{written[operation], "operator sign", true}));
  }
}

TEST(ControlText, TranslatesTheFormsTextsAndLeavesATypedSignAsTyped) {
  struct Case {
    std::string_view text;
    bool translated;
  } cases[] = {
      {"-", false},  // typed into a field: no sign
      {"x", false},
      {"+", false},
      {"nee jy mag nie", true},
      {"Factors of ", true},
      {"12", true},  // a number: the catalogue has no entry, and it stands as it is
      {"xx", true},
      {"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ControlText(c.text), (CatalogueText{c.text, "", c.translated}));
  }
}

}  // namespace
}  // namespace numlark::testing
