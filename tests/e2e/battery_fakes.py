#!/usr/bin/python3
"""Stand-ins for a laptop's battery, with real components and no hardware:

- UPower: python3-dbusmock's UPower template on a private system bus (its own dbus-daemon);
- the kernel: a fake /sys/class/power_supply from umockdev, whose testbed sets attributes and
  sends uevents to the program (loaded into it with umockdev's preload library);
- logind: python3-dbusmock's logind template on a private system bus, announcing sleep.

Runs in Debian's own Python, where python3-dbusmock, python3-dbus and umockdev's bindings are
installed (the tests themselves may run in another Python):

    battery_fakes.py upower|sysfs|upower-over-sysfs|logind|load

prints the program's environment as one line of JSON, then plugs and unplugs on the commands
"battery" and "mains" from its input (logind: waits for the program's delay lock on "locked",
announces "sleep" and "wake"; UPower: "critical", "leave" the bus and "return"), answering each with "ok", until "quit" or the end of input.
The kernel's battery also takes "level PERCENT WATTS": its charge and current as they would be.
"full" (UPower and the kernel): on mains, fully charged at 100 %, nothing flowing.

"load" is a battery on its own, discharging, whose power follows a process's use of the
processor: once a second its power_now is the idle power plus the full-load power times the
share of all cores the process used in that second (commands "follow PID", and "log PATH" for a
line "seconds watts" per second); its energy and percent fall with the power drawn.
"""

import glob
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

UMOCKDEV_PRELOAD = next(iter(glob.glob("/usr/lib/*/libumockdev-preload.so.0")), "")


class UPowerMock:
    """A private system bus with UPower on it: on mains, one battery charging at 80 %. UPower can
    leave the bus and come back on it (commands "leave" and "return"), its battery then at 79 %."""

    def __init__(self):
        import dbus  # python3-dbus, which python3-dbusmock brings along
        self._dbus = dbus
        self._system = MockedSystemBus("upower", "org.freedesktop.UPower")
        self.address = self._system.address
        self._bus = self._system.bus
        self._on_battery = False
        self._setup(80.0)

    def _setup(self, percent):
        dbus = self._dbus
        upower = self._bus.get_object("org.freedesktop.UPower", "/org/freedesktop/UPower")
        self._mock_iface = dbus.Interface(upower, "org.freedesktop.DBus.Mock")
        self._props = dbus.Interface(upower, "org.freedesktop.DBus.Properties")
        self._mock_iface.AddAC("mock_AC", "Netzteil")
        self._battery = self._mock_iface.AddChargingBattery("mock_BAT", "Akku", percent, 1200)
        # The wear figures that the template's battery lacks.
        battery = dbus.Interface(self._bus.get_object("org.freedesktop.UPower", self._battery),
                                 "org.freedesktop.DBus.Mock")
        battery.AddProperties("org.freedesktop.UPower.Device", {
            "EnergyFullDesign": dbus.Double(57.0),
            "Voltage": dbus.Double(12.1),
            "ChargeCycles": dbus.Int32(312),
            "Vendor": "SMP",
            "Serial": "E2E-4711",
        })
        # The template names its battery's model itself.
        self._mock_iface.SetDeviceProperties(self._battery, {
            "Model": dbus.String("5B10W139", variant_level=1)})
        self._mock_iface.SetupDisplayDevice(2, 1, percent, percent / 2, 50.0, 12.5, 0, 1200, True,
                                            "battery-good-charging", 1)
        if self._on_battery:
            self.set_on_battery(True)

    def env(self):
        return {"DBUS_SYSTEM_BUS_ADDRESS": self.address}

    def set_on_battery(self, on_battery):
        dbus = self._dbus
        display = "/org/freedesktop/UPower/devices/DisplayDevice"
        state = dbus.UInt32(2 if on_battery else 1, variant_level=1)
        for path in (self._battery, display):
            self._mock_iface.SetDeviceProperties(path, {"State": state})
        self._props.Set("org.freedesktop.UPower", "OnBattery", dbus.Boolean(on_battery))
        self._on_battery = on_battery

    def set_full(self):
        dbus = self._dbus
        self._props.Set("org.freedesktop.UPower", "OnBattery", dbus.Boolean(False))
        self._on_battery = False
        self._mock_iface.SetDeviceProperties(self._battery, {
            "State": dbus.UInt32(4, variant_level=1),
            "Percentage": dbus.Double(100.0, variant_level=1),
            "TimeToFull": dbus.Int64(0, variant_level=1),
        })
        self._mock_iface.SetupDisplayDevice(2, 4, 100.0, 50.0, 50.0, 0.0, 0, 0, True,
                                            "battery-full-charged", 1)

    def command(self, command):
        if command == "critical":
            # UPower's warning level 4, as when the battery is about to end.
            dbus = self._dbus
            self._mock_iface.SetDeviceProperties(
                "/org/freedesktop/UPower/devices/DisplayDevice",
                {"WarningLevel": dbus.UInt32(4, variant_level=1),
                 "Percentage": dbus.Double(3.0, variant_level=1)})
        elif command == "weak":
            # A charger too weak for the load: on the mains, the battery draining all the same.
            dbus = self._dbus
            display = "/org/freedesktop/UPower/devices/DisplayDevice"
            battery = dbus.Interface(self._bus.get_object("org.freedesktop.UPower",
                                                          self._battery),
                                     "org.freedesktop.DBus.Mock")
            battery.AddProperties("org.freedesktop.UPower.Device",
                                  {"EnergyRate": dbus.Double(15.0)})
            for path in (self._battery, display):
                self._mock_iface.SetDeviceProperties(path, {
                    "State": dbus.UInt32(2, variant_level=1),
                    "EnergyRate": dbus.Double(15.0, variant_level=1)})
            self._props.Set("org.freedesktop.UPower", "OnBattery", dbus.Boolean(False))
        elif command == "leave":
            self._system.stop_service()
        elif command == "return":
            self._system.start_service()
            self._setup(79.0)

    def stop(self):
        self._system.stop()


