/*
 * Reads a DIALOG block of a resource script into a DialogTemplate, and cuts a horizontal band out
 * of a template. FromScript finds the named block's tokens and checks its second word.
 * TemplateReader then walks those tokens with one cursor: first the header rectangle and
 * statements, then one control per statement until END or a closing brace. Any helper that meets
 * an unexpected token clears a sticky ok flag and returns a neutral value, so parsing runs on, and
 * Read turns any failure into no template at all.
 */
#include "platform/dialog/DialogTemplate.h"

#include <strings.h>

#include "platform/core/WinConstants.h"
#include "platform/resource/ResourceScript.h"

namespace {

using Token = ResourceScript::Token;

struct NamedStyle {
  const char* name;
  DWORD value;
};

// Style names a template may use, matched without regard to case; a name absent here fails the
// whole template.
constexpr NamedStyle kStyles[] = {
    {"WS_POPUP", WS_POPUP},
    {"WS_CHILD", WS_CHILD},
    {"WS_VISIBLE", WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED},
    {"WS_CAPTION", WS_CAPTION},
    {"WS_BORDER", WS_BORDER},
    {"WS_DLGFRAME", WS_DLGFRAME},
    {"WS_VSCROLL", WS_VSCROLL},
    {"WS_HSCROLL", WS_HSCROLL},
    {"WS_SYSMENU", WS_SYSMENU},
    {"WS_TABSTOP", WS_TABSTOP},
    {"WS_GROUP", WS_GROUP},
    {"DS_MODALFRAME", DS_MODALFRAME},
    {"LBS_NOTIFY", LBS_NOTIFY},
    {"LBS_SORT", LBS_SORT},
    {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
    {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL},
    {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL},
    {"SS_LEFT", SS_LEFT},
    {"SS_CENTER", SS_CENTER},
    {"SS_RIGHT", SS_RIGHT},
    {"SS_ICON", SS_ICON},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON},
    {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
    {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"SBS_HORZ", SBS_HORZ},
    {"SBS_VERT", SBS_VERT},
};

// Defaults every control starts from, before its own style words add to them or remove from them.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// Reads the statements of a DIALOG block; any malformed statement fails the whole template.
class TemplateReader {
 public:
  explicit TemplateReader(const std::vector<Token>& tokens) : tokens_(tokens) {}

  // Expects NAME DIALOG [options] x, y, w, h, then header statements, then BEGIN or an opening
  // brace, then the controls.
  std::optional<DialogTemplate> Read() {
    DialogTemplate dialog;
    pos_ = 2;  // past NAME DIALOG
    while (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Word) ++pos_;  // options
    // The header rectangle is required; a missing number or comma fails at once.
    if (!Rect(dialog.x, dialog.y, dialog.w, dialog.h)) return std::nullopt;
    // Header statements run up to BEGIN or an opening brace. A failure here only clears ok_, which
    // is checked after the controls.
    while (pos_ < tokens_.size() && !IsWord("BEGIN") && !IsSymbol("{")) {
      if (TakeWord("STYLE")) {
        dialog.style = Style(0);
      } else if (TakeWord("CAPTION")) {
        dialog.caption = String();
      } else if (TakeWord("CLASS")) {
        dialog.className = String();
      } else if (TakeWord("FONT")) {
        dialog.fontSize = Number();
        Comma();
        dialog.fontFace = String();
      } else {
        // Unknown header words and their arguments are skipped one token at a time.
        ++pos_;
      }
    }
    ++pos_;  // BEGIN
    // Stops at END or a closing brace, or when tokens run out, so a block lacking END still yields
    // its controls.
    while (ok_ && pos_ < tokens_.size() && !IsWord("END") && !IsSymbol("}")) {
      DialogTemplate::Item item;
      if (!Item(item)) return std::nullopt;
      dialog.items.push_back(item);
    }
    // Catches failures left by header statements such as a bad STYLE or FONT.
    if (!ok_) return std::nullopt;
    return dialog;
  }

 private:
  // Reads one control statement into item and moves past it. It returns false, with ok_ false, on
  // any malformed or unknown statement.
  bool Item(DialogTemplate::Item& item) {
    // CONTROL text, id, class, style, x, y, w, h: the style is applied on top of the
    // child-and-visible defaults.
    if (TakeWord("CONTROL")) {
      item.text = String();
      Comma();
      item.id = Number();
      Comma();
      item.className = String();
      Comma();
      item.style = Style(kChild);
      Comma();
      return Rect(item.x, item.y, item.w, item.h);
    }
    struct Short {
      const char* word;
      const char* className;
      DWORD style;
      bool hasText;
    };
    // Short forms: each keyword fixes the class and the default style. Only the forms with text
    // take a leading string.
    static constexpr Short kShorts[] = {
        {"LTEXT", "STATIC", kChild | WS_GROUP | SS_LEFT, true},
        {"RTEXT", "STATIC", kChild | WS_GROUP | SS_RIGHT, true},
        {"CTEXT", "STATIC", kChild | WS_GROUP | SS_CENTER, true},
        {"ICON", "STATIC", kChild | SS_ICON, true},
        {"PUSHBUTTON", "BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, true},
        {"DEFPUSHBUTTON", "BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, true},
        {"LISTBOX", "LISTBOX", kChild | WS_BORDER | LBS_NOTIFY, false},
        {"SCROLLBAR", "SCROLLBAR", kChild | SBS_HORZ, false},
    };
    for (const Short& s : kShorts) {
      if (!TakeWord(s.word)) continue;
      item.className = s.className;
      if (s.hasText) {
        item.text = String();
        Comma();
      }
      item.id = Number();
      Comma();
      if (!Rect(item.x, item.y, item.w, item.h)) return false;
      item.style = s.style;
      // An optional trailing style adds to or removes from the keyword's defaults; for example,
      // PUSHBUTTON ..., NOT WS_TABSTOP drops the tab stop.
      if (IsSymbol(",")) {
        Comma();
        item.style = Style(s.style);
      }
      return ok_;
    }
    // No known keyword matched, so the statement cannot be read and the whole template fails.
    ok_ = false;
    return false;
  }

  // Four comma-separated numbers. It returns the sticky flag, so an earlier failure also makes it
  // false.
  bool Rect(int& x, int& y, int& w, int& h) {
    x = Number();
    Comma();
    y = Number();
    Comma();
    w = Number();
    Comma();
    h = Number();
    return ok_;
  }

  // "A | B | NOT C | 0x10": named and numbered styles added to the defaults.
  DWORD Style(DWORD defaults) {
    DWORD style = defaults;
    do {
      bool negate = TakeWord("NOT");
      DWORD value = 0;
      if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Number) {
        value = static_cast<DWORD>(tokens_[pos_++].number);
      } else if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Word) {
        value = Named(tokens_[pos_++].text);
      } else {
        ok_ = false;
      }
      // Terms apply left to right: Style(kChild) over NOT WS_VISIBLE | WS_BORDER gives WS_CHILD |
      // WS_BORDER.
      style = negate ? style & ~value : style | value;
    } while (ok_ && TakeSymbol("|"));
    return style;
  }

  // An unknown name fails the template and contributes nothing.
  DWORD Named(const std::string& name) {
    for (const NamedStyle& s : kStyles) {
      if (strcasecmp(s.name, name.c_str()) == 0) return s.value;
    }
    ok_ = false;
    return 0;
  }

  int Number() {
    if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Number) {
      return static_cast<int>(tokens_[pos_++].number);
    }
    ok_ = false;
    return 0;
  }

  std::string String() {
    if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::String) {
      return tokens_[pos_++].text;
    }
    ok_ = false;
    return {};
  }

