#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace numlark {

// Every message the program says, as one translatable template and what
// fills its placeholders. The template is the program's English source text
// (context "Numlark") with %1, %2, ... where its arguments stand, so a
// translator may put them wherever the language wants them. A view looks the
// template up in its catalogue, says each argument, and fills them in with
// FillTemplate; EnglishText does the same without a catalogue.
struct SentenceArgument;

struct Sentence {
  const char* source;
  std::vector<SentenceArgument> arguments;
  bool operator==(const Sentence&) const;
};

// What stands for a placeholder: a text kept exactly as it stands (a typed
// text, an exception's own words), or a sentence of its own, said in the
// reader's language too.
struct SentenceArgument {
  std::variant<std::string, Sentence> said;
  bool operator==(const SentenceArgument&) const = default;
};

// The pattern with %1 to %9 replaced by the arguments, in one pass: a
// placeholder inside an argument stays as it is there. A placeholder
// without its argument stays too.
std::string FillTemplate(std::string_view pattern, std::span<const std::string> arguments);

// The sentence said with translate(source) giving each template in the
// reader's language, as a std::string.
template <class Translate>
std::string Said(const Sentence& sentence, const Translate& translate) {
  std::vector<std::string> arguments;
  arguments.reserve(sentence.arguments.size());
  for (const SentenceArgument& argument : sentence.arguments) {
    if (const auto* text = std::get_if<std::string>(&argument.said))
      arguments.push_back(*text);
    else
      arguments.push_back(Said(std::get<Sentence>(argument.said), translate));
  }
  return FillTemplate(translate(sentence.source), arguments);
}

// The sentence in the program's own English words.
std::string EnglishText(const Sentence& sentence);

}  // namespace numlark
