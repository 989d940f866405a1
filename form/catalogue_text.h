#pragma once

#include <string_view>

// The translators' tools find the texts to translate by these markers; they
// change nothing, so this layer needs no toolkit for them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif

namespace numlark {

// Where the window's own texts are in the catalogue.
inline constexpr const char* kTextContext = "Numlark";

// A text of the catalogue that has more than one entry, each use told apart
// by its comment.
struct CommentedText {
  const char* source;
  const char* comment;
};

// How a text is looked up in the catalogue of the language shown.
struct CatalogueText {
  std::string_view source;   // the text as the form writes it
  std::string_view comment;  // what tells this use of the text apart; empty for none
  bool translated;           // false: shown exactly as it stands
  bool operator==(const CatalogueText&) const = default;
};

}  // namespace numlark