  void Comma() {
    if (!TakeSymbol(",")) ok_ = false;
  }

  bool IsWord(const char* word) const {
    return pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Word &&
           strcasecmp(tokens_[pos_].text.c_str(), word) == 0;
  }
  bool IsSymbol(const char* symbol) const {
    return pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Symbol &&
           tokens_[pos_].text == symbol;
  }
  bool TakeWord(const char* word) {
    if (!IsWord(word)) return false;
    ++pos_;
    return true;
  }
  bool TakeSymbol(const char* symbol) {
    if (!IsSymbol(symbol)) return false;
    ++pos_;
    return true;
  }

  const std::vector<Token>& tokens_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Returns nothing when the name has no block, or when its second token is not the word DIALOG
// (compared without case).
std::optional<DialogTemplate> FromScript(const ResourceScript& script, const std::string& name) {
  const std::vector<Token>* tokens = script.FindBlock(name);
  if (!tokens || tokens->size() < 2 || strcasecmp((*tokens)[1].text.c_str(), "DIALOG") != 0) {
    return std::nullopt;
  }
  return TemplateReader(*tokens).Read();
}

}  // namespace

std::optional<DialogTemplate> DialogTemplate::Find(const std::string& name) {
  return FromScript(ResourceScript::Program(), name);
}

std::optional<DialogTemplate> DialogTemplate::Parse(const std::string& script,
                                                    const std::string& name) {
  return FromScript(ResourceScript::Parse(script), name);
}

// Example with top 10 and height 20 (bottom 30): an item at y 12, h 10 is hidden; one at y 40
// moves to 20; one at y 5, h 40 shrinks to h 20. Items that only partly overlap the band keep
// their place and size.
void DialogTemplate::LeaveOutBand(int top, int height) {
  const int bottom = top + height;
  for (Item& item : items) {
    if (item.y >= top && item.y + item.h <= bottom) {
      item.style &= ~WS_VISIBLE;
    } else if (item.y >= bottom) {
      item.y -= height;
    } else if (item.y < top && item.y + item.h >= bottom) {
      item.h -= height;
    }
  }
  h -= height;
}
