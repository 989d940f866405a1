/*
 * Looks up the program's texts in Qt's translation catalogue and returns them as QString. The
 * messages of the form are first made into a Sentence, so they all pass through one overload,
 * while the steps of the working have a catalogue context of their own.
 */
#include "qt/shown_text.h"

#include <QCoreApplication>

#include "sections/working_text.h"

namespace numlark {

QString Shown(const char* text) { return QCoreApplication::translate(kTextContext, text); }

QString Shown(const CatalogueText& text) {
  // Copied into std::string because translate reads texts that end in a null character.
  const std::string source(text.source);
  if (!text.translated) return QString::fromStdString(source);
  return QCoreApplication::translate(kTextContext, source.c_str(), std::string(text.comment).c_str());
}

QString ShownText(const std::string& text, const std::optional<WordedAnswerId>& special) {
  return special ? Shown(SourceText(*special)) : QString::fromStdString(text);
}

QString ShownAnswer(const std::string& text) { return Shown(AnswerEntry(text)); }

QString ShownMessage(const Sentence& sentence) {
  // Said gets its translations through this function, so they pass as UTF-8 in both directions.
  return QString::fromStdString(Said(sentence, [](const char* source) { return Shown(source).toStdString(); }));
}

QString ShownMessage(const CalculationMessage& message) { return ShownMessage(SentenceOf(message)); }
QString ShownMessage(const UnexpectedFailure& failure) { return ShownMessage(SentenceOf(failure)); }
QString ShownMessage(const Failure& failure) { return ShownMessage(SentenceOf(failure)); }
QString ShownMessage(const Reason& reason) { return ShownMessage(SentenceOf(reason)); }
QString ShownMessage(const LineMessage& message) { return ShownMessage(SentenceOf(message)); }

QString ShownStep(const Step& step, const std::string& separator) {
  // The views handed to FillWorkingTemplate point into these two arrays, which therefore have to
  // live until the call is done.
  const QByteArray pattern = QCoreApplication::translate("Working", std::string(WorkingTemplate(step)).c_str()).toUtf8();
  const QByteArray times = QCoreApplication::translate("Working", TimesSignSourceText(), TimesSignComment()).toUtf8();
  return QString::fromStdString(FillWorkingTemplate(std::string_view(pattern.constData(), pattern.size()), step, separator,
                                                    std::string_view(times.constData(), times.size())));
}

}  // namespace numlark
