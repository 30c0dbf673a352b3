#include "power/StartAtLogin.h"

#include <filesystem>
#include <system_error>

#include "platform/file/AtomicFile.h"
#include "platform/folders/FolderApi.h"

std::string AutostartEntryPath() {
  return UserConfigFolder() + "/autostart/zellwart.desktop";
}

std::string AutostartEntryText() {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Zellwart\n"
         "Comment=Startet den Zellwart beim Anmelden im Hintergrund\n"
         "Exec=zellwart --data-home --hidden\n"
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
  return !error && WriteFileAtomically(entry.string(), AutostartEntryText());
}
