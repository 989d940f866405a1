/*
 * Checks that Safely logs what its callable throws instead of passing it on.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <new>
#include <string>
#include <vector>

#include "qt/event_boundary.h"

namespace numlark::testing {
namespace {

std::vector<std::string> logged;
// A message handler is a plain function pointer and cannot capture, hence the list outside the
// test.
void Record(QtMsgType, const QMessageLogContext&, const QString& message) { logged.push_back(message.toStdString()); }

TEST(EventBoundary, LogsWhatAnEntryFromTheEventLoopThrowsAndLetsTheProgramGoOn) {
  const QtMessageHandler previous = qInstallMessageHandler(Record);
  Safely("the tick", [] { throw std::bad_alloc(); });
  // An int has no what(), so its line ends without a reason.
  Safely("printing", [] { throw 42; });
  bool ran = false;
  Safely("a click", [&ran] { ran = true; });
  qInstallMessageHandler(previous);
  EXPECT_EQ(logged, (std::vector<std::string>{"numlark: the tick failed: std::bad_alloc", "numlark: printing failed"}));
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace numlark::testing
