#pragma once

#include <string>

// The sound of the desktop's sound theme that stands for a message beep of this type
// (0 or an MB_ICON… value).
const char* BeepSound(unsigned type);

// Plays an event sound of the desktop's sound theme ("bell", "dialog-warning", …), or the
// window system's bell where no sound can be played. Returns at once; never fails.
void PlayEventSound(const std::string& eventId);
