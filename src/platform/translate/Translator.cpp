/*
 * Translates German texts into English in tiers that TranslateAt tries in order. First comes an
 * exact entry in the Qt translation, under the text itself or its hashed key. Next comes a
 * numbered shape whose slot parts are translated recursively, then a split at lines or " · ". A
 * text none of these catch only has its decimal commas turned into points. The constructor parses
 * the shape sources once into literals and slot numbers, keeps those with an English entry, and
 * orders them so that the shapes with the most fixed text are tried first.
 */
#include "platform/translate/Translator.h"

#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace {

// The German sources that hold numbers, listed at build time from the translation's source.
const char* const kShapes[] = {
#include "platform/translate/TranslationShapes.inc"
};

constexpr const char* kContext = "Zellwart";
// How deep shapes and splits nest; a part reached at depth 4 is only looked up exactly, then given
// decimal points.
constexpr int kDeepest = 4;

bool Digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "11,3" becomes "11.3"; a path keeps its commas.
std::string EnglishDecimals(std::string_view text) {
  std::string english(text);
  // A slash anywhere marks the whole text as a path, so none of its commas change.
  if (english.find('/') != std::string::npos) return english;
  // Only commas with a digit on both sides change: "11,3" does, while "a, b" and a leading or
  // trailing comma stay.
  for (size_t i = 1; i + 1 < english.size(); ++i) {
    if (english[i] == ',' && Digit(english[i - 1]) && Digit(english[i + 1])) english[i] = '.';
  }
  return english;
}

// Splits at each separator; nothing when the separator does not occur.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // Empty pieces are kept: "a\n" split at "\n" gives "a" and "".
  if (text.find(separator) == std::string_view::npos) return parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The key of a text that the program keeps out of its file (the about box's): its FNV-1a hash,
// so that the translation does not hold the German words either.
std::string HiddenKey(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  char key[24];
  // "#" and sixteen lowercase hex digits, which fit the 24-byte buffer with its terminator.
  std::snprintf(key, sizeof key, "#%016llx", static_cast<unsigned long long>(hash));
  return key;
}

}  // namespace

Translator::Translator(Language language) : language_(language) {
  // German needs no lookup: qt_ stays null and shapes_ stays empty.
  if (language_ == Language::German) return;
  qt_ = std::make_unique<QTranslator>();
  // When the translation does not load, shapes_ stays empty, so no shape can match.
  if (!qt_->load(QStringLiteral(":/i18n/zellwart_en.qm"))) return;
  for (const char* source : kShapes) {
    Shape shape;
    std::string_view rest = source;
    std::string literal;
    while (!rest.empty()) {
      // Only %1 to %9 are slots; a "%" followed by anything else stays literal. For example,
      // "Datei %1 fehlt" gives the literals "Datei " and " fehlt" and the numbers {1}. So literals
      // always has one more entry than numbers.
      if (rest.size() >= 2 && rest[0] == '%' && rest[1] >= '1' && rest[1] <= '9') {
        shape.literals.push_back(literal);
        shape.numbers.push_back(rest[1] - '0');
        literal.clear();
        rest.remove_prefix(2);
      } else {
        literal += rest[0];
        rest.remove_prefix(1);
      }
    }
    shape.literals.push_back(literal);
    shape.english = qt_->translate(kContext, source).toStdString();
    // Shapes without an English entry are dropped.
    if (!shape.english.empty()) shapes_.push_back(std::move(shape));
  }
  const auto fixed = [](const Shape& shape) {
    size_t length = 0;
    for (const std::string& literal : shape.literals) length += literal.size();
    return length;
  };
  // Most fixed characters first, and stable, so equal lengths keep the source order. A more
  // specific shape is tried before a looser one that would also fit.
  std::stable_sort(shapes_.begin(), shapes_.end(),
                   [&](const Shape& a, const Shape& b) { return fixed(a) > fixed(b); });
}

Translator::~Translator() = default;

std::string Translator::Translate(std::string_view german) const {
  if (language_ == Language::German) return std::string(german);
  return TranslateAt(german, 0);
}

