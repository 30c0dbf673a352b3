#pragma once

#include <string>

// One notification as the program asks for it.
struct DesktopNotification {
  std::string Summary;
  std::string Body;
  // Something went wrong that the user should see even when away: the desktop keeps it shown.
  bool Urgent = false;
};
