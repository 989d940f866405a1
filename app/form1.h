#pragma once

#include <optional>
#include <string>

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
  explicit TForm1(ErrorReporter& reporter);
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

  using Calculation = void (TForm1::*)();
  // A click on an "=" button: its one calculation, each failure reported.
  void Click(Calculation calculation);

  // Blocks until the arithmetic row's background search, if one runs, has
  // its outcome; the next Button11Click shows it.
  void WaitForArithmeticSearch();

  const ChangedFlags& Flags() const { return *this; }
  const std::string& DecimalSeparator() const { return decimalSeparator_; }
  void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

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
  // Change handlers: each sets the flag of the calculation that reads it.
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Edit11Change();
  void Edit15Change();
  void Edit16Change();
  void Edit17Change();
  void Edit18Change();
  void Edit19Change();
  void Edit20Change();
  void Edit21Change();
  void Edit22Change();
  void Edit23Change();
  void Edit24Change();
  void Edit25Change();
  void Edit26Change();
  void RadioGroup1Click();
  void BindChangeHandlers();

  // The input texts a calculation reads: the same failure on the same
  // inputs is reported only once.
  std::string InputsOf(Calculation calculation) const;
  void Report(const std::string& message);

  ErrorReporter& reporter_;
  std::string decimalSeparator_ = ".";
  bool reporting_ = false;
  struct Failure {
    Calculation calculation;
    std::string message;
    std::string inputs;
    bool operator==(const Failure&) const = default;
  };
  std::optional<Failure> lastReported_;
  ArithmeticWorker arithmeticWorker_;
};

}  // namespace numlark
