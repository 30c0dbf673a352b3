/*
 * Mirrors a registry menu tree into a Qt menu bar. Rebuild makes one QAction per non-separator
 * title and one QMenu per pull-down menu. It records an Entry (menu handle, item index, action)
 * for the titles first and then for each pull-down menu's items, and Apply copies an item's text
 * and state onto its action. Sync picks the cheapest way to follow a change: only Apply when
 * SameShape still matches, else Refill of the pull-down menus whose items changed, else a full
 * Rebuild. Choosing an item posts WM_COMMAND or WM_SYSCOMMAND. Hovering and opening send
 * WM_MENUSELECT through MenuHintWatcher.
 */
#include "platform/menu/MenuBarPeer.h"

#include <QAction>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/kernel/WinConstants.h"
#include "platform/menu/MenuApi.h"
#include "platform/menu/MenuHintWatcher.h"
#include "platform/menu/MenuRegistry.h"
#include "platform/translate/ShownText.h"

namespace {

// Grayed items show their hints like the others, so they must be able to become active.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Allowing active disabled items lets hovering them send their hint. AltKeyNavigation lets Alt
    // alone give the bar the focus.
    if (hint == SH_Menu_AllowActiveAndDisabled || hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
  // A title chosen with the keyboard is highlighted as an open one is.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // Only a selected title on a bar that has the focus, that is during keyboard browsing, is
    // drawn from a copy of the option with State_Sunken added.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget &&
        widget->hasFocus()) {
      if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem pressed = *item;
        pressed.state |= State_Sunken;
        QProxyStyle::drawControl(element, &pressed, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

QStyle* SharedMenuStyle() {
  // One style object for every bar and popup, made on first use and never deleted, so it outlives
  // each widget that uses it.
  static QStyle* style = new MenuStyle;
  return style;
}

// This file takes the registry from ServiceSlot, not from the platform core.
MenuRegistry& Menus() {
  return ServiceSlot<MenuRegistry>::Get();
}

void SendMenuSelect(HWND window, WPARAM item, UINT flags, HMENU menu) {
  MenuHintWatcher::SendMenuSelect(window, item, flags, menu);
}

}  // namespace

MenuBarPeer::MenuBarPeer(HWND window, QWidget* frame) : window_(window) {
  // The bar is a child of frame, so Qt deletes it with the frame, and the QPointer then turns
  // null, which is why the methods check bar_.
  bar_ = new QMenuBar(frame);
  bar_->setStyle(SharedMenuStyle());
  bar_->setNativeMenuBar(false);
}

void MenuBarPeer::EnterKeyboardMode() {
  if (bar_ && bar_->isVisible()) MenuHintWatcher::EnterKeyboardMode(bar_->window());
}

MenuBarPeer::~MenuBarPeer() {
  if (bar_) {
    // deleteLater puts deletion off to the event loop, so the bar is not destroyed while an event
    // of its own is being handled.
    bar_->hide();
    bar_->deleteLater();
  }
}

int MenuBarPeer::Height() const {
  return bar_ ? bar_->sizeHint().height() : 0;
}

void MenuBarPeer::FitWidth(int width) {
  if (!bar_ || width <= 0) return;
  QFont font = bar_->font();
  // Each step takes 1 pixel or 0.5 point off and measures again, for at most 40 steps, stopping at
  // 8 px or 6 pt. For example, a 12 pt font reaches 6 pt after 12 steps.
  for (int step = 0; step < 40 && bar_->sizeHint().width() > width; ++step) {
    if (font.pixelSize() > 0) {
      if (font.pixelSize() <= 8) break;
      font.setPixelSize(font.pixelSize() - 1);
    } else {
      if (font.pointSizeF() <= 6) break;
      font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    bar_->setFont(font);
  }
}

// An entry whose index no longer exists in its menu is skipped. Only a checked item is made
// checkable, so clearing the check also makes the action plain again.
void MenuBarPeer::Apply(const Entry& entry) {
  Menu* menu = Menus().Find(entry.menu);
  if (!menu || entry.index >= menu->items.size()) return;
  const Menu::Item& item = menu->items[entry.index];
  QString text = ShownText(item.text).replace('\t', "\t");
  entry.action->setText(text);
  entry.action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
  entry.action->setCheckable(item.flags & MF_CHECKED);
  entry.action->setChecked(item.flags & MF_CHECKED);
}

// Separators get a Qt separator but no Entry. A pull-down item is built through BuildPopup, whose
// own items are never added to entries.
void MenuBarPeer::Fill(HWND window, HMENU handle, bool system, QMenu* target,
                       std::vector<Entry>* entries) {
  Menu* menu = Menus().Find(handle);
  if (!menu) return;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const Menu::Item& item = menu->items[i];
    if (item.flags & MF_SEPARATOR) {
      target->addSeparator();
      continue;
    }
    QAction* action;
    if (item.popup) {
      QMenu* sub = BuildPopup(window, item.popup, system, target);
      action = target->addMenu(sub);
    } else {
      action = target->addAction(QString());
      UINT id = item.id;
      // Items of the system menu send WM_SYSCOMMAND, and all others send WM_COMMAND, with the
      // command in wParam.
      UINT message = system ? WM_SYSCOMMAND : WM_COMMAND;
      QObject::connect(action, &QAction::triggered, action,
                       [window, id, message] { Kernel::Current().Post(window, message, id, 0); });
      // Looks the item up again by handle and index when hovered, so the hint carries the current
      // id and flags. Nothing is sent when the item has gone.
      QObject::connect(action, &QAction::hovered, action, [window, handle, i, system] {
        Menu* m = Menus().Find(handle);
        if (!m || i >= m->items.size()) return;
        // For example, a grayed, checked system-menu item gives 0x0001|0x0008|0x8000|0x2000 =
        // 0xA009.
        UINT flags = (m->items[i].flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | MF_MOUSESELECT |
                     (system ? MF_SYSMENU : 0);
        SendMenuSelect(window, m->items[i].id, flags, handle);
      });
    }
    Entry entry{handle, i, action};
    Apply(entry);
    if (entries) entries->push_back(entry);
  }
}

// The popup is a child of parent and is deleted with it. Opening it sends WM_MENUSELECT with the
// handle as the item and MF_POPUP.
QMenu* MenuBarPeer::BuildPopup(HWND window, HMENU handle, bool system, QWidget* parent) {
  auto* popup = new QMenu(parent);
  popup->setStyle(SharedMenuStyle());
  MenuHintWatcher::WatchMenu(popup, window, handle, system);
  QObject::connect(popup, &QMenu::aboutToShow, popup, [window, handle, system] {
    SendMenuSelect(window, reinterpret_cast<WPARAM>(handle),
                   MF_POPUP | MF_MOUSESELECT | (system ? MF_SYSMENU : 0), handle);
  });
  Fill(window, handle, system, popup, nullptr);
  return popup;
}

bool MenuBarPeer::SameShape(HMENU handle) const {
  // The bar keeps its Qt objects as long as the items keep their places and kinds.
  std::size_t count = 0;
  // Counts each non-separator item of a menu in order and only then descends into its pull-down
  // menus. It fails at the first item whose handle or index differs from the next entry.
  std::function<bool(HMENU)> walk = [&](HMENU h) {
    Menu* m = Menus().Find(h);
    if (!m) return false;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
      if (m->items[i].flags & MF_SEPARATOR) continue;
      if (count >= entries_.size() || entries_[count].menu != h || entries_[count].index != i) {
        return false;
      }
      ++count;
    }
    for (const Menu::Item& item : m->items) {
      if (item.popup && !walk(item.popup)) return false;
    }
    return true;
  };
  // Also needs the same bar handle as built, and every entry matched, so an item removed at the
  // end also counts as a change.
  return built_ == handle && walk(handle) && count == entries_.size();
}

void MenuBarPeer::Sync(HMENU handle) {
  if (!bar_) return;
  // Same shape: only texts and states are copied onto the existing actions.
  if (SameShape(handle)) {
    for (const Entry& entry : entries_) Apply(entry);
    return;
  }
  // Refill is tried first. Rebuild runs when the titles themselves changed.
  if (!Refill(handle)) Rebuild(handle);
}

// True only when the menu's non-separator items are exactly the entries' indices in order and none
// of them opens a pull-down menu. Otherwise that menu is filled anew.
bool MenuBarPeer::SameItems(HMENU handle, std::vector<Entry>::const_iterator begin,
                            std::vector<Entry>::const_iterator end) {
  Menu* menu = Menus().Find(handle);
  if (!menu) return false;
  auto entry = begin;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const Menu::Item& item = menu->items[i];
    if (item.flags & MF_SEPARATOR) continue;
    // The items of a menu within a pull-down menu are not followed one by one.
    if (item.popup || entry == end || entry->index != i) return false;
    ++entry;
  }
  return entry == end;
}

bool MenuBarPeer::Refill(HMENU handle) {
  Menu* menu = Menus().Find(handle);
  // Needs the bar built for this very handle.
  if (built_ != handle || !menu || titles_ > entries_.size()) return false;
  // The titles must keep their places and pull-down menus; then each pull-down menu whose items
  // changed is filled anew, and the bar and the other menus stay as they are (an item such as
  // one inserted into a menu costs no new bar).
  struct Part {
    HMENU menu;
    QMenu* popup;
    std::vector<Entry>::const_iterator begin, end;
  };
  std::vector<Part> parts;
  std::size_t title = 0;
  auto inner = entries_.cbegin() + static_cast<std::ptrdiff_t>(titles_);
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const Menu::Item& item = menu->items[i];
    if (item.flags & MF_SEPARATOR) continue;
    // Each title must still sit at the same item index as when built.
    if (title >= titles_ || entries_[title].index != i) return false;
    QAction* action = entries_[title++].action;
    QMenu* popup = action->menu();
    if (!item.popup) {
      if (popup) return false;
      continue;
    }
    // Rebuild stored the pull-down menu's handle in the action's data. A title that now opens
    // another menu forces a rebuild.
    if (!popup || action->data().toULongLong() != reinterpret_cast<qulonglong>(item.popup)) {
      return false;
    }
    // This pull-down menu's run is the consecutive entries with its handle, starting where the
    // previous run ended. For example, entries [File, Edit, f0, f1, f2, e0, e1] give File the run
    // f0..f2 and Edit the run e0..e1.
    auto end = std::find_if(inner, entries_.cend(),
                            [sub = item.popup](const Entry& e) { return e.menu != sub; });
    parts.push_back({item.popup, popup, inner, end});
    inner = end;
  }
  // Every title and every inner entry must be used up, or the shape is unknown.
  if (title != titles_ || inner != entries_.cend()) return false;

