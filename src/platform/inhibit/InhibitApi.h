#pragma once

// Asks the desktop not to blank or dim the screen and not to suspend while idle (the session's
// screensaver and logind, both asked without waiting for their answers), until AllowIdle.
// Where a service is missing nothing happens and nothing is said. A second call while held
// changes nothing. Under a scripted user no bus is asked; tests read KeepingAwake.
void KeepAwake(const char* reason);
void AllowIdle();
bool KeepingAwake();
