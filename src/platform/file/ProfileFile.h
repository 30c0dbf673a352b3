#pragma once

#include <optional>
#include <string>
#include <vector>

// An INI file as lines, so that a change keeps everything else as it was.
class ProfileFile {
 public:
  static std::string ResolvePath(const std::string& fileName);

  void Parse(const std::string& text);
  std::string Text() const;

  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  void Set(const std::string& section, const std::string& key, const std::string& value);
  void RemoveKey(const std::string& section, const std::string& key);
  void RemoveSection(const std::string& section);

 private:
  struct Range {
    size_t header;  // index of the [section] line
    size_t end;     // one past its last line
  };
  std::optional<Range> FindSection(const std::string& section) const;
  std::optional<size_t> FindKey(const Range& range, const std::string& key) const;

  std::vector<std::string> lines_;
};
