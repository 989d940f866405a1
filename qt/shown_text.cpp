#include "qt/shown_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <variant>

namespace numlark {

namespace {

constexpr const char* kContext = "Numlark";

// The words the form writes in place of an answer. Its captions are marked
// where they are declared, in the control table.
[[maybe_unused]] constexpr const char* kFormTexts[] = {
    QT_TRANSLATE_NOOP("Numlark", "nee jy mag nie"),
    QT_TRANSLATE_NOOP("Numlark", "enigiets behalwe 0"),
};

// The operator signs the arithmetic row writes ("x" for divide too: it
// multiplies by the second number turned upside down), each shown as the
// language's schools write it. A "-" or "x" typed into a field is no sign
// and stays as typed; the compiled catalogue finds a text whatever its
// comment, so ShownText passes these by itself.
constexpr const char* kSign = "operator sign";
constexpr struct {
  const char* source;
  const char* comment;
} kOperatorSigns[] = {
    QT_TRANSLATE_NOOP3("Numlark", "+", "operator sign"),
    QT_TRANSLATE_NOOP3("Numlark", "-", "operator sign"),
    QT_TRANSLATE_NOOP3("Numlark", "x", "operator sign"),
};

}  // namespace

QString Shown(const char* text) { return QCoreApplication::translate(kContext, text); }

QString ShownText(const std::string& text) {
  if (std::ranges::any_of(kOperatorSigns, [&](const auto& sign) { return text == sign.source; }))
    return QString::fromStdString(text);
  return Shown(text.c_str());
}

QString ShownAnswer(const std::string& text) { return QCoreApplication::translate(kContext, text.c_str(), kSign); }

QString ShownMessage(const CalculationMessage& message) {
  const QString sentence = Shown(SourceText(message.id));
  return QuotesTypedText(message.id) ? sentence.arg(QString::fromStdString(message.quoted)) : sentence;
}

// The exception's words follow the sentence's beginning, untranslated.
QString ShownMessage(const UnexpectedFailure& failure) {
  return Shown(UnexpectedFailureSourceText()) + QString::fromStdString(failure.detail);
}

QString ShownMessage(const Failure& failure) {
  return std::visit([](const auto& said) { return ShownMessage(said); }, failure);
}

// A failed calculation's failure follows the reason's words.
QString ShownMessage(const Reason& reason) {
  return Shown(SourceText(reason.id)) + (reason.failure ? ShownMessage(*reason.failure) : QString());
}

QString ShownMessage(const LineMessage& message) {
  return std::visit([](const auto& said) { return ShownMessage(said); }, message);
}

}  // namespace numlark
