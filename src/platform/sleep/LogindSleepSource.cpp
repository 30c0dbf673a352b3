/*
 * Follows logind's PrepareForSleep signal on the system bus, passing each announcement to
 * announce_, while holding a delay inhibitor lock so the program has time to act before sleep. The
 * lock is a file descriptor from an asynchronous Inhibit call; it is closed when sleep is
 * announced, which lets sleep go on, and taken again on waking.
 */
#include "platform/sleep/LogindSleepSource.h"
#include "platform/translate/ShownText.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

}  // namespace

LogindSleepSource::LogindSleepSource(std::function<void(bool)> announce)
    : announce_(std::move(announce)) {
  QDBusConnection bus = QDBusConnection::systemBus();
  // Without a system bus nothing is connected, no lock is taken and announce_ is never called.
  if (!bus.isConnected()) return;
  connected_ = bus.connect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this,
                           SLOT(PrepareForSleep(bool)));
  if (connected_) TakeDelayLock();
}

LogindSleepSource::~LogindSleepSource() {
  if (connected_) {
    QDBusConnection::systemBus().disconnect(kService, kPath, kManager,
                                            QStringLiteral("PrepareForSleep"), this,
                                            SLOT(PrepareForSleep(bool)));
  }
  // Runs whether or not connected; with no lock held it does nothing.
  ReleaseDelayLock();
}

void LogindSleepSource::TakeDelayLock() {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
  call << QStringLiteral("sleep") << QStringLiteral("Zellwart")
       << ShownText("Die laufende Entleerung wird vor dem Ruhezustand aufgezeichnet.")
       << QStringLiteral("delay");
  // Parented to this, and the lambda uses this as context, so a late answer after destruction is
  // neither handled nor leaked.
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
    // Without logind (or without the right to delay) sleep is still announced, just not waited
    // for.
    if (reply.isError() || !reply.value().isValid()) return;
    // Any earlier lock is closed first, so at most one descriptor is held.
    ReleaseDelayLock();
    // A sleep announced before the answer came must not wait for this lock.
    if (sleeping_) return;
    // Duplicated because the reply's descriptor is closed with the reply; lock_ owns the copy.
    lock_ = ::dup(reply.value().fileDescriptor());
  });
}

void LogindSleepSource::ReleaseDelayLock() {
  // -1 means no lock is held.
  if (lock_ < 0) return;
  ::close(lock_);
  lock_ = -1;
}

void LogindSleepSource::WokeUnannounced() {
  // For a wake the bus never announced: clears the sleeping state and takes a lock again if none
  // is held.
  sleeping_ = false;
  if (connected_ && lock_ < 0) TakeDelayLock();
}

void LogindSleepSource::PrepareForSleep(bool sleeping) {
  sleeping_ = sleeping;
  announce_(sleeping);
  if (sleeping) {
    // Closed after announce_ has run, so logind waits for the announcement to be handled.
    ReleaseDelayLock();
  } else {
    // On waking, a fresh lock for the next sleep.
    TakeDelayLock();
  }
}
