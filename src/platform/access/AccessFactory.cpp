/*
 * Registers a factory with Qt accessibility that maps platform widgets to their interfaces. Frames
 * get FrameAccessible, client views get ControlAccessible, widgets that ScrollBarAccessible
 * recognises get that class, and the dialog carrying the message box object name gets a plain
 * widget interface with the alert role.
 */
#include "platform/access/AccessFactory.h"

#include <QAccessibleWidget>
#include <QDialog>

#include "platform/access/ControlAccessible.h"
#include "platform/access/FrameAccessible.h"
#include "platform/access/ScrollBarAccessible.h"
#include "platform/dialog/MessageBoxDialog.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameWidget.h"

namespace {

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<FrameWidget*>(object)) return new FrameAccessible(frame);
  if (auto* view = dynamic_cast<ClientView*>(object)) return new ControlAccessible(view);
  if (ScrollBarAccessible::ControlOf(object)) {
    return new ScrollBarAccessible(static_cast<QWidget*>(object));
  }
  auto* box = qobject_cast<QDialog*>(object);
  if (box && box->objectName() == QLatin1String(MessageBoxDialog::kObjectName)) {
    return new QAccessibleWidget(box, QAccessible::AlertMessage);
  }
  // Null lets Qt fall back to its other factories and its own interfaces for any other object.
  return nullptr;
}

}  // namespace

namespace AccessFactory {

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace AccessFactory
