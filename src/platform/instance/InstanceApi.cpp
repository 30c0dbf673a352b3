#include "platform/instance/InstanceApi.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/instance/InstanceBus.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"

namespace {

// The bus of the platform context; none where the context has no session bus to offer.
using HeldBus = ServiceSlot<std::unique_ptr<InstanceBus>>;

InstanceBus* Bus() {
  std::unique_ptr<InstanceBus>* bus = HeldBus::Find();
  return bus ? bus->get() : nullptr;
}

}  // namespace

std::string InstanceBusName(const std::string& folder) {
  // A hash of the path, since a path holds characters no bus name may.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : folder) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "de.zellwart.Instance.F%016llx",
                static_cast<unsigned long long>(hash));
  return name;
}

bool ShowRunningCopy(const std::string& folder, pid_t holder) {
  InstanceBus* bus = Bus();
  if (!bus) return false;
  const std::string name = InstanceBusName(folder);
  // Anyone may take a name on the bus first: only the holder of the folder's lock is this
  // folder's copy, and the start must not end with nothing shown.
  const pid_t owner = bus->Owner(name);
  if (owner <= 0 || owner != holder) return false;
  return bus->CallShow(name, kInstanceAnswerMs);
}

void OfferThisCopy(const std::string& folder, HWND window) {
  InstanceBus* bus = Bus();
  if (!bus) return;
  bus->Offer(InstanceBusName(folder),
             [window] { Kernel::Current().Post(window, WM_SHOWREQUEST, 0, 0); });
}
