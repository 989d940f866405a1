#pragma once

#include <optional>
#include <string>

#include "arithmetic/sentence.h"
#include "sections/worded_answer.h"

namespace numlark {

// What showing a section's outcome needs of a window control: read its
// text, and set it. Setting a text equal to the one held changes nothing; a
// real change runs the control's change event inside the write, before the
// next write of the outcome.
class Field {
 public:
  virtual ~Field() = default;
  virtual const std::string& Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // An answer of words, set by its identifier: the field's text becomes its
  // source text, and a field that keeps the identifier lets a view say it
  // in its reader's language.
  virtual void SetWordedAnswer(WordedAnswerId id) { SetText(SourceText(id)); }
};

// A field whose hint (the text shown while the mouse rests on it) a
// calculation writes, as a sentence a view says in its reader's language;
// none empties it. Setting the hint fires nothing.
class HintedField : public Field {
 public:
  virtual void SetHint(const std::optional<Sentence>& hint) = 0;
};

}  // namespace numlark
