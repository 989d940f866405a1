#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "practice/misconception.h"

namespace numlark::practice {

enum class VerdictKind {
  Right,
  RightValue,  // the value is right, the form asked for is not
  Wrong,
  Incomplete,  // an answer field is empty or holds no number
};

// What a check of the pupil's answers says, as data: a view says it in
// the pupil's language.
struct Verdict {
  VerdictKind kind = VerdictKind::Right;
  // The one faulty rule that gives the pupil's answer, when only one does.
  std::optional<Misconception> misconception{};
  // Incomplete: the answer field (its place among the question's answer
  // fields) that is empty or holds no number; Wrong, where the pupil
  // filled several: the first whose answer is wrong.
  std::optional<std::size_t> field{};
  // For a list: the factor left out, or the number that is no factor, or
  // not prime.
  std::optional<std::uint64_t> number{};
  bool operator==(const Verdict&) const = default;
};

// Its name as pages and tests read it: "right", "right-value", "wrong",
// "incomplete".
std::string_view IdOf(VerdictKind kind);

}  // namespace numlark::practice
