#include "platform/sound/SoundApi.h"

#include "platform/kernel/ServiceSlot.h"
#include "platform/kernel/WinConstants.h"
#include "platform/sound/SoundPlayer.h"

const char* BeepSound(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
      return "dialog-error";
    case MB_ICONQUESTION:
      return "window-question";
    case MB_ICONEXCLAMATION:
      return "dialog-warning";
    default:
      return "bell";
  }
}

void PlayEventSound(const std::string& eventId) {
  ServiceSlot<SoundPlayer>::Get().Play(eventId);
}
