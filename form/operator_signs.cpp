#include "form/operator_signs.h"

namespace numlark {

CatalogueText ControlText(std::string_view text) {
  const bool sign = std::any_of(std::begin(kOperatorSigns), std::end(kOperatorSigns), [&](const CommentedText& s) { return text == s.source; });
  return {text, {}, !sign};
}

// A catalogue looks a text up with its comment first and then without, so
// an answer that is no sign finds its usual entry.
CatalogueText AnswerText(std::string_view text) { return {text, kOperatorSignComment, true}; }

}  // namespace numlark
