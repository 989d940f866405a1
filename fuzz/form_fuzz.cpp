// The whole form under arbitrary typing: texts into arbitrary input fields,
// operations chosen, ticks in between. After every tick no exception but the
// four calculation errors has escaped (the tick reports those), and the two
// directions of the mixed-number row are never both pending.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "form1.h"

namespace {

class QuietReporter : public numlark::ErrorReporter {
 public:
  void ShowError(const std::string&) override {}
};

numlark::TEdit& InputField(numlark::TForm1& form, unsigned index) {
  numlark::TEdit* const inputs[] = {
      &form.Edit1,  &form.Edit2,  &form.Edit3,  &form.Edit4,  &form.Edit5,  &form.Edit9,  &form.Edit15,
      &form.Edit16, &form.Edit17, &form.Edit18, &form.Edit19, &form.Edit20, &form.Edit21, &form.Edit22,
      &form.Edit23, &form.Edit24, &form.Edit25, &form.Edit26, &form.Edit33, &form.Edit34, &form.Edit35};
  return *inputs[index % std::size(inputs)];
}

}  // namespace

// Each action is one byte of kind and target, then for typing a length byte
// and that many bytes of text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietReporter reporter;
  numlark::TForm1 form(reporter);
  form.FormCreate();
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
        form.RadioGroup1.Choose((action / 4) % 4);
        break;
      case 3:
        form.Timer1Timer();
        if (form.Flags().MixedChanged && form.Flags().ImproperChanged) std::abort();
        break;
    }
  }
  form.Timer1Timer();
  if (form.Flags().MixedChanged && form.Flags().ImproperChanged) std::abort();
  return 0;
}
