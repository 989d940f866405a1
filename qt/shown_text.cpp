#include "qt/shown_text.h"

#include <QCoreApplication>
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

}  // namespace

QString Shown(const char* text) { return QCoreApplication::translate(kContext, text); }

QString Shown(const CatalogueText& text) {
  const std::string source(text.source);
  if (!text.translated) return QString::fromStdString(source);
  return QCoreApplication::translate(kTextContext, source.c_str(), std::string(text.comment).c_str());
}

QString ShownText(const std::string& text) { return Shown(ControlText(text)); }

QString ShownAnswer(const std::string& text) { return Shown(AnswerText(text)); }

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
