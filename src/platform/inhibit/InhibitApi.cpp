/*
 * Records the keep-awake wish in the current platform core and, unless the user is scripted, holds
 * or releases the core's shared IdleInhibitor.
 */
#include "platform/inhibit/InhibitApi.h"

#include "platform/core/PlatformCore.h"
#include "platform/inhibit/IdleInhibitor.h"

void KeepAwake(const char* reason) {
  PlatformCore& core = Platform::Current().Core();
  core.SetKeepingAwake(true);
  if (!core.ScriptedUser()) core.Inhibitor().Hold(QString::fromUtf8(reason));
}

void AllowIdle() {
  PlatformCore& core = Platform::Current().Core();
  core.SetKeepingAwake(false);
  if (!core.ScriptedUser()) core.Inhibitor().Release();
}

bool KeepingAwake() {
  return Platform::Current().Core().KeepingAwake();
}
