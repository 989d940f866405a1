#include "qt/shown_text.h"

#include <QCoreApplication>
#include <algorithm>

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

// Why an answer is out of date, as the form says it.
[[maybe_unused]] constexpr const char* kReasons[] = {
    QT_TRANSLATE_NOOP("Numlark", "waiting for whole numbers"),
    QT_TRANSLATE_NOOP("Numlark", "waiting for a number"),
    QT_TRANSLATE_NOOP("Numlark", "a mixed number is written only for a fraction of plain whole numbers"),
    QT_TRANSLATE_NOOP("Numlark", "waiting for a whole number"),
    QT_TRANSLATE_NOOP("Numlark", "waiting for two mixed numbers whose denominators are not 0"),
    QT_TRANSLATE_NOOP("Numlark", "still being worked out"),
};

// The messages without a typed text in them, as the error box shows them.
[[maybe_unused]] constexpr const char* kFixedMessages[] = {
    QT_TRANSLATE_NOOP("Numlark", "Invalid floating point operation."),
    QT_TRANSLATE_NOOP("Numlark", "Floating point division by zero."),
    QT_TRANSLATE_NOOP("Numlark", "Floating point overflow."),
};

// The messages that quote a typed text, where %1 stands.
constexpr const char* kQuotingMessages[] = {
    QT_TRANSLATE_NOOP("Numlark", "'%1' is not a valid integer value."),
    QT_TRANSLATE_NOOP("Numlark", "'%1' is not a valid floating point value."),
    QT_TRANSLATE_NOOP("Numlark", "'%1' is too large for this calculation."),
    QT_TRANSLATE_NOOP("Numlark", "'%1' is too small to write as a fraction."),
};

// Texts that begin with a fixed part and go on with another text.
constexpr const char* kUnexpectedFailure = QT_TRANSLATE_NOOP("Numlark", "The calculation could not be completed: ");
constexpr const char* kFailedReason = QT_TRANSLATE_NOOP("Numlark", "the calculation failed: ");

}  // namespace

QString Shown(const char* text) { return QCoreApplication::translate(kContext, text); }

QString ShownText(const std::string& text) {
  if (std::ranges::any_of(kOperatorSigns, [&](const auto& sign) { return text == sign.source; }))
    return QString::fromStdString(text);
  return Shown(text.c_str());
}

QString ShownAnswer(const std::string& text) { return QCoreApplication::translate(kContext, text.c_str(), kSign); }

QString ShownMessage(const QString& boxText) {
  for (const char* source : kQuotingMessages) {
    const QString pattern = source;
    const QString head = pattern.section("%1", 0, 0);
    const QString tail = pattern.section("%1", 1);
    if (boxText.size() >= head.size() + tail.size() && boxText.startsWith(head) && boxText.endsWith(tail))
      return Shown(source).arg(boxText.mid(head.size(), boxText.size() - head.size() - tail.size()));
  }
  if (boxText.startsWith(kUnexpectedFailure))
    return Shown(kUnexpectedFailure) + boxText.mid(QString(kUnexpectedFailure).size());
  return Shown(boxText.toUtf8().constData());
}

QString ShownReason(const std::string& reason) {
  const QString text = QString::fromStdString(reason);
  if (text.startsWith(kFailedReason)) return Shown(kFailedReason) + ShownMessage(text.mid(QString(kFailedReason).size()));
  return Shown(reason.c_str());
}

}  // namespace numlark
