/*
 * Builds and wires the subsystems of one platform context. The constructor makes the subsystems
 * needed from the start, connects the write-fault, tray-icon, menu-change and end hooks to this
 * object, and installs a ServiceSlot accessor for each subsystem. Help window, sound, battery
 * monitor and sleep watch are made only when their slot is first reached. For a scripted user the
 * constructor sets no dialog responders, instance bus or notification sender. RemoveServices is
 * static, and Platform calls it after deleting the core.
 */
#include "platform/context/PlatformCore.h"

#include <QApplication>
#include <QDialog>

#include "platform/access/AccessFactory.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/dialog/MessageBoxDialog.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileFaults.h"
#include "platform/file/ProgramFolder.h"
#include "platform/filedialog/SaveDialog.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/help/HelpWindow.h"
#include "platform/inhibit/AwakeKeeper.h"
#include "platform/instance/SessionInstanceBus.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/load/SteadyLoad.h"
#include "platform/resource/ResourceApi.h"
#include "platform/sleep/SleepWatch.h"
#include "platform/sound/Bell.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/translate/Translator.h"
#include "platform/tray/TrayApi.h"
#include "platform/tray/TrayState.h"
#include "platform/window/TApplication.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

PlatformCore::PlatformCore(Platform::Options options)
    : Kernel({.manualClock = options.manualClock,
              .startSeconds = options.startSeconds,
              .scriptedUser = options.scriptedUser}),
      translator_(std::make_unique<Translator>(options.language)),
      gdi_(std::make_unique<GdiRegistry>()),
      bell_(std::make_unique<Bell>(std::move(options.bell), options.scriptedUser)),
      load_(std::make_unique<SteadyLoad>(options.manualClock)),
      awake_(std::make_unique<AwakeKeeper>(options.scriptedUser)),
      tray_(std::make_unique<TrayState>()) {
  // Only a person at the desk gets the interactive responders and session-bus connections; for a
  // scripted user they stay unset until a test sets them through Platform.
  if (!options.scriptedUser) {
    messageBoxes_.SetResponder(MessageBoxDialog::Ask);
    fileDialogs_.SetResponder(AskUserToSave);
    instanceBus_ = std::make_unique<SessionInstanceBus>();
    notificationSender_ = SessionBusSender();
  }
  // Each hook below captures this; the destructor unhooks the write fault, and RemoveServices
  // empties the slots after this object is deleted.
  SetWriteFaultHook([this](const std::string& path) { return TakeWriteFault(path); });
  tray_->programIcon = [this] { return gdi_->Icon(LoadIcon(0, "ZELLWART")); };
  menus_.SetChangeListener([this](HMENU menu) { MenuChanged(menu); });
  SetEndHandlers([this] { CloseEverything(); },
                 // The help window outlives the dialogs that open it, but not the program.
                 [this] {
                   if (help_) help_->Close();
                 });
  InstallServices();
  AccessFactory::Install();
}

PlatformCore::~PlatformCore() {
  // The tray icon goes first, before anything it might post to.
  tray_->peer.reset();
  // The fault hook and the hard-link refusal are set outside this object, so they are put back
  // here, and the next context does not inherit them.
  SetWriteFaultHook(nullptr);
  SetHardLinksRefused(false);
  // A wait cursor left behind would stay over the next context's windows.
  if (Cursor() && Cursor() == LoadCursor(0, IDC_WAIT)) QGuiApplication::restoreOverrideCursor();
  // Clears the current application, so a later context does not find one from this context.
  if (TApplication::Current()) TApplication::SetCurrent(nullptr);
}

// Each subsystem reaches its state through its slot; the slots stay filled for the context's
// whole life, so that the subsystems' own ends can still use each other.
void PlatformCore::InstallServices() {
  ServiceSlot<GdiRegistry>::Install([this]() -> GdiRegistry& { return *gdi_; });
  ServiceSlot<MenuRegistry>::Install([this]() -> MenuRegistry& { return menus_; });
  // Help, Sound, Battery and Sleep make their subsystem on the first reach through the slot, so a
  // context that never uses one never builds it.
  ServiceSlot<HelpWindow>::Install([this]() -> HelpWindow& { return Help(); });
  ServiceSlot<SoundPlayer>::Install([this]() -> SoundPlayer& { return Sound(); });
  ServiceSlot<Bell>::Install([this]() -> Bell& { return *bell_; });
  ServiceSlot<BatteryMonitor>::Install([this]() -> BatteryMonitor& { return Battery(); });
  ServiceSlot<SteadyLoad>::Install([this]() -> SteadyLoad& { return *load_; });
  ServiceSlot<AwakeKeeper>::Install([this]() -> AwakeKeeper& { return *awake_; });
  ServiceSlot<SleepWatch>::Install([this]() -> SleepWatch& { return Sleep(); });
  ServiceSlot<MessageBoxes>::Install([this]() -> MessageBoxes& { return messageBoxes_; });
  ServiceSlot<FileDialogScript>::Install([this]() -> FileDialogScript& { return fileDialogs_; });
  ServiceSlot<ShellScript>::Install([this]() -> ShellScript& { return shell_; });
  ServiceSlot<NotifyState>::Install([this]() -> NotifyState& { return notifications_; });
  ServiceSlot<NotificationSender>::Install(
      [this]() -> NotificationSender& { return notificationSender_; });
  ServiceSlot<HeldProgramFolder>::Install(
      [this]() -> HeldProgramFolder& { return programFolder_; });
  ServiceSlot<TrayState>::Install([this]() -> TrayState& { return *tray_; });
  ServiceSlot<std::unique_ptr<InstanceBus>>::Install(
      [this]() -> std::unique_ptr<InstanceBus>& { return instanceBus_; });
  ServiceSlot<Translator>::Install([this]() -> Translator& { return *translator_; });
}

