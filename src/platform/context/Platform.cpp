#include "platform/context/Platform.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/context/PlatformCore.h"
#include "platform/context/QtStartup.h"
#include "platform/file/FileFaults.h"
#include "platform/kernel/ManualClock.h"

namespace {

Platform* current = nullptr;

// Qt's own notes (a missing runtime folder, what a display plug-in cannot do) are not for the
// user; only its critical messages go to the terminal.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

// Qt allows one application object per process; it is made on first use and kept.
void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  qInstallMessageHandler(QuietQtMessages);
  static int argc = 1;
  static char name[] = "zellwart";
  static char* argv[] = {name, nullptr};
  QtStartup::BeforeApplication();
  new QApplication(argc, argv);
  // Names the desktop entry, so that a Wayland compositor and the task bar find the icon.
  QGuiApplication::setDesktopFileName("zellwart");
  // The name a tray shows for the icon's item, and the class of the X windows ("zellwart" stays
  // their instance name, which the desktop entry's StartupWMClass names).
  QCoreApplication::setApplicationName("Zellwart");
}

}  // namespace

Platform::Platform(Options options) {
  if (current) {
    std::fprintf(stderr, "only one platform context may exist at a time\n");
    std::abort();
  }
  EnsureQtApplication();
  QtStartup::FollowLanguage(options.language);
  core_ = std::make_unique<PlatformCore>(options);
  current = this;
}

Platform::~Platform() {
  QCoreApplication::sendPostedEvents(nullptr, 0);
  core_.reset();
  PlatformCore::RemoveServices();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  current = nullptr;
}

Platform& Platform::Current() {
  if (!current) {
    std::fprintf(stderr, "a platform function was called without a platform context\n");
    std::abort();
  }
  return *current;
}

bool Platform::Exists() {
  return current != nullptr;
}

bool Platform::DesktopAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && value[0]) return true;
  }
  return false;
}

Clock& Platform::GetClock() {
  return core_->GetClock();
}

ManualClock& Platform::Manual() {
  if (!core_->GetClock().IsManual()) {
    std::fprintf(stderr, "the platform runs on the real clock\n");
    std::abort();
  }
  return static_cast<ManualClock&>(core_->GetClock());
}

void Platform::ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  core_->ProcessQueue();
}

void Platform::DisposeClosedWidgets() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Platform::Advance(std::int64_t milliseconds) {
  Manual().AdvanceMilliseconds(milliseconds);
  ProcessMessages();
}

void Platform::AdvanceSeconds(std::int64_t seconds) {
  for (std::int64_t i = 0; i < seconds; ++i) Advance(1000);
}

void Platform::SetTimerFailure(bool fail) {
  core_->SetTimerFailure(fail);
}

void Platform::SetMessageBoxResponder(std::function<int(const MessageBoxRequest&)> responder) {
  core_->SetMessageBoxResponder(std::move(responder));
}

void Platform::SetWriteFaultAfterBytes(std::int64_t bytes, const std::string& path) {
  core_->SetWriteFault(bytes, path);
}

void Platform::RefuseHardLinks(bool refused) {
  SetHardLinksRefused(refused);
}

const std::vector<MessageBoxRequest>& Platform::MessageBoxLog() const {
  return core_->MessageBoxLog();
}

void Platform::SetFileDialogResponder(
    std::function<std::optional<std::string>(FileDialogRequest&)> responder) {
  core_->FileDialogs().SetResponder(std::move(responder));
}

const std::vector<FileDialogRequest>& Platform::FileDialogLog() const {
  return core_->FileDialogs().Log();
}

void Platform::SetShellResponder(std::function<int(const ShellRequest&)> responder) {
  core_->Shell().SetResponder(std::move(responder));
}

const std::vector<ShellRequest>& Platform::ShellLog() const {
  return core_->Shell().Log();
}

void Platform::SetModalHook(std::function<void(HWND)> hook) {
  core_->SetModalHook(std::move(hook));
}

int Platform::BeepCount() const {
  return core_->BeepCount();
}

const std::vector<DesktopNotification>& Platform::NotificationLog() const {
  return core_->NotificationLog();
}

void Platform::SetTrayAvailable(bool available) {
  core_->SetTrayForTests(available);
}

const std::optional<TrayIcon>& Platform::ShownTrayIcon() const {
  return core_->ShownTrayIcon();
}