  // The new list keeps the titles, then each run is either copied or filled anew, in the order
  // SameShape walks.
  std::vector<Entry> entries(entries_.begin(),
                             entries_.begin() + static_cast<std::ptrdiff_t>(titles_));
  for (const Part& part : parts) {
    if (SameItems(part.menu, part.begin, part.end)) {
      entries.insert(entries.end(), part.begin, part.end);
      continue;
    }
    // Nested menus are deleted later, clear() drops the actions, and Fill appends the new entries.
    for (QAction* action : part.popup->actions()) {
      if (QMenu* sub = action->menu()) sub->deleteLater();
    }
    part.popup->clear();
    Fill(window_, part.menu, false, part.popup, &entries);
  }
  entries_ = std::move(entries);
  // Runs over all entries, so state changes in menus that were copied unchanged are shown too.
  for (const Entry& entry : entries_) Apply(entry);
  return true;
}

void MenuBarPeer::Rebuild(HMENU handle) {
  for (QAction* action : bar_->actions()) {
    bar_->removeAction(action);
    if (QMenu* sub = action->menu()) sub->deleteLater();
  }
  entries_.clear();
  titles_ = 0;
  // The watcher is installed only when the bar is built for a new handle, so rebuilding one menu
  // adds no second watcher.
  if (built_ != handle) MenuHintWatcher::WatchBar(bar_, window_, handle);
  built_ = handle;
  Menu* menu = Menus().Find(handle);
  if (!menu) return;
  std::vector<Entry> top;
  std::vector<Entry> inner;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const Menu::Item& item = menu->items[i];
    if (item.flags & MF_SEPARATOR) continue;
    QAction* action;
    if (item.popup) {
      auto* popup = new QMenu(bar_);
      popup->setStyle(SharedMenuStyle());
      HWND window = window_;
      HMENU sub = item.popup;
      MenuHintWatcher::WatchMenu(popup, window, sub, false);
      // The pull-down menu's handle is the item, and the bar's handle is the menu.
      QObject::connect(popup, &QMenu::aboutToShow, popup, [window, sub, handle] {
        SendMenuSelect(window, reinterpret_cast<WPARAM>(sub), MF_POPUP | MF_MOUSESELECT, handle);
      });
      // Each hide checks whether browsing has ended.
      QObject::connect(popup, &QMenu::aboutToHide, popup, [this, popup] { MenuHidden(popup); });
      Fill(window_, sub, false, popup, &inner);
      action = bar_->addMenu(popup);
      // Refill and the watcher's keyboard hint read the pull-down menu's handle back from here.
      action->setData(QVariant::fromValue(reinterpret_cast<qulonglong>(sub)));
    } else {
      action = bar_->addAction(QString());
      HWND window = window_;
      UINT id = item.id;
      // A title without a pull-down menu posts WM_COMMAND when chosen and has no hover hint.
      QObject::connect(action, &QAction::triggered, action,
                       [window, id] { Kernel::Current().Post(window, WM_COMMAND, id, 0); });
    }
    Entry entry{handle, i, action};
    Apply(entry);
    top.push_back(entry);
  }
  // Same order as SameShape walks: the bar's items, then each pull-down menu's.
  titles_ = top.size();
  // titles_ is set from top before inner is appended after it.
  entries_ = top;
  entries_.insert(entries_.end(), inner.begin(), inner.end());
}

