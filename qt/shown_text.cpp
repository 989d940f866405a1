#include "qt/shown_text.h"

#include <QCoreApplication>

namespace numlark {

namespace {

constexpr const char* kContext = "Numlark";

// The operator signs the arithmetic row writes ("x" for divide too: it
// multiplies by the second number turned upside down), each shown as the
// language's schools write it. A "-" or "x" typed into a field is no sign
// and stays as typed.
constexpr const char* kSign = "operator sign";
[[maybe_unused]] constexpr struct {
  const char* source;
  const char* comment;
} kOperatorSigns[] = {
    QT_TRANSLATE_NOOP3("Numlark", "+", "operator sign"),
    QT_TRANSLATE_NOOP3("Numlark", "-", "operator sign"),
    QT_TRANSLATE_NOOP3("Numlark", "x", "operator sign"),
};

}  // namespace

QString Shown(const char* text) { return QCoreApplication::translate(kContext, text); }

QString ShownText(const std::string& text, const std::optional<SpecialAnswerId>& special) {
  return special ? Shown(SourceText(*special)) : QString::fromStdString(text);
}

QString ShownAnswer(const std::string& text) { return QCoreApplication::translate(kContext, text.c_str(), kSign); }

QString ShownMessage(const Sentence& sentence) {
  return QString::fromStdString(Said(sentence, [](const char* source) { return Shown(source).toStdString(); }));
}

QString ShownMessage(const CalculationMessage& message) { return ShownMessage(SentenceOf(message)); }
QString ShownMessage(const UnexpectedFailure& failure) { return ShownMessage(SentenceOf(failure)); }
QString ShownMessage(const Failure& failure) { return ShownMessage(SentenceOf(failure)); }
QString ShownMessage(const Reason& reason) { return ShownMessage(SentenceOf(reason)); }
QString ShownMessage(const LineMessage& message) { return ShownMessage(SentenceOf(message)); }

}  // namespace numlark
