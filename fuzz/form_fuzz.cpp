// The whole form under arbitrary typing: texts into arbitrary fields the
// user can type into, operations chosen, ticks in between. No exception
// escapes a tick (it reports every failure), and the two directions of the
// mixed-number row are never both pending.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "form/control_table.h"
#include "form/form.h"

namespace {

class QuietReporter : public numlark::ErrorReporter {
 public:
  void ShowError(const numlark::Failure&) override {}
};

numlark::EditControl& InputField(numlark::CalculatorForm& form, unsigned index) {
  static const std::vector<numlark::EditControl numlark::CalculatorForm::*> typeable = [] {
    std::vector<numlark::EditControl numlark::CalculatorForm::*> edits;
    for (const auto& entry : numlark::controls::kEdits)
      if (!entry.options.readOnly) edits.push_back(entry.edit);
    return edits;
  }();
  return form.*typeable[index % typeable.size()];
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
