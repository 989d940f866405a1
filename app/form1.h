#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "arithmetic_worker.h"
#include "changed_flags.h"
#include "controls.h"
#include "error_reporter.h"

namespace numlark {

// The main window without any toolkit: its controls, the changed flags, the
// change handlers, the recalculation tick and the calculations behind the
// "=" buttons. A view mirrors the controls on the screen and calls
// Timer1Timer every 200 ms.
class TForm1 : private ChangedFlags {
 public:
  // The decimal number's start text is written with the separator the form
  // starts with, so the first tick reads it in every locale.
  explicit TForm1(ErrorReporter& reporter, std::string decimalSeparator = ".");
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  void FormCreate();
  void Timer1Timer();

  // The calculations, each guarded by its flag, in the order of the tick.
  void Button1Click();
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();

  // One step of the tick, and what an "=" button runs.
  using Step = void (TForm1::*)();
  // A click on an "=" button: its one calculation, each failure reported.
  void Click(Step step);

  // Blocks until the arithmetic row's background search, if one runs, has
  // its outcome; the next Button11Click shows it.
  void WaitForArithmeticSearch();

  const ChangedFlags& Flags() const { return *this; }
  const std::string& DecimalSeparator() const { return decimalSeparator_; }
  // From the next tick on numbers are read and written with this separator;
  // no text is rewritten.
  void SetDecimalSeparator(std::string separator);

  // Mixed-number row
  TEdit Edit1{"2", {.maxLength = 4}};
  TEdit Edit2{"3", {.maxLength = 4}};
  TEdit Edit3{"9", {.maxLength = 4}};
  TEdit Edit4{"21"};
  TEdit Edit5{"9"};
  TEdit Edit6{"7", {.readOnly = true}};
  TEdit Edit7{"3", {.readOnly = true}};
  TEdit Edit8{"", {.readOnly = true}};
  TLabel Label1{
      "This mixed number               =           this untrue fraction   =    this fraction simplified    =   "
      "           This decimal number "};

  // Factors and prime factors
  TLabel Label3{"Factors of "};
  TEdit Edit15{"10", {.maxLength = 8}};
  TLabel Label4{"1 , 2 , 5 , 10"};
  TLabel Label5{"Prime factors of "};
  TEdit Edit16{"10"};
  TLabel Label6{"2 , 5"};

  // Decimal row
  TLabel Label2{
      "This decimal number                 =           this fraction              =              this mixed number"};
  TEdit Edit9{"9.876", {.maxLength = 8}};
  TEdit Edit10{"", {.readOnly = true}};
  TEdit Edit11{"", {.readOnly = true}};
  TEdit Edit12{"", {.readOnly = true}};
  TEdit Edit13{"", {.readOnly = true}};
  TEdit Edit14{"", {.readOnly = true}};

  // Smallest common denominator and greatest common divisor
  TLabel Label7{"Smallest common denominator"};
  TEdit Edit17{"12"};
  TLabel Label8{"en"};
  TEdit Edit18{"15"};
  TLabel Label9{"60"};
  TLabel Label10{"Greatest common divider"};
  TEdit Edit19{"12"};
  TLabel Label11{"en"};
  TEdit Edit20{"15"};
  TLabel Label12{"3"};

  // Arithmetic row
  TEdit Edit21{"3"};
  TEdit Edit22{"3"};
  TEdit Edit23{"9"};
  TRadioGroup RadioGroup1{"action", {"plus", "minus", "multiply", "divide"}, 0};
  TEdit Edit24{"2"};
  TEdit Edit25{"2"};
  TEdit Edit26{"3"};
  TEdit Edit27{"", {.readOnly = true}};
  TEdit Edit28{"", {.readOnly = true}};
  TLabel Label13{"+"};
  TEdit Edit29{"", {.readOnly = true}};
  TEdit Edit30{"", {.readOnly = true}};
  TEdit Edit31{"", {.readOnly = true}};
  TEdit Edit32{"", {.readOnly = true}};
  TEdit Edit33;
  TEdit Edit34;
  TEdit Edit35;
  // Active while the arithmetic row's search runs in the background.
  TActivity ArithmeticActivity;

 private:
  // One calculation of the window: the texts it reads, the fields whose
  // change makes it run again (and whose answers its own answers follow),
  // the answers it writes, its flag, and why its answers wait when it stops
  // at its screening. The change handlers, the once-only reporting and the
  // out-of-date marking all read this one description.
  struct Calculation {
    Step step;
    std::vector<Control*> reads;
    std::vector<Control*> watches;
    std::vector<Control*> answers;
    bool ChangedFlags::*sets = nullptr;    // set by a change of a watched field
    bool ChangedFlags::*clears = nullptr;  // cleared by the same change
    std::string_view waitingFor;
    // The mixed-number row is one step with two directions; the one the user
    // typed into last is the one that applies.
    bool (TForm1::*applies)() const = nullptr;
    // The failure of its last run, while its inputs stay the same.
    std::optional<std::string> failure;
  };
  // When a control's text last changed, and when its calculation last wrote
  // it (also without a change): an answer written after every change of the
  // fields it follows belongs to them.
  struct Stamps {
    std::uint64_t changed = 0;
    std::uint64_t written = 0;
  };

  std::vector<Calculation> DescribeCalculations();
  void BindChangeHandlers();
  void Changed(const Control& control);
  // Runs one calculation; the message of its failure, if it fails.
  std::optional<std::string> Run(const Calculation& calculation);
  Calculation& ApplyingTo(Step step);
  bool MixedToImproperApplies() const { return !improperTypedLast_; }
  bool ImproperToMixedApplies() const { return improperTypedLast_; }
  void UpdateOutOfDateMarks();
  std::optional<std::string> WhyOutOfDate(const Calculation& calculation, const Control& answer);
  void Report(const std::vector<std::string>& messages);

  ErrorReporter& reporter_;
  std::string decimalSeparator_;
  bool reporting_ = false;
  std::vector<Calculation> calculations_;
  std::unordered_map<const Control*, Stamps> stamps_;
  std::uint64_t clock_ = 0;
  const Calculation* running_ = nullptr;
  // The side of the mixed-number row the user typed into last.
  bool improperTypedLast_ = false;
  // Why the arithmetic row's last outcome left some of its answers.
  std::optional<std::string> arithmeticLeftOut_;
  ArithmeticWorker arithmeticWorker_;
};

}  // namespace numlark
