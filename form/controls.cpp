#include "form/controls.h"

#include <utility>

namespace numlark {

void Control::MarkOutOfDate(const Reason& reason) {
  if (outOfDateReason_ == reason) return;
  outOfDateReason_ = reason;
  Show();
}

void Control::MarkCurrent() {
  if (!outOfDateReason_) return;
  outOfDateReason_.reset();
  Show();
}

EditControl::EditControl(std::string text, Options options) : text_(std::move(text)), options_(options) {}

void EditControl::SetText(const std::string& text) {
  const bool changed = text != text_;
  if (changed) text_ = text;
  Written(changed);
  if (!changed) return;
  Show();
  Changed();
}

void EditControl::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Show();
}

void LabelControl::SetText(const std::string& caption) {
  const bool changed = caption != caption_;
  if (changed) caption_ = caption;
  Written(changed);
  if (changed) Show();
}

void MessageLineControl::Say(std::optional<LineMessage> message) {
  if (message == message_) return;
  message_ = std::move(message);
  Show();
}

RadioGroupControl::RadioGroupControl(std::string caption, std::vector<std::string> items, int itemIndex)
    : caption_(std::move(caption)), items_(std::move(items)), itemIndex_(itemIndex) {}

void RadioGroupControl::Choose(int itemIndex) {
  if (itemIndex == itemIndex_ || itemIndex < 0 || itemIndex >= static_cast<int>(items_.size())) return;
  itemIndex_ = itemIndex;
  Written(true);
  Changed();
}

}  // namespace numlark
