#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The program's resource script (res/*.rc, compiled into the binary): a string table, menus and
// dialog templates in the familiar resource-script syntax. Parsed once on first use; a menu's or
// dialog's tokens are made when it is first asked for. Used by the GUI thread only.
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
  // A block's place in the script, and its tokens once asked for.
  struct Block {
    size_t begin = 0;
    size_t end = 0;
    mutable std::optional<std::vector<Token>> tokens;
  };

  std::string text_;
  std::map<unsigned, std::string> strings_;
  std::map<std::string, Block> blocks_;
};