// Once found is true, the short-circuit skips Fit for the remaining shapes.
bool Translator::Knows(std::string_view german) const {
  bool found = false;
  Exact(german, found);
  std::vector<std::string_view> parts;
  for (const Shape& shape : shapes_) found = found || Fit(shape, german, parts);
  return found;
}

std::string Translator::Exact(std::string_view german, bool& found) const {
  found = false;
  // Empty text is never found, whatever the translation holds.
  if (!qt_ || german.empty()) return {};
  for (const std::string& source : {std::string(german), HiddenKey(german)}) {
    const QString english = qt_->translate(kContext, source.c_str());
    // A null or empty translation counts as missing, so the next key, and then the other tiers,
    // get their turn.
    found = !english.isNull() && !english.isEmpty();
    if (found) return english.toStdString();
  }
  return {};
}

// Whether the text has the shape, with each slot's part in parts (in the order of the numbers
// in the German text). Each slot takes at least one character; later fixed words are tried at
// each place they occur.
bool Translator::Fit(const Shape& shape, std::string_view text,
                     std::vector<std::string_view>& parts) const {
  parts.clear();
  if (!text.starts_with(shape.literals[0])) return false;
  // A recursive lambda that receives itself. slot is the index of the slot to fill, and rest is
  // the text after the fixed words before that slot.
  const auto fitFrom = [&](auto& self, size_t slot, std::string_view rest) -> bool {
    // For a shape without slots, this makes the text fit only when it equals the single literal.
    if (slot == shape.numbers.size()) return rest.empty();
    const std::string& next = shape.literals[slot + 1];
    if (slot + 1 == shape.numbers.size()) {
      // The last slot takes everything before the final literal, which must end the text and leave
      // at least one character. For example, with rest "x.txt fehlt" and next " fehlt", the part
      // is "x.txt".
      if (rest.size() <= next.size() || !rest.ends_with(next)) return false;
      parts.push_back(rest.substr(0, rest.size() - next.size()));
      return true;
    }
    // The search starts at 1 so that the slot takes at least one character. Each later occurrence
    // of next is tried in turn, undoing the part with pop_back when the remainder does not fit.
    for (size_t at = rest.find(next, 1); at != std::string_view::npos;
         at = rest.find(next, at + 1)) {
      parts.push_back(rest.substr(0, at));
      if (self(self, slot + 1, rest.substr(at + next.size()))) return true;
      parts.pop_back();
    }
    return false;
  };
  return fitFrom(fitFrom, 0, text.substr(shape.literals[0].size()));
}

std::string Translator::TranslateAt(std::string_view german, int depth) const {
  bool found = false;
  std::string english = Exact(german, found);
  if (found) return english;
  if (depth < kDeepest) {
    std::vector<std::string_view> parts;
    for (const Shape& shape : shapes_) {
      if (!Fit(shape, german, parts)) continue;
      english.clear();
      // The English template may order its slots differently. Each %n takes the part at n's
      // position in numbers, and a number the German lacks adds nothing.
      for (size_t i = 0; i < shape.english.size(); ++i) {
        const char c = shape.english[i];
        if (c == '%' && i + 1 < shape.english.size() && Digit(shape.english[i + 1])) {
          const int slot = shape.english[++i] - '0';
          const auto it = std::find(shape.numbers.begin(), shape.numbers.end(), slot);
          if (it != shape.numbers.end()) {
            // Each part is translated one level deeper, so it can itself be an exact entry, a
            // shape or a split.
            english += TranslateAt(parts[it - shape.numbers.begin()], depth + 1);
          }
        } else {
          english += c;
        }
      }
      // The first shape that fits decides, even when its parts have no translation of their own.
      return english;
    }
    // Lines are tried before " · ", so a multi-line text is split into lines first, and each line
    // into its parts at the next depth.
    for (std::string_view separator : {"\n", " · "}) {
      const std::vector<std::string_view> pieces = Split(german, separator);
      if (pieces.empty()) continue;
      english.clear();
      for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) english += separator;
        english += TranslateAt(pieces[i], depth + 1);
      }
      return english;
    }
  }
  // Reached when nothing matched or the depth ran out.
  return EnglishDecimals(german);
}
