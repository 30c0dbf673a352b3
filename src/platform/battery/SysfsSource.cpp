#include "platform/battery/SysfsSource.h"

#include <QSocketNotifier>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/battery/ReadPowerSupplies.h"
#include "platform/battery/SysfsPolling.h"
#include "platform/battery/UdevLibrary.h"
#include "platform/kernel/TimeApi.h"

namespace {

constexpr int kSettleMs = 2000;
// The program asks once a minute while it shows a time; this poll comes only when nobody asked.
constexpr int kPollMs = 90 * 1000;

}  // namespace

struct SysfsSource::Shared {
  std::mutex mutex;
  std::condition_variable asked;
  bool wanted = false;            // a reading is asked for
  std::int64_t at = 0;            // the calendar second it was asked at
  SysfsSource* source = nullptr;  // null once the source is gone: the thread ends
};

SysfsSource::SysfsSource(std::string folder, std::function<void(const BatteryState&)> report)
    : folder_(std::move(folder)), report_(std::move(report)) {
  shared_ = std::make_shared<Shared>();
  shared_->source = this;
  std::thread([shared = shared_, folder = folder_] { Read(shared, folder); }).detach();
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMs);
  connect(settle_, &QTimer::timeout, this, [this] { ReadNow(); });
  OpenMonitor();
  poll_ = new QTimer(this);
  poll_->setTimerType(Qt::VeryCoarseTimer);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, [this] { ReadNow(); });
  // The first reading comes from the event loop, like every later one.
  QTimer::singleShot(0, this, [this] { ReadNow(); });
}

SysfsSource::~SysfsSource() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->source = nullptr;
  }
  shared_->asked.notify_one();
  delete notifier_;
  if (monitor_) udev_->MonitorUnref(monitor_);
  if (context_) udev_->Unref(context_);
}

void SysfsSource::OpenMonitor() {
  udev_ = UdevLibrary::Get();
  if (!udev_) return;
  context_ = udev_->New();
  if (!context_) return;
  monitor_ = udev_->MonitorNew(context_, "udev");
  if (monitor_ && udev_->MonitorMatch(monitor_, "power_supply", nullptr) >= 0 &&
      udev_->MonitorEnable(monitor_) >= 0) {
    notifier_ = new QSocketNotifier(udev_->MonitorFd(monitor_), QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { EventArrived(); });
    return;
  }
  if (monitor_) udev_->MonitorUnref(monitor_);
  monitor_ = nullptr;
}

void SysfsSource::EventArrived() {
  while (udev_device* device = udev_->MonitorReceive(monitor_)) udev_->DeviceUnref(device);
  ReadNow();
  settle_->start();
  // A battery that sends events for its figures is never polled: each event puts the poll off.
  if (poll_->isActive()) poll_->start();
}

void SysfsSource::Poll() {
  if (poll_->isActive()) {
    ReadNow();
    poll_->start();
  }
}

void SysfsSource::ReadNow() {
  if (reading_) {
    readAgain_ = true;
    return;
  }
  reading_ = true;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->wanted = true;
    shared_->at = CurrentTime();
  }
  shared_->asked.notify_one();
}

void SysfsSource::Read(const std::shared_ptr<Shared>& shared, const std::string& folder) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->asked.wait(lock, [&] { return shared->wanted || !shared->source; });
    if (!shared->source) return;
    shared->wanted = false;
    const std::int64_t at = shared->at;
    lock.unlock();
    const BatteryState state = ReadPowerSupplies(folder, at);
    // Handed to the source in the event loop, unless it has gone meanwhile; the lock keeps it
    // from going while the hand-over is posted.
    lock.lock();
    if (shared->source) {
      QMetaObject::invokeMethod(
          shared->source, [source = shared->source, state] { source->Delivered(state); },
          Qt::QueuedConnection);
    }
  }
}

void SysfsSource::Delivered(const BatteryState& state) {
  reading_ = false;
  if (!SysfsPollWanted(state, monitor_ != nullptr)) {
    poll_->stop();
  } else if (!poll_->isActive()) {
    poll_->start();
  }
  report_(state);
  if (readAgain_) {
    readAgain_ = false;
    ReadNow();
  }
}
