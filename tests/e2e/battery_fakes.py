#!/usr/bin/python3
"""Stand-ins for a laptop's battery, with real components and no hardware:

- UPower: python3-dbusmock's UPower template on a private system bus (its own dbus-daemon);
- the kernel: a fake /sys/class/power_supply from umockdev, whose testbed sets attributes and
  sends uevents to the program (loaded into it with umockdev's preload library).

Runs in Debian's own Python, where python3-dbusmock, python3-dbus and umockdev's bindings are
installed (the tests themselves may run in another Python):

    battery_fakes.py upower|sysfs

prints the program's environment as one line of JSON, then plugs and unplugs on the commands
"battery" and "mains" from its input, answering each with "ok", until "quit" or the end of input.
The kernel's battery also takes "level PERCENT WATTS": its charge and current as they would be.
"""

import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

UMOCKDEV_PRELOAD = next(iter(glob.glob("/usr/lib/*/libumockdev-preload.so.0")), "")


class UPowerMock:
    """A private system bus with UPower on it: on mains, one battery charging at 80 %."""

    def __init__(self):
        import dbus  # python3-dbus, which python3-dbusmock brings along
        self.folder = tempfile.mkdtemp(prefix="zellwart-e2e-bus-")
        self._daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:dir={self.folder}"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self._daemon.stdout.readline().strip()
        assert self.address, "dbus-daemon did not start"
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address)
        self._mock = subprocess.Popen(
            [sys.executable, "-m", "dbusmock", "--system", "--template", "upower"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._bus = dbus.bus.BusConnection(self.address)
        deadline = time.monotonic() + 20
        while not self._bus.name_has_owner("org.freedesktop.UPower"):
            assert time.monotonic() < deadline, "UPower did not come on the private bus"
            time.sleep(0.05)
        upower = self._bus.get_object("org.freedesktop.UPower", "/org/freedesktop/UPower")
        self._mock_iface = dbus.Interface(upower, "org.freedesktop.DBus.Mock")
        self._props = dbus.Interface(upower, "org.freedesktop.DBus.Properties")
        self._dbus = dbus
        self._mock_iface.AddAC("mock_AC", "Netzteil")
        self._battery = self._mock_iface.AddChargingBattery("mock_BAT", "Akku", 80.0, 1200)
        # The wear figures that the template's battery lacks.
        battery = dbus.Interface(self._bus.get_object("org.freedesktop.UPower", self._battery),
                                 "org.freedesktop.DBus.Mock")
        battery.AddProperties("org.freedesktop.UPower.Device", {
            "EnergyFullDesign": dbus.Double(57.0),
            "Voltage": dbus.Double(12.1),
            "ChargeCycles": dbus.Int32(312),
        })
        self._mock_iface.SetupDisplayDevice(2, 1, 80.0, 40.0, 50.0, 12.5, 0, 1200, True,
                                            "battery-good-charging", 1)

    def env(self):
        return {"DBUS_SYSTEM_BUS_ADDRESS": self.address}

    def set_on_battery(self, on_battery):
        dbus = self._dbus
        display = "/org/freedesktop/UPower/devices/DisplayDevice"
        state = dbus.UInt32(2 if on_battery else 1, variant_level=1)
        for path in (self._battery, display):
            self._mock_iface.SetDeviceProperties(path, {"State": state})
        self._props.Set("org.freedesktop.UPower", "OnBattery", dbus.Boolean(on_battery))

    def stop(self):
        for process in (self._mock, self._daemon):
            if process.poll() is None:
                process.terminate()
                process.wait(10)
        self._daemon.stdout.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class SysfsBattery:
    """A fake sysfs with a mains adapter (named ADP1) and one battery that reports charges."""

    def __init__(self):
        import gi
        gi.require_version("UMockdev", "1.0")
        from gi.repository import UMockdev
        assert UMOCKDEV_PRELOAD, "umockdev is not installed"
        self.testbed = UMockdev.Testbed.new()
        self.adapter = self.testbed.add_device(
            "power_supply", "ADP1", None, ["type", "Mains", "online", "1"], [])
        self.battery = self.testbed.add_device("power_supply", "BAT0", None, [
            "type", "Battery", "present", "1", "status", "Charging", "capacity", "80",
            "charge_now", "3600000", "charge_full", "4500000", "charge_full_design", "5000000",
            "current_now", "1000000", "voltage_min_design", "11100000",
            "voltage_now", "12300000", "cycle_count", "97"], [])

    def env(self):
        # No UPower for this program: its system bus does not exist.
        return {"UMOCKDEV_DIR": self.testbed.get_root_dir(), "LD_PRELOAD": UMOCKDEV_PRELOAD,
                "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent/zellwart-e2e-bus"}

    def set_on_battery(self, on_battery):
        self.testbed.set_attribute(self.adapter, "online", "0" if on_battery else "1")
        self.testbed.set_attribute(self.battery, "status",
                                   "Discharging" if on_battery else "Charging")
        self.testbed.uevent(self.adapter, "change")

    def set_level(self, percent, watts):
        full = 4500000
        self.testbed.set_attribute(self.battery, "charge_now", str(round(full * percent / 100)))
        self.testbed.set_attribute(self.battery, "capacity", str(round(percent)))
        self.testbed.set_attribute(self.battery, "current_now", str(round(watts / 12.3 * 1e6)))
        self.testbed.uevent(self.battery, "change")

    def stop(self):
        self.testbed = None


def main():
    fake = UPowerMock() if sys.argv[1] == "upower" else SysfsBattery()
    try:
        print(json.dumps(fake.env()), flush=True)
        for line in sys.stdin:
            command = line.strip()
            if command == "quit":
                break
            if command.startswith("level "):
                fake.set_level(*(float(word) for word in command.split()[1:]))
            else:
                fake.set_on_battery(command == "battery")
            print("ok", flush=True)
    finally:
        fake.stop()


if __name__ == "__main__":
    main()
