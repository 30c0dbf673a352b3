/*
 * Forwards each test query and button press to the help window of the current platform context.
 * The window is looked up anew on every call through Help(), so the driver keeps no state of its
 * own. Topic and Links check IsOpen first and answer empty for a closed window; the other calls
 * pass the help window's answer through as it is.
 */
#include "platform/testing/HelpDriver.h"

#include "platform/context/PlatformCore.h"
#include "platform/help/HelpWindow.h"

namespace {

// Goes through the current context each time, so a test that makes a new context gets its help
// window.
HelpWindow& Help() {
  return Platform::Current().Core().Help();
}

}  // namespace

bool HelpDriver::IsOpen() {
  return Help().IsOpen();
}

bool HelpDriver::AcceptsInput() {
  return Help().AcceptsInput();
}

std::string HelpDriver::Topic() {
  return Help().IsOpen() ? Help().TopicId() : std::string();
}

std::string HelpDriver::Caption() {
  return Help().Caption();
}

std::string HelpDriver::Text() {
  return Help().PlainText();
}

std::string HelpDriver::FilePath() {
  return Help().FilePath();
}

std::vector<std::string> HelpDriver::Links() {
  return Help().IsOpen() ? Help().Links() : std::vector<std::string>();
}

bool HelpDriver::FollowLink(const std::string& target) {
  return Help().ClickLink(target);
}

bool HelpDriver::PressContents() {
  return Help().Press(HelpWindow::Button::Contents);
}

bool HelpDriver::PressBack() {
  return Help().Press(HelpWindow::Button::Back);
}

bool HelpDriver::PressClose() {
  return Help().Press(HelpWindow::Button::Close);
}

// A reference into the help window's own list, so calls made after this one show up in it too.
const std::vector<HelpRequest>& HelpDriver::Requests() {
  return Help().requests;
}
