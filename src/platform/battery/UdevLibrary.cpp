/*
 * Opens libudev at run time, once per process, and fills a UdevLibrary with the calls it needs.
 * Get's function-local static runs Load on the first call only; later calls return the same
 * pointer, or null if loading failed.
 */
#include "platform/battery/UdevLibrary.h"

#include <dlfcn.h>

#include "platform/kernel/LibraryCall.h"

namespace {

bool Load(UdevLibrary& udev) {
  // Stays loaded for the program's life: a monitor may outlive any one source.
  void* library = dlopen("libudev.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  // The chain stops at the first lookup that fails; Get then returns null rather than the partly
  // filled struct.
  return FindLibraryCall(library, "udev_new", udev.New) &&
         FindLibraryCall(library, "udev_unref", udev.Unref) &&
         FindLibraryCall(library, "udev_monitor_new_from_netlink", udev.MonitorNew) &&
         FindLibraryCall(library, "udev_monitor_filter_add_match_subsystem_devtype",
                         udev.MonitorMatch) &&
         FindLibraryCall(library, "udev_monitor_enable_receiving", udev.MonitorEnable) &&
         FindLibraryCall(library, "udev_monitor_get_fd", udev.MonitorFd) &&
         FindLibraryCall(library, "udev_monitor_receive_device", udev.MonitorReceive) &&
         FindLibraryCall(library, "udev_monitor_unref", udev.MonitorUnref) &&
         FindLibraryCall(library, "udev_device_unref", udev.DeviceUnref);
}

}  // namespace

const UdevLibrary* UdevLibrary::Get() {
  static const UdevLibrary* const loaded = [] {
    static UdevLibrary udev;
    return Load(udev) ? &udev : nullptr;
  }();
  return loaded;
}
