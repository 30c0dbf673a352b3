#pragma once

#include <string>

// The start at login: an entry in the desktop's autostart folder
// ($XDG_CONFIG_HOME/autostart/zellwart.desktop) that starts the program hidden, with its logs in
// the user's data folder. The entry itself is the switch; nothing goes into zellwart.ini.

std::string AutostartEntryPath();
// How the entry names the program, given the file of the running program and the file a search
// of $PATH finds for "zellwart" (either may be empty): by its name where that finds this very
// program (or where the program's file is not known), else by its own path, so that a copy in
// a build folder or a prefix outside $PATH starts at login too.
std::string AutostartProgram(const std::string& running, const std::string& onPath);
// The entry's text (a desktop entry) that starts the program named so.
std::string AutostartEntryText(const std::string& program);
bool StartsAtLogin();
// Writes or removes the entry. False when that failed; the entry is then as it was.
bool SetStartAtLogin(bool on);
