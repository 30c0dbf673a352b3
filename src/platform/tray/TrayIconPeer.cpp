/*
 * Keeps the Qt tray icon in step with the TrayIcon values it is given. Clicks on the icon and on
 * its menu items post WM_COMMAND to the window last passed to Show. Show sets the tooltip every
 * time, but redraws the picture only when the charge or charging changes, and rebuilds the menu
 * only when its items differ. BatteryIcon draws the battery on a transparent square of 32 pixels.
 */
#include "platform/tray/TrayIconPeer.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/WinConstants.h"
#include "platform/translate/ShownText.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kLowLevel = 20;

}  // namespace

TrayIconPeer::TrayIconPeer(const QIcon& programIcon) : programIcon_(programIcon) {
  icon_.setIcon(programIcon);
  icon_.setContextMenu(&menu_);
  QObject::connect(&icon_, &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     // Only a plain click (Trigger) posts; a ClickCommand of 0 makes the click do
                     // nothing.
                     if (reason == QSystemTrayIcon::Trigger && clickCommand_) {
                       Kernel::Current().Post(window_, WM_COMMAND, clickCommand_, 0);
                     }
                   });
}

void TrayIconPeer::Show(HWND window, const TrayIcon& icon) {
  window_ = window;
  clickCommand_ = icon.ClickCommand;
  icon_.setToolTip(ShownText(icon.ToolTip));
  // level_ starts empty and charging_ false, so a first icon without a charge keeps the program
  // icon set in the constructor.
  if (icon.ChargeLevel != level_ || icon.Charging != charging_) {
    level_ = icon.ChargeLevel;
    charging_ = icon.Charging;
    icon_.setIcon(level_ ? BatteryIcon(*level_, charging_) : programIcon_);
  }
  // The tooltip changes every minute of a run; the menu only with the run, and rebuilding it
  // would close it under the user's pointer.
  if (icon.Items != items_) RebuildMenu(icon.Items);
  icon_.show();
}

void TrayIconPeer::RebuildMenu(const std::vector<TrayMenuItem>& items) {
  items_ = items;
  // The menu's old actions go with it, and their connections with them.
  menu_.clear();
  for (const TrayMenuItem& item : items) {
    // The command is captured by value, but window_ is read when the item is chosen, so it follows
    // later Show calls.
    const UINT command = item.Command;
    QObject::connect(menu_.addAction(ShownText(item.Text)), &QAction::triggered,
                     [this, command] { Kernel::Current().Post(window_, WM_COMMAND, command, 0); });
  }
}

QIcon TrayIconPeer::BatteryIcon(int level, bool charging) {
  QPixmap picture(kIconSize, kIconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // An upright battery: the body with its terminal on top, filled from the bottom.
  const QRectF body(7, 5, 18, 25);
  painter.setPen(QPen(QColor(40, 40, 40), 2));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(body, 2, 2);
  painter.fillRect(QRectF(12, 2, 8, 3), QColor(40, 40, 40));
  // The fill fits inside a 2-pixel inset: 25 minus 4 leaves 21, so level 50 fills 10.5 pixels from
  // the bottom. Levels outside 0 to 100 are clamped.
  const double height = (body.height() - 4) * std::clamp(level, 0, 100) / 100.0;
  // At 20 or below the fill is red, otherwise green; the colour is chosen from the unclamped
  // level.
  const QColor fill = level <= kLowLevel ? QColor(200, 30, 30) : QColor(40, 160, 40);
  painter.fillRect(QRectF(body.left() + 2, body.bottom() - 2 - height, body.width() - 4, height),
                   fill);
  if (charging) {
    // A bolt across the body.
    const QPointF bolt[] = {{18, 8}, {11, 18}, {16, 18}, {14, 27}, {21, 15}, {16, 15}};
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(255, 210, 0));
    painter.drawPolygon(bolt, 6);
  }
  painter.end();
  return QIcon(picture);
}
