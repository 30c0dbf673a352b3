#pragma once

#include <string>

// One notification as the program asks for it.
struct DesktopNotification {
  std::string Summary;
  std::string Body;
  // Something went wrong that the user should see even when away: the desktop keeps it shown.
  bool Urgent = false;
  // A notification replaces the one of the same kind shown before it, so that notices of one
  // matter never pile up. Empty: a notification of its own.
  std::string Kind;
};
