#include "power/StartAtLogin.h"

#include <filesystem>
#include <system_error>

#include "platform/file/AtomicFile.h"
#include "platform/folders/FolderApi.h"

namespace {

constexpr const char* kName = "zellwart";

// An argument of a desktop entry's Exec key: quoted where it holds a character the key
// reserves, and escaped once more as the entry's strings are.
std::string ExecArgument(const std::string& word) {
  const bool plain = word.find_first_not_of(
                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "0123456789/._+-,:@") == std::string::npos;
  if (plain) return word;
  // Within the quotes ", `, $ and \ take a backslash, and the entry's string escapes double
  // every backslash; a % would start a field code.
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"' || c == '`' || c == '$') {
      quoted += "\\\\";
      quoted += c;
    } else if (c == '\\') {
      quoted += "\\\\\\\\";
    } else if (c == '%') {
      quoted += "%%";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::string AutostartEntryPath() {
  return UserConfigFolder() + "/autostart/zellwart.desktop";
}

std::string AutostartProgram(const std::string& running, const std::string& onPath) {
  if (running.empty()) return kName;
  std::error_code error;
  if (!onPath.empty() && std::filesystem::equivalent(running, onPath, error)) return kName;
  return ExecArgument(running);
}

std::string AutostartEntryText(const std::string& program) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Zellwart\n"
         "Comment=Startet den Zellwart beim Anmelden im Hintergrund\n"
         "Exec=" +
         program +
         " --data-home --hidden\n"
         "Icon=zellwart\n"
         "Terminal=false\n";
}

bool StartsAtLogin() {
  std::error_code error;
  return std::filesystem::exists(AutostartEntryPath(), error);
}

bool SetStartAtLogin(bool on) {
  const std::filesystem::path entry = AutostartEntryPath();
  std::error_code error;
  if (!on) {
    std::filesystem::remove(entry, error);
    return !error;
  }
  std::filesystem::create_directories(entry.parent_path(), error);
  const std::string program = AutostartProgram(RunningProgramFile(), FindOnPath(kName));
  return !error && WriteFileAtomically(entry.string(), AutostartEntryText(program));
}
