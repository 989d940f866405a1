#include "arithmetic/errors.h"

namespace numlark {

namespace {
constexpr std::size_t kQuotedCharacters = 64;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

CalculationError::CalculationError(CalculationMessage message)
    : std::runtime_error(EnglishText(message)), message_(std::make_shared<const CalculationMessage>(std::move(message))) {}

std::string QuoteText(std::string_view text) {
  // Characters are counted, not bytes, so a quoted text never ends inside a
  // multi-byte character. A NUL would end the message wherever it is read as
  // a C string, so it is shown by its control picture instead.
  std::string quoted;
  std::size_t characters = 0;
  for (char c : text) {
    if (!IsContinuationByte(c) && characters++ == kQuotedCharacters) return quoted + "\u2026";
    if (c == '\0')
      quoted += "\u2400";
    else
      quoted += c;
  }
  return quoted;
}

ConversionError NotAValidInteger(std::string_view text) {
  return ConversionError({CalculationMessageId::NotAValidInteger, QuoteText(text)});
}

ConversionError NotAValidFloat(std::string_view text) {
  return ConversionError({CalculationMessageId::NotAValidFloat, QuoteText(text)});
}

ConversionError TooLargeForThisCalculation(std::string_view text) {
  return ConversionError({CalculationMessageId::TooLargeForThisCalculation, QuoteText(text)});
}

ConversionError TooSmallToWriteAsAFraction(std::string_view text) {
  return ConversionError({CalculationMessageId::TooSmallToWriteAsAFraction, QuoteText(text)});
}

}  // namespace numlark
