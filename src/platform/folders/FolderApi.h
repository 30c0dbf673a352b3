#pragma once

#include <string>

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config. A relative value of the
// variable does not count, as the desktop's rules say.
std::string UserConfigFolder();

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string UserDataFolder();

// The file of the running program, as the kernel names it; empty where that is not known.
std::string RunningProgramFile();

// The file that a search of $PATH finds for a command's name, as a shell would run it; empty
// where none is found.
std::string FindOnPath(const std::string& name);