// Empties each slot that InstallServices fills; it is static because it runs after the core has
// been deleted.
void PlatformCore::RemoveServices() {
  ServiceSlot<Translator>::Remove();
  ServiceSlot<GdiRegistry>::Remove();
  ServiceSlot<MenuRegistry>::Remove();
  ServiceSlot<HelpWindow>::Remove();
  ServiceSlot<SoundPlayer>::Remove();
  ServiceSlot<Bell>::Remove();
  ServiceSlot<BatteryMonitor>::Remove();
  ServiceSlot<SteadyLoad>::Remove();
  ServiceSlot<AwakeKeeper>::Remove();
  ServiceSlot<SleepWatch>::Remove();
  ServiceSlot<MessageBoxes>::Remove();
  ServiceSlot<FileDialogScript>::Remove();
  ServiceSlot<ShellScript>::Remove();
  ServiceSlot<NotifyState>::Remove();
  ServiceSlot<NotificationSender>::Remove();
  ServiceSlot<HeldProgramFolder>::Remove();
  ServiceSlot<TrayState>::Remove();
  ServiceSlot<std::unique_ptr<InstanceBus>>::Remove();
}

// The slot hands out a reference to the unique_ptr itself, so later lookups see the new bus; the
// old bus is deleted here.
void PlatformCore::SetInstanceBus(std::unique_ptr<InstanceBus> bus) {
  instanceBus_ = std::move(bus);
}

TWindow* PlatformCore::Find(HWND handle) const {
  return TWindow::FromHandle(handle);
}

HelpWindow& PlatformCore::Help() {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  return *help_;
}

SoundPlayer& PlatformCore::Sound() {
  if (!sound_) sound_ = std::make_unique<SoundPlayer>();
  return *sound_;
}

BatteryMonitor& PlatformCore::Battery() {
  if (!battery_) {
    // The monitor's callback posts a power-status-change broadcast to the window it names, in the
    // form of the Windows message.
    battery_ = std::make_unique<BatteryMonitor>(
        [this](HWND window) { Post(window, WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0); });
  }
  return *battery_;
}

void PlatformCore::SetLoadDuty(double duty) {
  load_->Set(duty);
}

double PlatformCore::LoadDuty() const {
  return load_->Get();
}

bool PlatformCore::KeepingAwake() const {
  return awake_->Keeping();
}

SleepWatch& PlatformCore::Sleep() {
  if (!sleep_) sleep_ = std::make_unique<SleepWatch>();
  return *sleep_;
}

TApplication* PlatformCore::Application() const {
  return TApplication::Current();
}

void PlatformCore::SetApplication(TApplication* app) {
  TApplication::SetCurrent(app);
}

// Rejects each visible top-level dialog, then closes the help window; hidden dialogs are left
// alone.
void PlatformCore::CloseEverything() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
      dialog->reject();
    }
  }
  if (help_) help_->Close();
}

void PlatformCore::SetWriteFault(std::int64_t afterBytes, const std::string& path) {
  writeFaultAfterBytes_ = afterBytes;
  writeFaultPath_ = path;
}

// The bytes that the next write of path may put down before the fault hits it, or −1 when no
// fault is set for it. A fault hits once.
std::int64_t PlatformCore::TakeWriteFault(const std::string& path) {
  // A negative count means no fault. E.g. after SetWriteFault(100, "a"), a write of "b" gets −1,
  // the next write of "a" gets 100, and the one after that gets −1.
  if (writeFaultAfterBytes_ < 0) return -1;
  if (!writeFaultPath_.empty() && writeFaultPath_ != path) return -1;
  const std::int64_t bytes = writeFaultAfterBytes_;
  writeFaultAfterBytes_ = -1;
  return bytes;
}

int PlatformCore::BeepCount() const {
  return bell_->Count();
}

const std::optional<TrayIcon>& PlatformCore::ShownTrayIcon() const {
  return tray_->shown;
}

// Turning the tray on also calls TrayCameUp; turning it off only changes the flag.
void PlatformCore::SetTrayForTests(bool available) {
  tray_->availableForTests = available;
  if (available) TrayCameUp();
}

void PlatformCore::MenuChanged(HMENU menu) {
  Menu* m = menus_.Find(menu);
  // System menus and unknown handles are skipped; only a window with a peer and a menu bar gets
  // its bar rebuilt.
  if (!m || m->isSystemMenu) return;
  TWindow* window = Find(m->owner);
  if (window && window->GetPeer() && window->MenuHandle()) {
    window->GetPeer()->SyncMenuBar(window->MenuHandle());
  }
}
