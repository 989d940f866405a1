#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "form/catalogue_text.h"

namespace numlark {

// The operator signs the arithmetic row writes: "+" and "-", and "x" for
// times and for divide (it multiplies by the second number turned upside
// down). Each is shown as the language's schools write it, so each has its
// own entry in the catalogue, told apart from the same text elsewhere by its
// comment.
inline constexpr CommentedText kOperatorSigns[] = {
    QT_TRANSLATE_NOOP3("Numlark", "+", "operator sign"),
    QT_TRANSLATE_NOOP3("Numlark", "-", "operator sign"),
    QT_TRANSLATE_NOOP3("Numlark", "x", "operator sign"),
};
inline constexpr std::string_view kOperatorSignComment = "operator sign";
static_assert(std::all_of(std::begin(kOperatorSigns), std::end(kOperatorSigns), [](const CommentedText& sign) { return sign.comment == kOperatorSignComment; }));

// An answer label's text: where the arithmetic row writes its operator
// sign, the sign's own entry; any other answer (a number, a list of them)
// stands as it is.
CatalogueText AnswerEntry(std::string_view text);

}  // namespace numlark