class LogindMock:
    """A private system bus with logind on it, which announces sleep and wake on command and
    tells whether the program holds its delay lock."""

    def __init__(self):
        import dbus
        self._system = MockedSystemBus("logind", "org.freedesktop.login1")
        self.address = self._system.address
        self._bus = self._system.bus
        login = self._bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
        self._mock_iface = dbus.Interface(login, "org.freedesktop.DBus.Mock")
        self._manager = dbus.Interface(login, "org.freedesktop.login1.Manager")

    def env(self):
        return {"DBUS_SYSTEM_BUS_ADDRESS": self.address}

    def _locked(self):
        return any(str(who) == "Zellwart" and str(mode) == "delay"
                   for _, who, _, mode, _, _ in self._manager.ListInhibitors())

    def _wait_lock(self, held):
        deadline = time.monotonic() + 20
        while self._locked() != held:
            assert time.monotonic() < deadline, f"the program's delay lock: held is not {held}"
            time.sleep(0.05)

    def command(self, command):
        if command == "locked":
            self._wait_lock(True)
        elif command in ("sleep", "wake"):
            self._mock_iface.EmitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b",
                                        [command == "sleep"])
            # logind lets the machine sleep once the program has let go of its lock, which it
            # does when it has made its record.
            if command == "sleep":
                self._wait_lock(False)

    def stop(self):
        self._system.stop()


class MockedSystemBus:
    """A dbus-daemon of its own, standing in for the system bus, with one of python3-dbusmock's
    templates on it under its service name."""

    def __init__(self, template, name):
        import dbus
        self.folder = tempfile.mkdtemp(prefix="zellwart-e2e-bus-")
        self._daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:dir={self.folder}"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self._daemon.stdout.readline().strip()
        assert self.address, "dbus-daemon did not start"
        self._template, self._name = template, name
        self.bus = dbus.bus.BusConnection(self.address)
        self.start_service()

    def start_service(self):
        """The template's service comes on the bus."""
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address)
        self._mock = subprocess.Popen(
            [sys.executable, "-m", "dbusmock", "--system", "--template", self._template], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_owned(True)

    def stop_service(self):
        """The service leaves the bus, as when it is stopped or crashes."""
        self._mock.terminate()
        self._mock.wait(10)
        self._wait_owned(False)

    def _wait_owned(self, owned):
        deadline = time.monotonic() + 20
        while self.bus.name_has_owner(self._name) != owned:
            assert time.monotonic() < deadline, f"{self._name}: owned is not {owned}"
            time.sleep(0.05)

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
            "voltage_now", "12300000", "cycle_count", "97",
            # What it tells of itself, and a charge limit of the kernel's.
            "manufacturer", "SMP", "model_name", "5B10W139", "serial_number", "E2E-4711",
            "technology", "Li-ion", "charge_control_start_threshold", "75",
            "charge_control_end_threshold", "80"], [])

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

    def set_full(self):
        self.testbed.set_attribute(self.adapter, "online", "1")
        for name, value in (("status", "Full"), ("capacity", "100"), ("charge_now", "4500000"),
                            ("current_now", "0")):
            self.testbed.set_attribute(self.battery, name, value)
        self.testbed.uevent(self.battery, "change")

    def stop(self):
        self.testbed = None


