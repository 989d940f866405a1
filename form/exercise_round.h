#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/exercise.h"
#include "practice/tally.h"
#include "practice/teacher_set.h"

namespace numlark {

class CalculatorForm;
class Control;

// The form's exercises: "new exercise" fills the question fields of the
// kind of question last used with a new exercise at the level chosen, or,
// while a teacher's set is open, with its next exercise; the set's tally
// counts the exercises answered right at the first try. Nothing of it is
// stored: it lives as long as the form.
class ExerciseRound {
 public:
  // The seed a window or page starts from unless told another, so that two
  // pupils who start alike see the same exercises.
  static constexpr std::uint64_t kStartSeed = 1;

  explicit ExerciseRound(CalculatorForm& form) : form_(form) {}
  ExerciseRound(const ExerciseRound&) = delete;
  ExerciseRound& operator=(const ExerciseRound&) = delete;

  // The exercises drawn from now on are those of this seed.
  void Reseed(std::uint64_t seed) { generator_ = practice::ExerciseGenerator(seed); }
  practice::Level Level() const { return level_; }
  void SetLevel(practice::Level level);

  void NewExercise();

  // Reads a teacher's set. Without errors its first exercise is filled in
  // and the set replaces any set open; with errors nothing changes.
  std::vector<practice::SetError> OpenSet(std::string_view text);
  void CloseSet();

  struct SetProgress {
    std::size_t exercise;   // the one in the fields, from 1
    std::size_t exercises;  // in the set
    std::size_t rightAtFirstTry;
    bool finished;          // "new exercise" went past the last one
    bool operator==(const SetProgress&) const = default;
  };
  std::optional<SetProgress> Progress() const;
  // The open set's exercises, in order (for its worksheet).
  const std::vector<practice::Exercise>& SetExercises() const { return set_; }

  // The exercise in the fields, while they still hold it as it was filled.
  std::optional<practice::Exercise> Current() const;

  // A check of the pupil's answer to a question of this kind: the set's
  // tally counts it for the set's exercise in the fields, once.
  void AnswerChecked(practice::Question question, bool right);

  // The level, the set or its tally changed: the view redraws them.
  std::function<void()> OnChange;

 private:
  void Fill(const practice::Exercise& exercise);
  // An exercise's text as the form writes numbers: with its decimal sign.
  std::string Written(std::string text) const;
  void Changed() const {
    if (OnChange) OnChange();
  }

  CalculatorForm& form_;
  practice::ExerciseGenerator generator_{kStartSeed};
  practice::Level level_ = practice::Level::LikeDenominators;
  // The kind last filled in, and the field last used when it was: a later
  // use of another field chooses the kind of that field.
  std::optional<practice::Question> filled_;
  const Control* usedWhenFilled_ = nullptr;
  std::optional<practice::Exercise> current_;
  std::vector<practice::Exercise> set_;
  std::size_t setPlace_ = 0;
  bool setFinished_ = false;
  practice::Tally tally_;
};

}  // namespace numlark
