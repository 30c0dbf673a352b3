/*
 * Win32-style menu functions over menu objects kept in the platform core's menu registry, where a
 * handle is the key to one Menu. LoadMenu turns a named block of resource-script tokens into a
 * menu tree, and each POPUP gets a registry menu of its own. The item functions find an item
 * through MenuRegistry::Locate, by command or by position, and edit its Menu::Item in place. They
 * then report the change through the core's MenuChanged for the menu that actually holds the item,
 * so the window showing it can follow.
 */
#include "platform/menu/MenuApi.h"

#include <strings.h>
#include <cstring>

#include "platform/core/PlatformCore.h"
#include "platform/resource/ResourceScript.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"

namespace {

using Token = ResourceScript::Token;

PlatformCore& Core() {
  return Platform::Current().Core();
}
MenuRegistry& Menus() {
  return Core().Menus();
}

bool IsWord(const Token& t, const char* word) {
  return t.kind == Token::Kind::Word && strcasecmp(t.text.c_str(), word) == 0;
}
bool IsOpen(const Token& t) {
  return IsWord(t, "BEGIN") || (t.kind == Token::Kind::Symbol && t.text == "{");
}
bool IsClose(const Token& t) {
  return IsWord(t, "END") || (t.kind == Token::Kind::Symbol && t.text == "}");
}

// Reads the items between BEGIN and END into menu; i points at BEGIN, returns past END.
std::size_t ParseItems(const std::vector<Token>& tokens, std::size_t i, HMENU menu) {
  // When i is not at BEGIN or "{", this returns tokens.size(), and the loops of all enclosing
  // levels then stop as well.
  if (i >= tokens.size() || !IsOpen(tokens[i])) return tokens.size();
  ++i;
  while (i < tokens.size() && !IsClose(tokens[i])) {
    if (IsWord(tokens[i], "POPUP") && i + 1 < tokens.size()) {
      // Expected form: POPUP "text" [options] BEGIN ... END. The pull-down menu is created and
      // filled before it is added to its parent.
      HMENU popup = Menus().Create();
      std::string text = tokens[i + 1].text;
      i += 2;
      while (i < tokens.size() && !IsOpen(tokens[i])) ++i;  // options are not used
      i = ParseItems(tokens, i, popup);
      // Appended only after its own items are read, so the parent's items keep the script's order.
      Menus().Find(menu)->items.push_back({0, MF_POPUP, text, popup});
    } else if (IsWord(tokens[i], "MENUITEM") && i + 1 < tokens.size() &&
               IsWord(tokens[i + 1], "SEPARATOR")) {
      Menus().Find(menu)->items.push_back({0, MF_SEPARATOR, "", 0});
      i += 2;
    } else if (IsWord(tokens[i], "MENUITEM") && i + 3 < tokens.size()) {
      Menu::Item item;
      item.text = tokens[i + 1].text;
      item.id = static_cast<UINT>(tokens[i + 3].number);  // "text" , id
      i += 4;
      // Options are read as ", WORD" pairs, and unknown words are skipped along with their comma.
      // For example, ", GRAYED , CHECKED" sets MF_GRAYED|MF_CHECKED.
      while (i < tokens.size() && tokens[i].kind == Token::Kind::Symbol && tokens[i].text == ",") {
        if (i + 1 < tokens.size() && IsWord(tokens[i + 1], "GRAYED")) item.flags |= MF_GRAYED;
        if (i + 1 < tokens.size() && IsWord(tokens[i + 1], "CHECKED")) item.flags |= MF_CHECKED;
        if (i + 1 < tokens.size() && IsWord(tokens[i + 1], "INACTIVE")) item.flags |= MF_DISABLED;
        i += 2;
      }
      Menus().Find(menu)->items.push_back(item);
    } else {
      // Any token that starts no known entry is skipped one at a time.
      ++i;
    }
  }
  // Steps past END. When the tokens ran out before END, the result is tokens.size()+1, which every
  // bounds check in the callers treats as the end.
  return i + 1;
}

void Changed(HMENU menu) {
  Core().MenuChanged(menu);
}

}  // namespace

// A null name or an unknown block gives 0. A block without any BEGIN still yields an empty menu.
HMENU LoadMenu(HINSTANCE, const char* name) {
  const std::vector<Token>* tokens = name ? ResourceScript::Program().FindBlock(name) : nullptr;
  if (!tokens) return 0;
  HMENU menu = Menus().Create();
  std::size_t i = 0;
  while (i < tokens->size() && !IsOpen((*tokens)[i])) ++i;
  ParseItems(*tokens, i, menu);
  return menu;
}

HMENU CreatePopupMenu() {
  return Menus().Create();
}

BOOL DestroyMenu(HMENU menu) {
  if (!Menus().Find(menu)) return FALSE;
  Menus().Destroy(menu);
  return TRUE;
}

HMENU GetMenu(HWND window) {
  TWindow* w = Core().Find(window);
  return w ? w->MenuHandle() : 0;
}

