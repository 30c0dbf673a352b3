#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <cstdint>

// Internal to the platform (Qt D-Bus). The two locks of a run that must not be disturbed: a
// screensaver inhibition on the session bus (a cookie, given back with UnInhibit) and a logind
// inhibitor lock of "sleep:idle" on the system bus (a file descriptor, given back by closing
// it). Both are asked for asynchronously; an answer that comes after the release is given back
// at once.
class IdleInhibitor : public QObject {
  Q_OBJECT

 public:
  IdleInhibitor();
  ~IdleInhibitor() override;

  void Hold(const QString& reason);
  void Release();
  bool Held() const { return held_; }

 private:
  void AskScreenSaver(const QString& reason);
  void AskLogind(const QString& reason);
  void GiveBackCookie(std::uint32_t cookie);

  bool held_ = false;
  // Each hold has its own number, so an answer can tell whether its hold is still wanted.
  std::uint64_t generation_ = 0;
  std::uint32_t cookie_ = 0;
  bool haveCookie_ = false;
  QDBusUnixFileDescriptor sleepLock_;
};
