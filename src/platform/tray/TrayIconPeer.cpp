#include "platform/tray/TrayIconPeer.h"

#include "platform/kernel/Kernel.h"
#include "platform/kernel/WinConstants.h"
#include "platform/translate/ShownText.h"

TrayIconPeer::TrayIconPeer(const QIcon& programIcon) {
  icon_.setIcon(programIcon);
  icon_.setContextMenu(&menu_);
  QObject::connect(&icon_, &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger && clickCommand_) {
                       Kernel::Current().Post(window_, WM_COMMAND, clickCommand_, 0);
                     }
                   });
}

void TrayIconPeer::Show(HWND window, const TrayIcon& icon) {
  window_ = window;
  clickCommand_ = icon.ClickCommand;
  icon_.setToolTip(ShownText(icon.ToolTip));
  // The tooltip changes every minute of a run; the menu only with the run, and rebuilding it
  // would close it under the user's pointer.
  if (icon.Items != items_) RebuildMenu(icon.Items);
  icon_.show();
}

void TrayIconPeer::RebuildMenu(const std::vector<TrayMenuItem>& items) {
  items_ = items;
  menu_.clear();
  for (const TrayMenuItem& item : items) {
    const UINT command = item.Command;
    QObject::connect(menu_.addAction(ShownText(item.Text)), &QAction::triggered,
                     [this, command] { Kernel::Current().Post(window_, WM_COMMAND, command, 0); });
  }
}
