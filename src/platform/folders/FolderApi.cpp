#include "platform/folders/FolderApi.h"

#include <cstdlib>

namespace {

std::string UserFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/" + underHome;
}

}  // namespace

std::string UserConfigFolder() {
  return UserFolder("XDG_CONFIG_HOME", ".config");
}

std::string UserDataFolder() {
  return UserFolder("XDG_DATA_HOME", ".local/share");
}