void MenuBarPeer::MenuHidden(QMenu* hiding) {
  // Moving from one pull-down menu to the next hides one and shows the other; the menu is closed
  // only when no other one is open.
  if (!bar_) return;
  for (QAction* action : bar_->actions()) {
    // Another pull-down menu still open means browsing goes on.
    if (action->menu() && action->menu() != hiding && action->menu()->isVisible()) return;
  }
  // Item 0, flags 0xFFFF and menu 0 tell the window that the menu closed.
  SendMenuSelect(window_, 0, 0xFFFF, 0);
}

QAction* MenuBarPeer::ActionFor(UINT command) const {
  // A linear search of the entries, that is the titles and the first-level pull-down items, where
  // the first matching command wins.
  for (const Entry& entry : entries_) {
    Menu* menu = Menus().Find(entry.menu);
    if (!menu || entry.index >= menu->items.size()) continue;
    const Menu::Item& item = menu->items[entry.index];
    if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == command) return entry.action;
  }
  return nullptr;
}

QMenu* MenuBarPeer::PopupAt(int position) const {
  if (!bar_ || position < 0) return nullptr;
  int index = 0;
  // Counts every action on the bar, and a title without a pull-down menu gives null.
  for (QAction* action : bar_->actions()) {
    if (index++ == position) return action->menu();
  }
  return nullptr;
}
