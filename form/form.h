#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/arithmetic_worker.h"
#include "form/bands.h"
#include "form/calculation.h"
#include "form/controls.h"
#include "form/error_reporter.h"
#include "form/practice_check.h"
#include "form/exercise_round.h"
#include "form/section_units.h"
#include "sections/changed_flags.h"
#include "sections/outcome.h"
#include "sections/working.h"

namespace numlark {

// The main window without any toolkit: its sections (each a unit of
// form/units that holds its controls and describes its calculations), the
// bands' message lines, the changed flags, the change handlers, the
// recalculation tick and the "=" buttons. A view mirrors the controls on
// the screen and calls Tick every 200 ms.
class CalculatorForm : private ChangedFlags, public BandMessageLines, public SectionUnits {
 public:
  // One step of the tick, and what an "=" button runs.
  using Step = CalculationStep;

  // A start text's decimal point is written with the separator the form
  // starts with, so the first tick reads it in every locale.
  // The arithmetic row's searches can be replaced in tests.
  explicit CalculatorForm(ErrorReporter& reporter, std::string decimalSeparator = ".",
                          ArithmeticSearches searches = ArithmeticSearches::Program());
  CalculatorForm(const CalculatorForm&) = delete;
  CalculatorForm& operator=(const CalculatorForm&) = delete;

  void SetStartFlags();
  void Tick();

  // The calculation of a step that applies now, performed; its failure, if
  // it failed. Each section's steps (in its unit) run this.
  std::optional<Failure> PerformStep(Step step) { return Perform(ApplyingTo(step)); }

  // A click on an "=" button: its one calculation, each failure reported.
  void Click(Step step);

  const ChangedFlags& Flags() const { return *this; }
  const std::string& DecimalSeparator() const { return decimalSeparator_; }
  // From the next tick on numbers are read and written with this separator;
  // no text is rewritten.
  void SetDecimalSeparator(std::string separator);

  // The failures the message lines say now, in the order of the tick.
  std::vector<Failure> CurrentFailures() const;

  // The working pane follows the control the pupil last typed into, or that
  // the view says took the focus: the working of the calculations that read
  // it or answer into it, and of those that follow from their answers. It is
  // built when asked, and again only once a text, a failure or a faded
  // answer changed, so it never shows more than the answers do.
  void FollowWorkingOf(const Control& control);
  const Working& ShownWorking();

  // The control the pupil last typed into, or that the view says took the
  // focus: the section last used.
  const Control& LastUsedControl() const { return *workingFollows_; }
  // New exercises and the teacher's set, filled into the question fields.
  ExerciseRound& Exercises() { return exercises_; }
  const ExerciseRound& Exercises() const { return exercises_; }

  // The control the window's table names so; nullptr for an unknown name.
  Control* FindControl(std::string_view objectName);

  // Practice (form/practice_mode.cpp): the pupil answers, the tick writes no
  // answer, and each "=" checks the answers to its question and says its
  // verdict in the section's message line. Back out of practice, every
  // section is worked out again from the texts it then holds.
  bool Practising() const { return practising_; }
  void SetPractising(bool on);
  // Whether the control is one the pupil answers into in practice.
  bool AnswersInPractice(const Control& control) const;
  // In practice the working pane shows the working of the question the
  // pupil last typed into, followed or checked (ShownWorking), as a hint
  // of so many steps; nullopt outside practice.
  std::optional<PracticeHint> CurrentPracticeHint();

 private:
  std::vector<Calculation> DescribeCalculations();
  void StartControls();
  void BindChangeHandlers();
  void Changed(const Control& control);
  // What a calculation's rules read: its section's texts and the flags.
  const SectionInputs& InputsOf(const Calculation& calculation);
  // Runs a calculation's rules and shows their outcome; its failure, if it
  // fails.
  std::optional<Failure> Perform(const Calculation& calculation);
  // Runs one calculation; its failure, if it fails.
  std::optional<Failure> Run(const Calculation& calculation);
  Calculation& ApplyingTo(Step step);
  static bool Applies(const Calculation& calculation) { return !calculation.applies || calculation.applies(); }
  void UpdateOutOfDateMarks();
  void UpdateMessageLines();
  std::optional<Reason> WhyOutOfDate(const Calculation& calculation, const Control& answer);
  // The working pane (form/shown_working.cpp).
  std::vector<const Calculation*> FollowedCalculations() const;
  bool Stands(const Calculation& calculation) const;
  std::optional<Outcome<std::size_t>> Worked(const Calculation& calculation, const std::vector<std::string>& texts) const;
  // Practice (form/practice_mode.cpp).
  std::vector<PracticeCheck> DescribePracticeChecks();
  void CheckAnswers(Step step);
  void FollowPracticeOf(const Control& control);
  const Working& PracticeWorking();
  const char* RoleOf(const Field* field) const;

  ErrorReporter& reporter_;
  std::string decimalSeparator_;
  bool reporting_ = false;
  std::vector<Calculation> calculations_;
  SectionInputs reading_;
  std::uint64_t clock_ = 0;
  const Calculation* running_ = nullptr;
  const Control* workingFollows_ = &this->mixedWhole;
  struct WorkingKey {
    const Control* follows = nullptr;
    std::uint64_t clock = 0;
    std::string separator;
    std::vector<bool> standing;
    bool operator==(const WorkingKey&) const = default;
  };
  WorkingKey shownWorkingKey_;
  std::optional<Working> shownWorking_;
  bool practising_ = false;
  std::vector<PracticeCheck> practiceChecks_;
  const PracticeCheck* practiceFollows_ = nullptr;
  // The checks so far, and whether the question followed has been checked
  // since it was asked, and where a wrong check last found the pupil's
  // way to part from the right one.
  std::uint64_t checks_ = 0;
  bool followedChecked_ = false;
  std::optional<std::size_t> differsAt_;
  std::vector<std::string> practiceWorkingKey_;
  Working practiceWorking_;
  ExerciseRound exercises_{*this};
};

}  // namespace numlark
