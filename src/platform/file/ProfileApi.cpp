/*
 * Implements the profile calls over ProfileFile. Each read loads the resolved file whole, parses
 * it and looks up one value. Each write reads the file, edits its lines in memory, makes the
 * missing parent folders and replaces the file through WriteFileAtomically.
 */
#include "platform/file/ProfileApi.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <optional>
#include <string>

#include "platform/file/AtomicFile.h"
#include "platform/file/ProfileFile.h"

namespace {

// Reads an optional sign and the leading digits, stopping at the first non-digit: "12px" gives 12,
// "abc" gives 0, "-99999999999" gives INT_MIN.
int ParseLeadingInt(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Capped at INT_MAX + 1 so that the long long cannot overflow on long digit runs, and
    // "-2147483648" still negates to INT_MIN exactly.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return static_cast<int>(value);
}

void MakeFolders(const std::string& path) {
  // Makes each ancestor of path, shortest first, with mode 0700; failures such as a folder that
  // already exists are ignored and left for the write to report. "/a/b/c.ini" tries "/a" and then
  // "/a/b".
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

}  // namespace

namespace {

std::optional<std::string> ReadProfileValue(const char* section, const char* key,
                                            const char* fileName) {
  std::string bytes;
  // A missing file, section or key and a null argument all give nothing, which the callers turn
  // into their default.
  if (!section || !key || !fileName || !ReadWholeFile(ProfileFile::ResolvePath(fileName), bytes)) {
    return std::nullopt;
  }
  ProfileFile file;
  file.Parse(bytes);
  return file.Get(section, key);
}

}  // namespace

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName) {
  const std::optional<std::string> value = ReadProfileValue(section, key, fileName);
  return value ? ParseLeadingInt(*value) : defaultValue;
}

std::string GetPrivateProfileString(const char* section, const char* key,
                                    const std::string& defaultValue, const char* fileName) {
  return ReadProfileValue(section, key, fileName).value_or(defaultValue);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
  if (!section || !fileName) return FALSE;
  std::string path = ProfileFile::ResolvePath(fileName);
  std::string bytes;
  // The result is ignored, so the first write of a missing file starts from no lines.
  ReadWholeFile(path, bytes);
  ProfileFile file;
  file.Parse(bytes);
  if (!key) {
    file.RemoveSection(section);
  } else if (!value) {
    file.RemoveKey(section, key);
  } else {
    file.Set(section, key, value);
  }
  MakeFolders(path);
  return WriteFileAtomically(path, file.Text()) ? TRUE : FALSE;
}

void RemoveUnfinishedProfileWrites(const char* fileName) {
  if (fileName) RemoveUnfinishedWrites(ProfileFile::ResolvePath(fileName));
}

std::string ProfileFilePath(const char* fileName) {
  return fileName ? ProfileFile::ResolvePath(fileName) : "";
}
