// The single-instance names on a session bus of the test's own: the owner of a name is found,
// only an answer of success to Show counts, and a name this copy offers brings its show.

#include "platform/instance/SessionInstanceBus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/context/Platform.h"
#include "support/PrivateBus.h"
#include "support/TempFolder.h"

namespace {

// Owns the name given with an object whose Show answers as told: "ok" or "error".
constexpr const char* kResponder = R"py(
import sys
from gi.repository import Gio, GLib
node = Gio.DBusNodeInfo.new_for_xml(
    '<node><interface name="de.zellwart.Instance"><method name="Show"/></interface></node>')
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
def show(*call):
    if sys.argv[2] == "ok":
        call[-1].return_value(None)
    else:
        call[-1].return_dbus_error("de.zellwart.Test.Refused", "no")
bus.register_object("/de/zellwart/Instance", node.interfaces[0], show, None, None)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
              "RequestName", GLib.Variant("(su)", (sys.argv[1], 4)), None, 0, -1, None)
print("owned", flush=True)
GLib.MainLoop().run()
)py";

TEST(SessionInstanceBusTest, TheOwnerIsFoundAndOnlyASuccessfulAnswerCounts) {
  TempFolder folder;
  PrivateBus bus(folder.Path(), PrivateBus::Kind::Session);
  ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  SessionInstanceBus session;
  for (const std::string answer : {"ok", "error"}) {
    SCOPED_TRACE(answer);
    const std::string name = InstanceBusName(folder.Path() + "/" + answer + "/");
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t responder = bus.Start({"/usr/bin/python3", "-c", kResponder, name, answer}, out[1]);
    ::close(out[1]);
    std::string said;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') said += c;
    ::close(out[0]);
    ASSERT_EQ(said, "owned");
    EXPECT_EQ(session.Owner(name), responder);
    EXPECT_EQ(session.CallShow(name, 3000), answer == "ok");
  }
  const std::string nobody = InstanceBusName(folder.Path() + "/nobody/");
  EXPECT_EQ(session.Owner(nobody), 0);
  EXPECT_FALSE(session.CallShow(nobody, 3000));

  // This copy's own name: owned by this process, and its Show is this copy's.
  const std::string own = InstanceBusName(folder.Path() + "/own/");
  int shown = 0;
  ASSERT_TRUE(session.Offer(own, [&shown] { ++shown; }));
  EXPECT_EQ(session.Owner(own), ::getpid());
  EXPECT_TRUE(session.CallShow(own, 3000));
  EXPECT_EQ(shown, 1);
}

}  // namespace
