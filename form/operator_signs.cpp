/*
 * Compares a text with the operator signs, so that only an exact match gets the signs' catalogue
 * comment.
 */
#include "form/operator_signs.h"

namespace numlark {

CatalogueText AnswerEntry(std::string_view text) {
  const bool sign = std::any_of(std::begin(kOperatorSigns), std::end(kOperatorSigns), [&](const CommentedText& s) { return text == s.source; });
  return {text, sign ? kOperatorSignComment : std::string_view(), sign};
}

}  // namespace numlark