// The window becomes the menu's owner as a menu bar, not as a system menu, so later changes to the
// menu reach it.
BOOL SetMenu(HWND window, HMENU menu) {
  TWindow* w = Core().Find(window);
  if (!w) return FALSE;
  w->SetMenuHandle(menu);
  Menus().SetOwner(menu, window, false);
  Changed(menu);
  return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
  Menu* m = Menus().Find(menu);
  // A negative or past-the-end position gives 0, the same as an item without a pull-down menu.
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return 0;
  return m->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = Menus().Find(menu);
  // -1 for an unknown handle, which keeps it apart from an empty menu's 0.
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  Menu* m = Menus().Find(menu);
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) {
    return 0xFFFFFFFF;
  }
  const Menu::Item& item = m->items[static_cast<std::size_t>(position)];
  return item.popup ? 0xFFFFFFFF : item.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  // found.menu is the menu that really holds the item, which may be a pull-down menu of the one
  // passed in. found.index is the item's place there.
  MenuRegistry::Found found = Menus().Locate(menu, item, flags);
  if (!found.menu) return 0xFFFFFFFF;
  return found.menu->items[found.index].flags;
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
  MenuRegistry::Found found = Menus().Locate(menu, item, flags);
  // Without a usable buffer nothing is written. Otherwise the buffer is emptied first, so a
  // missing item leaves an empty string.
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!found.menu) return 0;
  const std::string& text = found.menu->items[found.index].text;
  // At most size-1 characters are copied, leaving room for the terminator. For example, "Open"
  // with size 3 copies "Op" and returns 2.
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuRegistry::Found found = Menus().Locate(menu, item, flags);
  if (!found.menu) return -1;
  UINT& state = found.menu->items[found.index].flags;
  // Only the MF_GRAYED and MF_DISABLED bits are replaced. For example, state 0x09 with MF_ENABLED
  // becomes 0x08, and the call returns 1.
  int previous = static_cast<int>(state & (MF_GRAYED | MF_DISABLED));
  state = (state & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  // Reports the menu that holds the item, not necessarily the one passed in.
  Changed(found.handle);
  return previous;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuRegistry::Found found = Menus().Locate(menu, item, flags);
  if (!found.menu) return -1;
  UINT& state = found.menu->items[found.index].flags;
  int previous = static_cast<int>(state & MF_CHECKED);
  // MF_CHECKED is set or cleared, and the other bits stay. The return value is 8 or 0.
  state = (state & ~MF_CHECKED) | (flags & MF_CHECKED);
  Changed(found.handle);
  return previous;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, const char* text) {
  MenuRegistry::Found found = Menus().Locate(menu, item, flags);
  if (!found.menu) return FALSE;
  Menu::Item& entry = found.menu->items[found.index];
  // The flags are replaced, not merged, by just the state and separator bits of flags, while the
  // item's popup handle is left as it was.
  entry.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR);
  entry.id = newId;
  // A separator or a null text leaves the text empty.
  entry.text = (flags & MF_SEPARATOR) || !text ? "" : text;
  Changed(found.handle);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
  MenuRegistry::Found found = Menus().Locate(menu, item, flags);
  if (!found.menu) return FALSE;
  // The popup handle is taken before erase, because the item is gone afterwards. A removed
  // pull-down menu is destroyed with its item.
  HMENU popup = found.menu->items[found.index].popup;
  found.menu->items.erase(found.menu->items.begin() + static_cast<std::ptrdiff_t>(found.index));
  if (popup) Menus().Destroy(popup);
  Changed(found.handle);
  return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT item, UINT flags, UINT id, const char* text) {
  Menu* m = Menus().Find(menu);
  if (!m) return FALSE;
  // The end of the menu is the default: by command, the item is appended when the command is
  // missing or lies in a pull-down menu rather than in m. By position, the index is clamped to the
  // size.
  std::size_t at = m->items.size();
  if (flags & MF_BYPOSITION) {
    at = std::min<std::size_t>(item, m->items.size());
  } else if (MenuRegistry::Found found = Menus().Locate(menu, item, flags); found.menu == m) {
    at = found.index;
  }
  Menu::Item entry;
  entry.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
  if (flags & MF_POPUP) {
    // With MF_POPUP the id argument carries the pull-down menu's handle.
    entry.popup = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id));
  } else {
    entry.id = id;
  }
  entry.text = (flags & MF_SEPARATOR) || !text ? "" : text;
  m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), entry);
  // The inserted pull-down menu takes this menu's owner and system-menu flag, so its changes reach
  // the same window.
  if (entry.popup) Menus().SetOwner(entry.popup, m->owner, m->isSystemMenu);
  Changed(menu);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, const char* text) {
  // The position 0xFFFFFFFF is clamped to the item count, so the item always goes last.
  return InsertMenu(menu, 0xFFFFFFFF, flags | MF_BYPOSITION, id, text);
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
  TWindow* w = Core().Find(window);
  if (!w) return 0;
  if (revert) {
    w->ResetSystemMenu();
    return 0;
  }
  return w->SystemMenuHandle();
}
