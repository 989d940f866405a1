#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/message.h"
#include "sections/field.h"

namespace numlark {

// The program's own stand-ins for the window's controls. They hold the state
// the calculations see; a toolkit view mirrors them on the screen and passes
// the user's typing in through SetText.

// What every control shares: whether the text it shows still belongs to the
// inputs now in its section, and the hooks of the form and the view.
class Control {
 public:
  virtual ~Control() = default;

  // Set when the text shown was computed for other inputs than the ones now
  // in its section, with the reason why; the text itself stays.
  bool OutOfDate() const { return outOfDateReason_.has_value(); }
  const std::optional<Reason>& OutOfDateReason() const { return outOfDateReason_; }
  void MarkOutOfDate(const Reason& reason);
  void MarkCurrent();

  std::function<void()> OnShow;  // the view's mirror of what the control shows
  // The form's change handler: a real change by the user or the program,
  // never a write of the same text, never while the form is being built.
  std::function<void()> OnChange;
  // Every write, also one that changes nothing; true when it changed the
  // text. The form's bookkeeping of which answers are current.
  std::function<void(bool changed)> OnWrite;

  // On the form's clock: when the text last changed, and when the
  // calculation that answers into this control last wrote it. An answer
  // written after every change of the fields it follows belongs to them.
  struct WriteTimes {
    std::uint64_t changed = 0;
    std::uint64_t written = 0;
  };
  WriteTimes writeTimes;

 protected:
  void Show() const {
    if (OnShow) OnShow();
  }
  void Written(bool changed) const {
    if (OnWrite) OnWrite(changed);
  }
  void Changed() const {
    if (OnChange) OnChange();
  }

 private:
  std::optional<Reason> outOfDateReason_;
};

struct EditOptions {
  int maxLength = 0;  // most characters the user may type or paste; 0: no limit
  bool readOnly = false;
};

// A control that holds a text, which may be a worded answer that a view says
// by its identifier.
class TextControl : public Control {
 public:
  const std::optional<WordedAnswerId>& WordedAnswer() const { return worded_; }

 protected:
  explicit TextControl(std::string text) : text_(std::move(text)) {}
  const std::string& HeldText() const { return text_; }
  // Holds the text as the given worded answer, or as no worded answer;
  // whether the text changed.
  bool Put(const std::string& text, std::optional<WordedAnswerId> worded);

 private:
  std::string text_;
  std::optional<WordedAnswerId> worded_;
};

class EditControl : public HintedField, public TextControl {
 public:
  using Options = EditOptions;

  // The initial text is set without any change event.
  explicit EditControl(std::string text = {}, Options options = {});

  const std::string& Text() const override { return HeldText(); }
  void SetText(const std::string& text) override {
    if (Put(text, std::nullopt)) Changed();
  }
  void SetWordedAnswer(WordedAnswerId id) override {
    if (Put(SourceText(id), id)) Changed();
  }
  const std::optional<Sentence>& Hint() const { return hint_; }
  void SetHint(const std::optional<Sentence>& hint) override;
  int MaxLength() const { return options_.maxLength; }
  bool ReadOnly() const { return options_.readOnly; }

 private:
  std::optional<Sentence> hint_;
  Options options_;
};

// Labels fire no change event.
class LabelControl : public Field, public TextControl {
 public:
  explicit LabelControl(std::string caption = {}) : TextControl(std::move(caption)) {}
  const std::string& Text() const override { return HeldText(); }
  void SetText(const std::string& caption) override { Put(caption, std::nullopt); }
  void SetWordedAnswer(WordedAnswerId id) override { Put(SourceText(id), id); }
};

class RadioGroupControl : public Control {
 public:
  RadioGroupControl() = default;
  RadioGroupControl(std::string caption, std::vector<std::string> items, int itemIndex);
  const std::string& Caption() const { return caption_; }
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // The user clicks an item, or the program chooses one: a change only when
  // it is another one.
  void Choose(int itemIndex);

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_ = 0;
};

// A section's line of messages: its first failure, or why its first faded
// answer waits; nothing while all is current.
class MessageLineControl : public Control {
 public:
  const std::optional<LineMessage>& Message() const { return message_; }
  // Shown only when it says something new.
  void Say(std::optional<LineMessage> message);

 private:
  std::optional<LineMessage> message_;
};

// Shows that a calculation is still working in the background.
class ActivityControl : public Control {
 public:
  bool Active() const { return active_; }
  void SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Show();
  }

 private:
  bool active_ = false;
};

}  // namespace numlark
