#include "platform/resource/ResourceScript.h"

#include <strings.h>

#include <QResource>
#include <QStringList>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

using Token = ResourceScript::Token;

// Lists a folder of the compiled-in resources by name alone, without the file information that
// QDir gathers for each entry.
class ResourceFolder : public QResource {
 public:
  using QResource::children;
  using QResource::QResource;
};

// The script's own characters are ASCII outside its strings and comments; these tests need
// neither the locale nor a call.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAlnum(char c) {
  return IsAlpha(c) || IsDigit(c);
}

// The text of a string whose opening quote is at i; i ends past the closing quote.
std::string ReadString(std::string_view text, size_t& i) {
  std::string value;
  ++i;
  while (i < text.size()) {
    // The plain run up to the next quote or escape, in one piece.
    size_t stop = text.find_first_of("\"\\", i);
    if (stop == std::string_view::npos) stop = text.size();
    value.append(text.substr(i, stop - i));
    i = stop;
    if (i >= text.size()) break;
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      value += '"';
      i += 2;
    } else if (text[i] == '"') {
      ++i;
      break;
    } else if (i + 1 < text.size()) {
      char e = text[i + 1];
      value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      i += 2;
    } else {
      value += text[i++];
    }
  }
  return value;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  // Room for a token every four characters, more than a script has.
  tokens.reserve(text.size() / 4);
  size_t i = 0;
  const auto skipLine = [&] {
    size_t end = text.find('\n', i);
    i = end == std::string_view::npos ? text.size() : end;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (IsSpace(c)) {
      ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      skipLine();
    } else if (c == '#') {  // preprocessor lines are not used
      skipLine();
    } else if (c == '"') {
      tokens.push_back({Token::Kind::String, ReadString(text, i)});
    } else if (IsDigit(c) || (c == '-' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
      size_t start = i;
      ++i;
      while (i < text.size() && IsAlnum(text[i])) ++i;
      std::string word(text.substr(start, i - start));
      const long number = std::strtol(word.c_str(), nullptr, 0);
      tokens.push_back({Token::Kind::Number, std::move(word), number});
    } else if (IsAlpha(c) || c == '_') {
      size_t start = i;
      while (i < text.size() && (IsAlnum(text[i]) || text[i] == '_')) ++i;
      tokens.push_back({Token::Kind::Word, std::string(text.substr(start, i - start))});
    } else {
      tokens.push_back({Token::Kind::Symbol, std::string(1, c)});
      ++i;
    }
  }
  return tokens;
}

bool IsWord(const Token& t, const char* word) {
  return t.kind == Token::Kind::Word && strcasecmp(t.text.c_str(), word) == 0;
}

// Index one past the END that closes the BEGIN at or after start.
size_t SkipBlock(const std::vector<Token>& tokens, size_t start) {
  int depth = 0;
  for (size_t i = start; i < tokens.size(); ++i) {
    if (IsWord(tokens[i], "BEGIN") ||
        (tokens[i].kind == Token::Kind::Symbol && tokens[i].text == "{")) {
      ++depth;
    } else if (IsWord(tokens[i], "END") ||
               (tokens[i].kind == Token::Kind::Symbol && tokens[i].text == "}")) {
      if (--depth == 0) return i + 1;
    }
  }
  return tokens.size();
}

}  // namespace

ResourceScript ResourceScript::Parse(const std::string& text) {
  ResourceScript script;
  std::vector<Token> tokens = Tokenize(text);
  size_t i = 0;
  while (i < tokens.size()) {
    if (IsWord(tokens[i], "STRINGTABLE")) {
      size_t end = SkipBlock(tokens, i);
      for (size_t j = i + 1; j + 1 < end; ++j) {
        if (tokens[j].kind == Token::Kind::Number) {
          size_t k = j + 1;
          if (k < end && tokens[k].kind == Token::Kind::Symbol && tokens[k].text == ",") ++k;
          if (k < end && tokens[k].kind == Token::Kind::String) {
            script.strings_[static_cast<unsigned>(tokens[j].number)] = tokens[k].text;
            j = k;
          }
        }
      }
      i = end;
    } else if (i + 1 < tokens.size() &&
               (IsWord(tokens[i + 1], "MENU") || IsWord(tokens[i + 1], "DIALOG"))) {
      size_t end = SkipBlock(tokens, i);
      std::string name = tokens[i].text;
      // The tokens are not looked at again: the block takes them over.
      script.blocks_[name] = std::vector<Token>(
          std::make_move_iterator(tokens.begin() + static_cast<std::ptrdiff_t>(i)),
          std::make_move_iterator(tokens.begin() + static_cast<std::ptrdiff_t>(end)));
      i = end;
    } else {
      ++i;
    }
  }
  return script;
}

const ResourceScript& ResourceScript::Program() {
  static const ResourceScript script = [] {
    std::string text;
    // The names are compared here rather than by a name filter, whose wildcard would bring in
    // the regular-expression library at every start.
    QStringList names = ResourceFolder(":/res").children();
    names.sort();
    for (const QString& name : names) {
      if (!name.endsWith(".rc")) continue;
      const QByteArray data = QResource(":/res/" + name).uncompressedData();
      text.append(data.constData(), static_cast<size_t>(data.size()));
      text += '\n';
    }
    return Parse(text);
  }();
  return script;
}

const std::string* ResourceScript::FindString(unsigned id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? nullptr : &it->second;
}

const std::vector<ResourceScript::Token>* ResourceScript::FindBlock(const std::string& name) const {
  auto it = blocks_.find(name);
  return it == blocks_.end() ? nullptr : &it->second;
}
