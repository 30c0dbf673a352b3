#pragma once

#include "platform/instance/InstanceBus.h"

// The single-instance names on the user's session bus (Qt D-Bus). Without a session bus nobody
// owns a name and nothing can be offered.
class SessionInstanceBus : public InstanceBus {
 public:
  pid_t Owner(const std::string& name) override;
  bool CallShow(const std::string& name, int timeoutMs) override;
  bool Offer(const std::string& name, std::function<void()> show) override;
};
