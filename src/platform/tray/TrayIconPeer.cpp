#include "platform/tray/TrayIconPeer.h"

#include "platform/gdi/GdiRegistry.h"
#include "platform/resource/ResourceApi.h"
#include "platform/window/WindowApi.h"

TrayIconPeer::TrayIconPeer() {
  if (GdiRegistry::Current()) icon_.setIcon(GdiRegistry::Current()->Icon(LoadIcon(0, "ZELLWART")));
  icon_.setContextMenu(&menu_);
  QObject::connect(&icon_, &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger && clickCommand_) {
                       PostMessage(window_, WM_COMMAND, clickCommand_, 0);
                     }
                   });
}

void TrayIconPeer::Show(HWND window, const TrayIcon& icon) {
  window_ = window;
  clickCommand_ = icon.ClickCommand;
  icon_.setToolTip(QString::fromStdString(icon.ToolTip));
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
    QObject::connect(menu_.addAction(QString::fromStdString(item.Text)), &QAction::triggered,
                     [this, command] { PostMessage(window_, WM_COMMAND, command, 0); });
  }
}
