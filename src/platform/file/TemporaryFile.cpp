/*
 * Makes and recognises the temporary names beside a file: each candidate is the name, a mark and
 * six random digits. CreateTemporaryFile and LinkTemporaryFile each try new candidates a fixed
 * number of times until the folder has no entry of that name. One creates an empty file
 * exclusively; the other hard-links an existing file. IsTemporaryFileOf checks a folder entry
 * against exactly that shape.
 */
#include "platform/file/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/file/FileFaults.h"

namespace {

constexpr const char* kTemporaryMark = ".tmp";
constexpr size_t kTemporaryDigits = 6;
constexpr int kNameAttempts = 100;

// A new candidate for a temporary name of name.
std::string TemporaryName(const std::string& name) {
  // Seeded once from the process id and shared by every call, so successive candidates differ;
  // taking the value modulo 1000000 gives at most six digits, zero-padded: 42 gives
  // "name.tmp000042".
  static std::minstd_rand generator{static_cast<unsigned>(::getpid())};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "%s%0*u", kTemporaryMark, static_cast<int>(kTemporaryDigits),
                static_cast<unsigned>(generator() % 1000000));
  return name + suffix;
}

}  // namespace

CallResult CreateTemporaryFile(int folder, const std::string& name, std::string& temporaryName) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryName = TemporaryName(name);
    FileStep();
    const CallResult opened = OpenAtCall(
        folder, temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Only a name clash tries another name; success or any other error is returned at once, and
    // after the last attempt the clash itself is returned.
    if (opened.Error != EEXIST) return opened;
  }
  return {-1, EEXIST};
}

int LinkTemporaryFile(int fromFolder, const std::string& fromName, int folder,
                      const std::string& name, std::string& temporaryName) {
  if (HardLinksRefused()) return EPERM;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryName = TemporaryName(name);
    FileStep();
    if (::linkat(fromFolder, fromName.c_str(), folder, temporaryName.c_str(), 0) == 0) return 0;
    // errno is read right after the failed linkat, before any other call can change it.
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

bool IsTemporaryFileOf(std::string_view entry, const std::string& target) {
  const size_t stem = target.size() + std::char_traits<char>::length(kTemporaryMark);
  // For target "a.csv" the entry must be exactly 15 characters, "a.csv.tmp" followed by six
  // digits.
  if (entry.size() != stem + kTemporaryDigits || !entry.starts_with(target) ||
      entry.substr(target.size(), stem - target.size()) != kTemporaryMark) {
    return false;
  }
  for (char c : entry.substr(stem)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}
