#pragma once

#include <QObject>
#include <functional>

// logind's announcements of sleep on the system bus (PrepareForSleep). While awake it holds a
// delay lock, so that logind waits until the announcement of a sleep has been handled before
// the machine goes down; the lock is taken again on waking. Without a system bus or logind
// nothing comes.
class LogindSleepSource : public QObject {
  Q_OBJECT

 public:
  explicit LogindSleepSource(std::function<void(bool)> announce);
  ~LogindSleepSource() override;

  // The machine has been awake a good while after an announced sleep whose wake never came:
  // the delay lock is taken again, as after a wake.
  void WokeUnannounced();

 private slots:
  void PrepareForSleep(bool sleeping);

 private:
  void TakeDelayLock();
  void ReleaseDelayLock();

  std::function<void(bool)> announce_;
  int lock_ = -1;
  bool connected_ = false;
  bool sleeping_ = false;
};
