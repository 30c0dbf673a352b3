"""python3-dbusmock template: a StatusNotifierWatcher with a host, as a desktop's tray has it.
Items that register are kept in RegisteredStatusNotifierItems (and in the mock's call log)."""

import dbus

BUS_NAME = "org.kde.StatusNotifierWatcher"
MAIN_OBJ = "/StatusNotifierWatcher"
MAIN_IFACE = "org.kde.StatusNotifierWatcher"
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {
        "IsStatusNotifierHostRegistered": dbus.Boolean(True),
        "ProtocolVersion": dbus.Int32(0),
        "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
    })
    mock.AddMethods(MAIN_IFACE, [
        ("RegisterStatusNotifierItem", "s", "",
         "items = self.Get('org.kde.StatusNotifierWatcher', 'RegisteredStatusNotifierItems');"
         "self.Set('org.kde.StatusNotifierWatcher', 'RegisteredStatusNotifierItems',"
         " dbus.Array(list(items) + [args[0]], signature='s'))"),
        ("RegisterStatusNotifierHost", "s", "", ""),
    ])
