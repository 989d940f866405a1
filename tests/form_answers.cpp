// What the desktop's form shows for a sequence of inputs, for comparing the
// web page with it. Reads one case a line from standard input: object names
// and texts, tab-separated ("Edit15<TAB>360<TAB>Edit16<TAB>97"), where
// RadioGroup1's text is the index of the operation. Each case goes into the
// same form after the one before, as a pupil would type it, and the form
// ticks until every section is up to date. Writes one JSON object a line:
// the text of every field and label by object name, and "out of date" with
// the names of the faded ones.
// Usage: form_answers [decimal separator, default "."] < cases
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "form/control_table.h"
#include "form/error_reporter.h"
#include "form/form.h"

namespace {

class NoBox : public numlark::ErrorReporter {
 public:
  void ShowError(const numlark::Failure&) override {}
};

std::string Json(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> parts;
  std::istringstream in(line);
  for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace numlark;
  NoBox box;
  CalculatorForm form(box, argc > 1 ? argv[1] : ".");
  form.SetStartFlags();
  form.Tick();
  for (std::string line; std::getline(std::cin, line);) {
    const std::vector<std::string> parts = Split(line);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
      if (parts[i] == controls::kOperationChoice.name)
        form.operationChoice.Choose(std::stoi(parts[i + 1]));
      else if (auto* edit = dynamic_cast<EditControl*>(form.FindControl(parts[i])))
        edit->SetText(parts[i + 1]);
      else
        std::cerr << "no field named " << parts[i] << "\n";
    }
    // The page's ticks come every 200 ms; a long search ends in the
    // background meanwhile.
    for (int tick = 0; tick < 3; ++tick) {
      form.WaitForArithmeticSearch();
      form.Tick();
    }
    std::string json = "{";
    std::string faded;
    const auto add = [&](const char* name, const Control& control, const std::string& text) {
      json += Json(name) + ":" + Json(text) + ",";
      if (control.OutOfDate()) faded += (faded.empty() ? "" : ",") + Json(name);
    };
    for (const auto& entry : controls::kEdits) add(entry.name, form.*entry.edit, (form.*entry.edit).Text());
    for (const auto& entry : controls::kLabels) add(entry.name, form.*entry.label, (form.*entry.label).Text());
    for (const auto& entry : controls::kMessageLines) {
      const MessageLineControl& line = form.*entry.line;
      add(entry.name, line, line.Message() ? EnglishText(*line.Message()) : "");
    }
    std::cout << json << "\"out of date\":[" << faded << "]}" << std::endl;
  }
}
