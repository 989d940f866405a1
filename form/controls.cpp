#include "form/controls.h"

#include <utility>

namespace numlark {

EditControl::EditControl(std::string text, Options options) : text_(std::move(text)), options_(options) {}

void EditControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (OnShow) OnShow();
  if (OnChange) OnChange();
}

void EditControl::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnShow) OnShow();
}

void LabelControl::SetText(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (OnShow) OnShow();
}

RadioGroupControl::RadioGroupControl(std::string caption, std::vector<std::string> items, int itemIndex)
    : caption_(std::move(caption)), items_(std::move(items)), itemIndex_(itemIndex) {}

void RadioGroupControl::Choose(int itemIndex) {
  if (itemIndex == itemIndex_ || itemIndex < 0 || itemIndex >= static_cast<int>(items_.size())) return;
  itemIndex_ = itemIndex;
  if (OnClick) OnClick();
}

}  // namespace numlark
