#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sections/field.h"

namespace numlark {

// The program's own stand-ins for the window's controls. They hold the state
// the calculations see; a toolkit view mirrors them on the screen and passes
// the user's typing in through SetText.

struct EditOptions {
  int maxLength = 0;  // most characters the user may type or paste; 0: no limit
  bool readOnly = false;
};

class EditControl : public HintedField {
 public:
  using Options = EditOptions;

  // The initial text is set without any change event.
  explicit EditControl(std::string text = {}, Options options = {});

  const std::string& Text() const override { return text_; }
  void SetText(const std::string& text) override;
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) override;
  int MaxLength() const { return options_.maxLength; }
  bool ReadOnly() const { return options_.readOnly; }

  std::function<void()> OnChange;  // the form's change handler
  std::function<void()> OnShow;    // the view's mirror of text and hint

 private:
  std::string text_;
  std::string hint_;
  Options options_;
};

class LabelControl : public Field {
 public:
  explicit LabelControl(std::string caption = {}) : caption_(std::move(caption)) {}
  const std::string& Text() const override { return caption_; }
  void SetText(const std::string& caption) override;  // fires no event

  std::function<void()> OnShow;

 private:
  std::string caption_;
};

class RadioGroupControl {
 public:
  RadioGroupControl(std::string caption, std::vector<std::string> items, int itemIndex);
  const std::string& Caption() const { return caption_; }
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // The user picks an item: a click event only when it is another one.
  void Choose(int itemIndex);

  std::function<void()> OnClick;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_;
};

// Shows that a calculation is still working in the background.
class ActivityControl {
 public:
  bool Active() const { return active_; }
  void SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (OnShow) OnShow();
  }

  std::function<void()> OnShow;

 private:
  bool active_ = false;
};

}  // namespace numlark
