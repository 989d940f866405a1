// How the views look up the texts of the controls: the operator signs the
// arithmetic row writes, and every other text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "form/operator_signs.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

bool IsSign(std::string_view text) {
  return std::any_of(std::begin(kOperatorSigns), std::end(kOperatorSigns), [&](const CommentedText& sign) { return text == sign.source; });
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
    EXPECT_EQ(AnswerEntry(form.operatorSign.Text()), (CatalogueText{written[operation], "operator sign", true}));
  }
}

// Only the signs are looked up: a number or a list of them stands as it is.
TEST(AnswerEntry, LooksUpOnlyTheOperatorSigns) {
  struct Case {
    std::string_view text;
    bool sign;
  } cases[] = {
      {"+", true}, {"-", true}, {"x", true}, {"1 , 2 , 5 , 10", false}, {"12", false}, {"xx", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AnswerEntry(c.text), (CatalogueText{c.text, c.sign ? "operator sign" : "", c.sign}));
  }
}

}  // namespace
}  // namespace numlark::testing
