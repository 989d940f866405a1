// The whole form under arbitrary typing: texts into arbitrary input fields,
// operations chosen, ticks in between. After every tick no exception but the
// four calculation errors has escaped (the tick reports those), and the two
// directions of the mixed-number row are never both pending.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "form/form.h"

namespace {

class QuietReporter : public numlark::ErrorReporter {
 public:
  void ShowError(const std::string&) override {}
};

numlark::EditControl& InputField(numlark::CalculatorForm& form, unsigned index) {
  numlark::EditControl* const inputs[] = {
      &form.mixedWhole,  &form.mixedNumerator,  &form.mixedDenominator,  &form.improperNumerator,  &form.improperDenominator,  &form.decimalNumber,  &form.factorsNumber,
      &form.primeFactorsNumber, &form.multipleFirst, &form.multipleSecond, &form.divisorFirst, &form.divisorSecond, &form.firstWhole, &form.firstNumerator,
      &form.firstDenominator, &form.secondWhole, &form.secondNumerator, &form.secondDenominator, &form.reducedNumerator, &form.reducedDenominator, &form.reducedDecimal};
  return *inputs[index % std::size(inputs)];
}

}  // namespace

// Each action is one byte of kind and target, then for typing a length byte
// and that many bytes of text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietReporter reporter;
  numlark::CalculatorForm form(reporter);
  form.SetStartFlags();
  std::size_t pos = 0;
  while (pos < size) {
    const std::uint8_t action = data[pos++];
    switch (action % 4) {
      case 0:
      case 1: {
        const std::size_t length = pos < size ? data[pos++] : 0;
        const std::size_t taken = std::min(length, size - pos);
        InputField(form, action / 4).SetText(std::string(reinterpret_cast<const char*>(data + pos), taken));
        pos += taken;
        break;
      }
      case 2:
        form.operationChoice.Choose((action / 4) % 4);
        break;
      case 3:
        form.Tick();
        if (form.Flags().mixedChanged && form.Flags().improperChanged) std::abort();
        break;
    }
  }
  form.Tick();
  if (form.Flags().mixedChanged && form.Flags().improperChanged) std::abort();
  return 0;
}
