#pragma once

#include <string>

// Hours and minutes as the clock window and the tray show them: "01:05".
std::string TimeText(int hours, int minutes);
