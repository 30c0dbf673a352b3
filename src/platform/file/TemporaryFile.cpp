#include "platform/file/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace {

constexpr const char* kTemporaryMark = ".tmp";
constexpr size_t kTemporaryDigits = 6;

}  // namespace

CallResult CreateTemporaryFile(int folder, const std::string& name, std::string& temporaryName) {
  static std::minstd_rand generator{static_cast<unsigned>(::getpid())};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%s%0*u", kTemporaryMark,
                  static_cast<int>(kTemporaryDigits), static_cast<unsigned>(generator() % 1000000));
    temporaryName = name + suffix;
    const CallResult opened = OpenAtCall(
        folder, temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (opened.Error != EEXIST) return opened;
  }
  return {-1, EEXIST};
}

bool IsTemporaryFileOf(std::string_view entry, const std::string& target) {
  const size_t stem = target.size() + std::char_traits<char>::length(kTemporaryMark);
  if (entry.size() != stem + kTemporaryDigits || !entry.starts_with(target) ||
      entry.substr(target.size(), stem - target.size()) != kTemporaryMark) {
    return false;
  }
  for (char c : entry.substr(stem)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}
