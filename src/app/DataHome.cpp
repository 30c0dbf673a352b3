#include "app/DataHome.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Api.h"
#include "platform/folders/FolderApi.h"

std::string DataHomeFolder() {
  return UserDataFolder() + "/zellwart";
}

bool EnterDataHome() {
  const std::string folder = DataHomeFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) std::filesystem::current_path(folder, error);
  if (!error) return true;
  const std::string text = "Der Ordner für die Logdateien kann nicht angelegt werden:\n" + folder +
                           "\n\nZellwart wird beendet.";
  MessageBox(0, text.c_str(), "Zellwart", MB_OK | MB_ICONEXCLAMATION);
  return false;
}
