#pragma once

#include <libudev.h>

// The calls of libudev that the kernel source needs, from the library opened at its first use
// rather than linked: a machine with UPower never loads it. Null where it cannot be opened (the
// kernel source then polls).
struct UdevLibrary {
  decltype(&udev_new) New = nullptr;
  decltype(&udev_unref) Unref = nullptr;
  decltype(&udev_monitor_new_from_netlink) MonitorNew = nullptr;
  decltype(&udev_monitor_filter_add_match_subsystem_devtype) MonitorMatch = nullptr;
  decltype(&udev_monitor_enable_receiving) MonitorEnable = nullptr;
  decltype(&udev_monitor_get_fd) MonitorFd = nullptr;
  decltype(&udev_monitor_receive_device) MonitorReceive = nullptr;
  decltype(&udev_monitor_unref) MonitorUnref = nullptr;
  decltype(&udev_device_unref) DeviceUnref = nullptr;

  // Opened once for the program; null when the library or one of its calls is missing.
  static const UdevLibrary* Get();
};
