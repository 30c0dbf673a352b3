#pragma once

#include <map>
#include <string>
#include <vector>

// The program's resource script (res/*.rc, compiled into the binary): a string table, menus and
// dialog templates in the familiar resource-script syntax. Parsed once on first use.
class ResourceScript {
 public:
  struct Token {
    enum class Kind { Word, Number, String, Symbol, End } kind;
    std::string text;
    long number = 0;
  };

  // The script compiled into the binary (an empty one if there is none).
  static const ResourceScript& Program();
  static ResourceScript Parse(const std::string& text);

  const std::string* FindString(unsigned id) const;
  // The raw tokens of a named block (MENU or DIALOG) for the parsers of those resources.
  const std::vector<Token>* FindBlock(const std::string& name) const;

 private:
  std::map<unsigned, std::string> strings_;
  std::map<std::string, std::vector<Token>> blocks_;
};
