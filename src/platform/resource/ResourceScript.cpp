#include "platform/resource/ResourceScript.h"

#include <strings.h>
#include <QDir>
#include <QFile>
#include <cctype>

namespace {

using Token = ResourceScript::Token;

std::vector<Token> Tokenize(const std::string& text) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '#') {  // preprocessor lines are not used
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '"') {
      std::string value;
      ++i;
      while (i < text.size()) {
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          value += '"';
          i += 2;
        } else if (text[i] == '"') {
          ++i;
          break;
        } else if (text[i] == '\\' && i + 1 < text.size()) {
          char e = text[i + 1];
          value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
          i += 2;
        } else {
          value += text[i++];
        }
      }
      tokens.push_back({Token::Kind::String, value});
    } else if (std::isdigit(c) || (c == '-' && i + 1 < text.size() &&
                                   std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      size_t start = i;
      ++i;
      while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
      std::string word = text.substr(start, i - start);
      tokens.push_back({Token::Kind::Number, word, std::strtol(word.c_str(), nullptr, 0)});
    } else if (std::isalpha(c) || c == '_') {
      size_t start = i;
      while (i < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) {
        ++i;
      }
      tokens.push_back({Token::Kind::Word, text.substr(start, i - start)});
    } else {
      tokens.push_back({Token::Kind::Symbol, std::string(1, static_cast<char>(c))});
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
      script.blocks_[name] = std::vector<Token>(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                                tokens.begin() + static_cast<std::ptrdiff_t>(end));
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
    for (const QString& name : QDir(":/res").entryList(QDir::Files, QDir::Name)) {
      if (!name.endsWith(".rc")) continue;
      QFile file(":/res/" + name);
      if (file.open(QIODevice::ReadOnly)) text += file.readAll().toStdString() + "\n";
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
