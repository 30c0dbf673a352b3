#pragma once

#include <string>
#include <vector>

#include "platform/help/HelpRequest.h"

// Plays the user on the help window, for tests, and tells what it shows.
class HelpDriver {
 public:
  static bool IsOpen();
  // Whether the user can click and type in the help window (no modal dialog blocks it).
  static bool AcceptsInput();
  // The id of the topic shown ("contents", "131", ...); empty when the window is closed or
  // shows a notice of its own (a missing file or topic).
  static std::string Topic();
  static std::string Caption();
  // The shown page as plain text.
  static std::string Text();
  // The full path of the help file in use; empty when none was found.
  static std::string FilePath();
  // The targets of the links on the shown page, in order.
  static std::vector<std::string> Links();

  // A click on the link with this target on the shown page; false when there is none.
  static bool FollowLink(const std::string& target);
  static bool PressContents();
  static bool PressBack();
  // Closes the window as its close button does.
  static bool PressClose();

  // Every WinHelp call made so far under this platform context.
  static const std::vector<HelpRequest>& Requests();
};
