/*
 * Keeps an INI file as its lines with the line ends stripped, so an edit touches only the lines it
 * changes and Text writes the rest back as read. Lookups go through FindSection, whose span runs
 * from a header to the next header, and FindKey, which scans that span. Both match
 * case-insensitively and take the first match, so a repeated section or key is reached only at its
 * first occurrence.
 */
#include "platform/file/ProfileFile.h"

#include <strings.h>
#include <cstdlib>

#include "platform/folders/FolderApi.h"

namespace {

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  // Lengths are compared first, so "Key" matches "KEY" but not "Keys".
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string> SectionName(const std::string& line) {
  std::string t = Trim(line);
  // "[ Main ] x" gives "Main", "[]" gives an empty name, and a line without ']' is not a header.
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing.
std::optional<std::string> KeyName(const std::string& line) {
  std::string t = Trim(line);
  // Only ';' marks a comment; a line without '=' is neither key nor header and stays as it is.
  if (t.empty() || t.front() == ';') return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(t.substr(0, eq));
}

}  // namespace

std::string ProfileFile::ResolvePath(const std::string& fileName) {
  // A name containing any slash is used as given, relative or not.
  if (fileName.find('/') != std::string::npos) return fileName;
  return UserConfigFolder() + "/" + fileName;
}

void ProfileFile::Parse(const std::string& text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Drops a CR so that CRLF files parse alike; Text writes LF only, so a saved file loses its
    // CRs.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    // "a\nb\n" gives two lines, not a third empty one; Text ends every line with a newline, so a
    // file without a final newline gains one.
    start = end + 1;
  }
}

std::string ProfileFile::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

std::optional<ProfileFile::Range> ProfileFile::FindSection(const std::string& section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::optional<std::string> name = SectionName(lines_[i]);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> ProfileFile::FindKey(const Range& range, const std::string& key) const {
  for (size_t i = range.header + 1; i < range.end; ++i) {
    std::optional<std::string> name = KeyName(lines_[i]);
    if (name && SameName(*name, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> ProfileFile::Get(const std::string& section,
                                            const std::string& key) const {
  std::optional<Range> range = FindSection(section);
  if (!range) return std::nullopt;
  std::optional<size_t> line = FindKey(*range, key);
  if (!line) return std::nullopt;
  const std::string& text = lines_[*line];
  // Everything after the first '=', trimmed: "k = a=b " gives "a=b".
  return Trim(text.substr(text.find('=') + 1));
}

void ProfileFile::Set(const std::string& section, const std::string& key,
                      const std::string& value) {
  std::string entry = key + "=" + value;
  std::optional<Range> range = FindSection(section);
  if (!range) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
    lines_.push_back("[" + section + "]");
    lines_.push_back(entry);
    return;
  }
  if (std::optional<size_t> line = FindKey(*range, key)) {
    lines_[*line] = entry;
    return;
  }
  // After the section's last non-blank line.
  size_t at = range->end;
  while (at > range->header + 1 && Trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void ProfileFile::RemoveKey(const std::string& section, const std::string& key) {
  std::optional<Range> range = FindSection(section);
  if (!range) return;
  if (std::optional<size_t> line = FindKey(*range, key)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  }
}

void ProfileFile::RemoveSection(const std::string& section) {
  std::optional<Range> range = FindSection(section);
  if (!range) return;
  // Erases the header through the line before the next header, its trailing blank lines included.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}
