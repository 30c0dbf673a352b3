"""python3-dbusmock template: the session's screensaver as a desktop offers it to programs that
must not be disturbed (Inhibit gives a cookie, UnInhibit gives it back)."""

import dbus

BUS_NAME = "org.freedesktop.ScreenSaver"
MAIN_OBJ = "/org/freedesktop/ScreenSaver"
MAIN_IFACE = "org.freedesktop.ScreenSaver"
SYSTEM_BUS = False


def load(mock, parameters):  # pylint: disable=unused-argument
    mock.cookies = []
    mock.AddMethods(MAIN_IFACE, [
        ("Inhibit", "ss", "u",
         "self.cookies.append(len(self.cookies) + 1); ret = dbus.UInt32(len(self.cookies))"),
        ("UnInhibit", "u", "", ""),
    ])
