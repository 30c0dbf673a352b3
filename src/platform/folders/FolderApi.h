#pragma once

#include <string>

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config. A relative value of the
// variable does not count, as the desktop's rules say.
std::string UserConfigFolder();

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string UserDataFolder();
