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
  // The logs are the user's alone; a folder that is not the user's to change stays as it is and
  // is refused when the program claims it.
  if (!error) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
    std::filesystem::current_path(folder, error);
  }
  if (!error) return true;
  const std::string text = "Der Ordner für die Logdateien kann nicht angelegt werden:\n" + folder +
                           "\n\nZellwart wird beendet.";
  MessageBox(0, text.c_str(), "Zellwart", MB_OK | MB_ICONEXCLAMATION);
  return false;
}
