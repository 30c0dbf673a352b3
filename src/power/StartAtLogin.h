#pragma once

#include <string>

// The start at login: an entry in the desktop's autostart folder
// ($XDG_CONFIG_HOME/autostart/zellwart.desktop) that starts the program hidden, with its logs in
// the user's data folder. The entry itself is the switch; nothing goes into zellwart.ini.

std::string AutostartEntryPath();
// The entry's text (a desktop entry).
std::string AutostartEntryText();
bool StartsAtLogin();
// Writes or removes the entry. False when that failed; the entry is then as it was.
bool SetStartAtLogin(bool on);
