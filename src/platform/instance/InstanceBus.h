#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// The session bus as the single-instance code needs it: who owns a name, a call of Show on it,
// and a name offered with an object of this copy. The program's is the session bus
// (SessionInstanceBus); tests hand in their own through the platform context.
class InstanceBus {
 public:
  virtual ~InstanceBus() = default;

  // The process that owns the name, or 0 when nobody does (or the bus cannot say).
  virtual pid_t Owner(const std::string& name) = 0;
  // Calls Show on the name's object; true when it answered with success within timeoutMs.
  virtual bool CallShow(const std::string& name, int timeoutMs) = 0;
  // Takes the name with an object whose Show calls show; false when that cannot be done.
  virtual bool Offer(const std::string& name, std::function<void()> show) = 0;
};

// The bus name of the copy that works in folder: the same for the same folder, another for any
// other, and a valid bus name whatever characters the path holds.
std::string InstanceBusName(const std::string& folder);
