#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/notify/DesktopNotification.h"

// The notifications of the platform context: every one asked for, oldest first (tests read
// them back), and the desktop's number of the latest one of each kind, which the next one of
// that kind replaces.
struct NotifyState {
  std::vector<DesktopNotification> log;
  std::map<std::string, std::uint32_t> shownIds;
};
