/*
 * Maps a beep type to a sound theme event name; only the icon bits count, and any other icon gives
 * the plain bell.
 */
#include "platform/sound/SoundApi.h"

#include "platform/core/PlatformCore.h"
#include "platform/core/WinConstants.h"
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
