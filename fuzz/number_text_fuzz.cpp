// Arbitrary bytes through the number text rules: nothing crashes, every
// refusal is the conversion error quoting the text, and every accepted value
// survives being written, read and written again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "arithmetic/errors.h"
#include "arithmetic/number_text.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& text) {
  std::fprintf(stderr, "%s for text of %zu bytes\n", what.c_str(), text.size());
  std::abort();
}

// The value is not compared with the bytes that came in. Only its written form has to be stable,
// so rounding done by the first write is allowed and a second write that differs from the first is
// a failure.
void CheckNumber(const std::string& text, numlark::DecimalSeparator separator) {
  numlark::Extended value;
  try {
    value = numlark::ParseNumber(text, separator);
  } catch (const numlark::ConversionError& e) {
    // Other exception types are not caught here and end the run as a crash. A refusal has to carry
    // the whole text as QuoteText renders it.
    if (e.Message() != numlark::CalculationMessage{numlark::CalculationMessageId::NotAValidFloat, numlark::QuoteText(text)})
      Fail("unexpected refusal message", text);
    return;
  }
  const std::string written = numlark::FormatNumber(value, separator);
  // This parse of the written text stands outside the try, so a text that FormatNumber writes and
  // ParseNumber refuses ends the run too.
  const std::string again = numlark::FormatNumber(numlark::ParseNumber(written, separator), separator);
  if (again != written) Fail("written '" + written + "' reads back as '" + again + "'", text);
}

void CheckInteger(const std::string& text) {
  try {
    numlark::ParseInteger(text);
  } catch (const numlark::ConversionError& e) {
    if (e.Message() != numlark::CalculationMessage{numlark::CalculationMessageId::NotAValidInteger, numlark::QuoteText(text)})
      Fail("unexpected integer refusal message", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built from pointer and size, so zero bytes inside the input stay part of the text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckNumber(text, ".");
  CheckNumber(text, ",");
  CheckInteger(text);
  (void)numlark::IsDigitString(text);
  return 0;
}
