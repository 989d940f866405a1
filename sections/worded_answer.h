#pragma once

#include <span>

namespace numlark {

// An answer that is words, not a number: written in place of a result by
// its identifier, like every other message, so that each view says it in
// its reader's language. Its source text (context "Numlark") is the
// window's own original words, which the form's control holds as its text.
enum class WordedAnswerId {
  DivisionRefused,   // the arithmetic row's answer to a division by 0
  // The greatest common divisor of 0 and 0: there is none, since any number
  // but 0 divides both. The source text is the window's own refusal.
  AnyNumberButZero,
  EveryWholeNumber,  // the factors of 0
};

// Every identifier, in the order of their enum.
std::span<const WordedAnswerId> AllWordedAnswerIds();
const char* SourceText(WordedAnswerId id);

}  // namespace numlark
