/*
 * These tests cover the single-copy check keyed by a log folder, run over a session bus that
 * FakeBus replaces. InstanceBusName maps each folder to its own bus name, ShowRunningCopy asks the
 * name's owner to show itself only when that owner is the expected lock holder, and OfferThisCopy
 * registers the name with a callback that leads to WM_SHOWREQUEST on the given window. The fixture
 * hands the fake to the platform core and keeps a raw pointer so tests can script owners and
 * answers and read back the recorded calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "platform/instance/InstanceApi.h"
#include "platform/instance/InstanceBus.h"
#include "platform/window/TWindow.h"

namespace {

// A session bus of the test's own: one owner per name, and a copy behind a name that answers
// or is stuck.
class FakeBus : public InstanceBus {
 public:
  // Only ownedName has an owner; every other name reports 0, meaning nobody holds it.
  pid_t Owner(const std::string& name) override { return name == ownedName ? owner : 0; }
  bool CallShow(const std::string& name, int timeoutMs) override {
    calls.push_back({name, timeoutMs});
    // answers stands for a copy that replies in time or one that is stuck.
    return answers;
  }
  bool Offer(const std::string& name, std::function<void()> show) override {
    offeredName = name;
    // Keeping the callback lets the test invoke it as if another copy had asked this one to show.
    offeredShow = std::move(show);
    return true;
  }

  struct Call {
    std::string name;
    int timeoutMs;
  };
  std::string ownedName;
  pid_t owner = 0;
  bool answers = true;
  std::vector<Call> calls;
  std::string offeredName;
  std::function<void()> offeredShow;
};

class InstanceTest : public ::testing::Test {
 protected:
  InstanceTest() {
    auto fake = std::make_unique<FakeBus>();
    // The pointer is taken before ownership moves to the platform core, which keeps the fake alive
    // for the test.
    bus = fake.get();
    platform.Core().SetInstanceBus(std::move(fake));
  }

  Platform platform{{.manualClock = true, .startSeconds = 1'000'000, .scriptedUser = true}};
  FakeBus* bus = nullptr;
};

TEST(InstanceBusNameTest, EachFolderHasANameOfItsOwn) {
  const std::vector<std::string> folders = {"/home/anna/", "/home/anna",       "/home/anne/",
                                            "/",           "/home/anna/logs/", "/tmp/\"\n\xE9/"};
  std::set<std::string> names;
  // "de.zellwart.Instance.F" and sixteen hex digits: valid whatever the path holds.
  const auto valid = [](const std::string& name) {
    const std::string stem = "de.zellwart.Instance.F";
    return name.size() == stem.size() + 16 && name.starts_with(stem) &&
           name.find_first_not_of("0123456789abcdef", stem.size()) == std::string::npos;
  };
  for (const std::string& folder : folders) {
    const std::string name = InstanceBusName(folder);
    EXPECT_TRUE(valid(name)) << name;
    // The same folder must map to the same name on every call.
    EXPECT_EQ(InstanceBusName(folder), name);
    names.insert(name);
  }
  // One name per folder: a duplicate would shrink the set.
  EXPECT_EQ(names.size(), folders.size());
}

// Only the holder of the folder's lock answers for it: a process that took the name first
// (squatting) is not asked, and the start says "läuft bereits" instead of ending unseen.
TEST_F(InstanceTest, OnlyTheLockHolderIsAskedAndItsAnswerCounts) {
  const std::string folder = "/home/anna/logs/";
  const struct {
    const char* what;
    pid_t owner;
    bool answers;
    bool asked;
    bool shown;
  } cases[] = {
      {"the holder answers", 4711, true, true, true},
      {"the holder is stuck", 4711, false, true, false},
      {"a squatter", 999, true, false, false},
      {"nobody", 0, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bus->ownedName = InstanceBusName(folder);
    bus->owner = c.owner;
    bus->answers = c.answers;
    bus->calls.clear();
    // 4711 is the lock holder's pid; the copy is shown only when the name's owner is that pid and
    // it answers.
    EXPECT_EQ(ShowRunningCopy(folder, 4711), c.shown);
    ASSERT_EQ(bus->calls.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(bus->calls[0].name, InstanceBusName(folder));
      // The holder is asked once, with a 3000 ms timeout.
      EXPECT_EQ(bus->calls[0].timeoutMs, 3000);
    }
  }
  // Another folder's copy is another name.
  bus->owner = 4711;
  // The other folder's name has no owner in the fake, so nobody is asked and the call returns
  // false.
  EXPECT_FALSE(ShowRunningCopy("/home/anna/other/", 4711));
}

TEST_F(InstanceTest, TheOfferedCopyBringsItsWindowForward) {
  struct Window : TWindow {
    Window() : TWindow(nullptr, "Zellwart") {}
    const ResponseTable& Responses() const override { return Table(); }
    static const ResponseTable& Table() {
      static const ResponseTable table(&TWindow::Table(),
                                       {OnMessage(WM_SHOWREQUEST, &Window::ShowRequest)});
      return table;
    }
    void ShowRequest(TMessage&) { ++requests; }
    int requests = 0;
  } window;
  ASSERT_TRUE(window.Create());
  OfferThisCopy("/home/anna/logs/", window.HWindow);
  EXPECT_EQ(bus->offeredName, InstanceBusName("/home/anna/logs/"));
  ASSERT_TRUE(bus->offeredShow);
  // Calling the stored callback stands in for another copy's request, and the window's count rises
  // only after messages are pumped.
  bus->offeredShow();
  platform.ProcessMessages();
  EXPECT_EQ(window.requests, 1);
}

}  // namespace
