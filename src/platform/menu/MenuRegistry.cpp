/*
 * Keeps every menu in a map keyed by a counter whose value is cast to and from HMENU, so a handle
 * is simply a key. Destroy, Locate and SetOwner each walk a menu's items and recurse into the
 * handles of its pull-down menus.
 */
#include "platform/menu/MenuRegistry.h"

#include "platform/menu/MenuApi.h"

HMENU MenuRegistry::Create() {
  // Keys start at 1 and are never reused, so 0 never names a menu and a destroyed handle stays
  // unknown to Find.
  std::uintptr_t id = next_++;
  menus_[id] = std::make_unique<Menu>();
  return reinterpret_cast<HMENU>(id);
}

void MenuRegistry::Destroy(HMENU menu) {
  Menu* m = Find(menu);
  if (!m) return;
  for (const Menu::Item& item : m->items) {
    // Erasing a child's entry leaves m and this loop valid, since std::map erase touches no other
    // element; the parent goes last.
    if (item.popup) Destroy(item.popup);
  }
  menus_.erase(reinterpret_cast<std::uintptr_t>(menu));
}

Menu* MenuRegistry::Find(HMENU menu) const {
  auto it = menus_.find(reinterpret_cast<std::uintptr_t>(menu));
  return it == menus_.end() ? nullptr : it->second.get();
}

MenuRegistry::Found MenuRegistry::Locate(HMENU menu, UINT item, UINT flags) const {
  Menu* m = Find(menu);
  if (!m) return {};
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return {};
    // By position the handle is the menu itself, with no search into pull-down menus.
    return {m, item, menu};
  }
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const Menu::Item& entry = m->items[i];
    // Only plain items match a command; the first match in depth-first item order wins.
    if (!(entry.flags & (MF_POPUP | MF_SEPARATOR)) && entry.id == item) return {m, i, menu};
    if (entry.popup) {
      if (Found inner = Locate(entry.popup, item, flags); inner.menu) return inner;
    }
  }
  return {};
}

void MenuRegistry::SetOwner(HMENU menu, HWND owner, bool isSystemMenu) {
  Menu* m = Find(menu);
  if (!m) return;
  m->owner = owner;
  m->isSystemMenu = isSystemMenu;
  for (const Menu::Item& item : m->items) {
    if (item.popup) SetOwner(item.popup, owner, isSystemMenu);
  }
}
