#include "platform/resource/ResourceScript.h"

#include <strings.h>

#include <QResource>
#include <QStringList>
#include <cstdlib>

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

// A token as it stands in the script, not yet copied out: a string's text is what lies between
// its quotes, escapes still in it.
struct Piece {
  Token::Kind kind;
  std::string_view text;
};

// The pieces of a script. A string runs to its closing quote ("" and a backslash escape the
// character after them), or to the end of the script.
std::vector<Piece> Scan(std::string_view text) {
  std::vector<Piece> pieces;
  // Room for a piece every four characters, more than a script has.
  pieces.reserve(text.size() / 4);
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
      const size_t start = ++i;
      size_t end = text.size();
      while (i < text.size()) {
        i = text.find_first_of("\"\\", i);
        if (i == std::string_view::npos) {
          i = text.size();
        } else if (text[i] == '"' && (i + 1 >= text.size() || text[i + 1] != '"')) {
          end = i++;
          break;
        } else {
          i = std::min(i + 2, text.size());
        }
      }
      pieces.push_back({Token::Kind::String, text.substr(start, end - start)});
    } else if (IsDigit(c) || (c == '-' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
      const size_t start = i++;
      while (i < text.size() && IsAlnum(text[i])) ++i;
      pieces.push_back({Token::Kind::Number, text.substr(start, i - start)});
    } else if (IsAlpha(c) || c == '_') {
      const size_t start = i;
      while (i < text.size() && (IsAlnum(text[i]) || text[i] == '_')) ++i;
      pieces.push_back({Token::Kind::Word, text.substr(start, i - start)});
    } else {
      pieces.push_back({Token::Kind::Symbol, text.substr(i++, 1)});
    }
  }
  return pieces;
}

// A string's text with its escapes resolved.
std::string Unescape(std::string_view raw) {
  std::string value;
  value.reserve(raw.size());
  size_t i = 0;
  while (i < raw.size()) {
    // The plain run up to the next quote or escape, in one piece.
    size_t stop = raw.find_first_of("\"\\", i);
    if (stop == std::string_view::npos) stop = raw.size();
    value.append(raw.substr(i, stop - i));
    i = stop;
    if (i >= raw.size()) break;
    if (raw[i] == '"') {  // the first of a doubled quote
      value += '"';
      i += 2;
    } else if (i + 1 < raw.size()) {
      char e = raw[i + 1];
      value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      i += 2;
    } else {
      value += raw[i++];
    }
  }
  return value;
}

long NumberOf(std::string_view text) {
  return std::strtol(std::string(text).c_str(), nullptr, 0);
}

Token ToToken(const Piece& piece) {
  switch (piece.kind) {
    case Token::Kind::String:
      return {piece.kind, Unescape(piece.text)};
    case Token::Kind::Number:
      return {piece.kind, std::string(piece.text), NumberOf(piece.text)};
    default:
      return {piece.kind, std::string(piece.text)};
  }
}

bool IsWord(const Piece& p, std::string_view word) {
  return p.kind == Token::Kind::Word && p.text.size() == word.size() &&
         strncasecmp(p.text.data(), word.data(), word.size()) == 0;
}

bool IsSymbol(const Piece& p, char symbol) {
  return p.kind == Token::Kind::Symbol && p.text[0] == symbol;
}

// Index one past the END that closes the BEGIN at or after start.
size_t SkipBlock(const std::vector<Piece>& pieces, size_t start) {
  int depth = 0;
  for (size_t i = start; i < pieces.size(); ++i) {
    if (IsWord(pieces[i], "BEGIN") || IsSymbol(pieces[i], '{')) {
      ++depth;
    } else if (IsWord(pieces[i], "END") || IsSymbol(pieces[i], '}')) {
      if (--depth == 0) return i + 1;
    }
  }
  return pieces.size();
}

}  // namespace

ResourceScript ResourceScript::Parse(const std::string& text) {
  ResourceScript script;
  script.text_ = text;
  const std::string_view all = script.text_;
  const std::vector<Piece> pieces = Scan(all);
  size_t i = 0;
  while (i < pieces.size()) {
    if (IsWord(pieces[i], "STRINGTABLE")) {
      size_t end = SkipBlock(pieces, i);
      for (size_t j = i + 1; j + 1 < end; ++j) {
        if (pieces[j].kind == Token::Kind::Number) {
          size_t k = j + 1;
          if (k < end && IsSymbol(pieces[k], ',')) ++k;
          if (k < end && pieces[k].kind == Token::Kind::String) {
            script.strings_[static_cast<unsigned>(NumberOf(pieces[j].text))] =
                Unescape(pieces[k].text);
            j = k;
          }
        }
      }
      i = end;
    } else if (i + 1 < pieces.size() &&
               (IsWord(pieces[i + 1], "MENU") || IsWord(pieces[i + 1], "DIALOG"))) {
      size_t end = SkipBlock(pieces, i);
      // The block's place in the script: its tokens are made when it is first asked for.
      const std::string_view last = pieces[end - 1].text;
      const size_t from = static_cast<size_t>(pieces[i].text.data() - all.data());
      size_t to = static_cast<size_t>(last.data() - all.data()) + last.size();
      // A string's closing quote belongs to it.
      if (pieces[end - 1].kind == Token::Kind::String && to < all.size()) ++to;
      script.blocks_[std::string(pieces[i].text)] = Block{from, to, std::nullopt};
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
  if (it == blocks_.end()) return nullptr;
  const Block& block = it->second;
  if (!block.tokens) {
    const std::vector<Piece> pieces =
        Scan(std::string_view(text_).substr(block.begin, block.end - block.begin));
    block.tokens.emplace();
    block.tokens->reserve(pieces.size());
    for (const Piece& piece : pieces) block.tokens->push_back(ToToken(piece));
  }
  return &*block.tokens;
}
