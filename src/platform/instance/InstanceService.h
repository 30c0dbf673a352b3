#pragma once

// Internal to platform/instance: it includes Qt.

#include <QObject>
#include <functional>

// The object this copy offers on the session bus; Show calls the function it was made with.
class InstanceService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "de.zellwart.Instance")

 public:
  explicit InstanceService(std::function<void()> show, QObject* parent = nullptr)
      : QObject(parent), show_(std::move(show)) {}

 public slots:
  Q_SCRIPTABLE void Show() { show_(); }

 private:
  std::function<void()> show_;
};