class UPowerOverKernel:
    """UPower on a private system bus over a fake kernel power supply folder that knows the same
    battery at a charge of its own (55 %), so that the figures tell which of the two the program
    follows. Plugs and unplugs both; "leave" and "return" are UPower's."""

    def __init__(self):
        self.kernel = SysfsBattery()
        self.kernel.set_level(55, 10)
        self.upower = UPowerMock()

    def env(self):
        return dict(self.kernel.env(), **self.upower.env())

    def set_on_battery(self, on_battery):
        self.kernel.set_on_battery(on_battery)
        self.upower.set_on_battery(on_battery)

    def set_full(self):
        self.kernel.set_full()
        self.upower.set_full()

    def command(self, command):
        self.upower.command(command)

    def stop(self):
        self.upower.stop()
        self.kernel.stop()


class LoadBattery:
    """A fake sysfs with one battery on its own (no mains), its power following a process."""

    FULL_WH = 50.0

    def __init__(self, idle_w=4.0, full_w=12.0):
        import gi
        gi.require_version("UMockdev", "1.0")
        from gi.repository import UMockdev
        assert UMOCKDEV_PRELOAD, "umockdev is not installed"
        self.idle_w, self.full_w = idle_w, full_w
        self.energy_wh = 0.8 * self.FULL_WH
        self.testbed = UMockdev.Testbed.new()
        self.battery = self.testbed.add_device("power_supply", "BAT0", None, [
            "type", "Battery", "present", "1", "status", "Discharging", "capacity", "80",
            "energy_now", self._micro(self.energy_wh), "energy_full", self._micro(self.FULL_WH),
            "energy_full_design", self._micro(55.0), "power_now", self._micro(idle_w),
            "voltage_now", "11800000", "cycle_count", "120"], [])
        self.pid = None
        self.log = None
        self._last = None  # (monotonic seconds, CPU seconds of the process)
        self._cores = os.cpu_count() or 1
        self._tick = os.sysconf("SC_CLK_TCK")

    @staticmethod
    def _micro(value):
        return str(int(round(value * 1e6)))

    def env(self):
        return {"UMOCKDEV_DIR": self.testbed.get_root_dir(), "LD_PRELOAD": UMOCKDEV_PRELOAD,
                "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent/zellwart-e2e-bus"}

    def _cpu_seconds(self):
        try:
            with open(f"/proc/{self.pid}/stat", encoding="ascii") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / self._tick
        except (OSError, IndexError, ValueError):
            return None

    def step(self):
        """One second of the battery: the process's share of the cores sets the power."""
        now = time.monotonic()
        cpu = self._cpu_seconds() if self.pid else None
        share = 0.0
        if cpu is not None and self._last and now > self._last[0]:
            share = min(1.0, max(0.0, (cpu - self._last[1]) / (now - self._last[0]) / self._cores))
        elapsed = now - self._last[0] if self._last else 0.0
        self._last = (now, cpu if cpu is not None else 0.0)
        power = self.idle_w + self.full_w * share
        self.energy_wh = max(0.0, self.energy_wh - power * elapsed / 3600)
        self.testbed.set_attribute(self.battery, "power_now", self._micro(power))
        self.testbed.set_attribute(self.battery, "energy_now", self._micro(self.energy_wh))
        self.testbed.set_attribute(self.battery, "capacity",
                                   str(int(round(self.energy_wh / self.FULL_WH * 100))))
        if self.log:
            with open(self.log, "a", encoding="ascii") as f:
                f.write(f"{now:.3f} {power:.4f}\n")

    def stop(self):
        self.testbed = None


def serve_load():
    """The load battery: a step every second, commands in between."""
    fake = LoadBattery(float(os.environ.get("IDLE_W", "4")), float(os.environ.get("FULL_W", "12")))
    try:
        print(json.dumps(fake.env()), flush=True)
        next_step = time.monotonic()
        while True:
            wait = max(0.0, next_step - time.monotonic())
            if select.select([sys.stdin], [], [], wait)[0]:
                line = sys.stdin.readline()
                command = line.split()
                if not line or command == ["quit"]:
                    break
                if command and command[0] == "follow":
                    fake.pid, fake._last = int(command[1]), None
                elif command and command[0] == "log":
                    fake.log = command[1]
                print("ok", flush=True)
                continue
            fake.step()
            next_step += 1.0
    finally:
        fake.stop()


def main():
    if sys.argv[1] == "load":
        serve_load()
        return
    kinds = {"upower": UPowerMock, "sysfs": SysfsBattery, "logind": LogindMock,
             "upower-over-sysfs": UPowerOverKernel}
    fake = kinds[sys.argv[1]]()
    try:
        print(json.dumps(fake.env()), flush=True)
        for line in sys.stdin:
            command = line.strip()
            if command == "quit":
                break
            if command in ("battery", "mains"):
                fake.set_on_battery(command == "battery")
            elif command == "full":
                fake.set_full()
            elif command.startswith("level "):
                fake.set_level(*(float(word) for word in command.split()[1:]))
            else:
                fake.command(command)
            print("ok", flush=True)
    finally:
        fake.stop()


if __name__ == "__main__":
    main()
