#pragma once

// Internal to platform/instance: it includes Qt.

#include <QObject>

#include "platform/core/WinTypes.h"

// The object this copy offers on the session bus; Show posts the request to its window.
class InstanceService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "de.zellwart.Instance")

 public:
  explicit InstanceService(HWND window, QObject* parent = nullptr)
      : QObject(parent), window_(window) {}

 public slots:
  Q_SCRIPTABLE void Show();

 private:
  HWND window_;
};
