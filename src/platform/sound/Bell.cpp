/*
 * Rings the given bell, or plays the type's theme sound through the shared SoundPlayer, and can
 * cancel those plays.
 */
#include "platform/sound/Bell.h"

#include "platform/kernel/ServiceSlot.h"
#include "platform/sound/SoundApi.h"
#include "platform/sound/SoundPlayer.h"

void Bell::Ring(UINT type) {
  // Counted even when nothing sounds.
  ++count_;
  if (bell_) {
    bell_();
  } else if (!scriptedUser_) {
    ServiceSlot<SoundPlayer>::Get().Play(BeepSound(type));
  }
}

void Bell::DropPending() {
  // Nothing rung yet: no sound player to bother.
  if (bell_ || scriptedUser_ || count_ == 0) return;
  if (SoundPlayer* sound = ServiceSlot<SoundPlayer>::Find()) sound->Cancel();
}
