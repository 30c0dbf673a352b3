/*
 * Finds the user's configuration and data folders from the environment, the running program's file
 * from the kernel's link, and a command's file by searching PATH, giving an empty string where the
 * program file or command is not found.
 */
#include "platform/folders/FolderApi.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string UserFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  // Only an absolute value counts; otherwise HOME is used, and an unset or empty HOME gives ".",
  // so the config folder becomes "./.config".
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

std::string RunningProgramFile() {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : file.string();
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return "";
  const std::string folders = path;
  size_t start = 0;
  // Using <= lets a trailing colon yield a last empty entry: "/bin:" searches /bin and then the
  // current folder.
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    // An empty entry is the current folder.
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code error;
    const auto status = std::filesystem::status(candidate, error);
    const auto executable = std::filesystem::perms::owner_exec |
                            std::filesystem::perms::group_exec |
                            std::filesystem::perms::others_exec;
    // status follows links, and any of the three execute bits suffices, whoever the running user
    // is.
    if (!error && std::filesystem::is_regular_file(status) &&
        (status.permissions() & executable) != std::filesystem::perms::none) {
      return candidate.string();
    }
    start = end + 1;
  }
  return "";
}
