#pragma once

#include <string>

// The folder for the logs when the program is asked to keep them in the user's data folder:
// "zellwart" in $XDG_DATA_HOME (or ~/.local/share).
std::string DataHomeFolder();

// Makes that folder (and what is missing above it) and makes it the current folder, so that
// start-up takes it as the program folder. When it cannot, tells the user and returns false.
bool EnterDataHome();
