#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

#include "platform/context/Platform.h"
#include "platform/kernel/EndSignals.h"

namespace {

// Every signal that asks the program to end (a logout, a closed terminal, Ctrl+C, Ctrl+\)
// reaches the event loop as the same quit, not the default death that leaves a run open.
TEST(EndSignalsTest, EachEndingSignalIsAQuit) {
  Platform platform{{.manualClock = true, .startSeconds = 1'000'000, .scriptedUser = true}};
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(signal);
    int ends = 0;
    EndSignals watched([&ends] { ++ends; });
    ASSERT_EQ(::raise(signal), 0);
    // The byte is in the pipe already; the loop only has to look.
    for (int pass = 0; pass < 10 && ends == 0; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
