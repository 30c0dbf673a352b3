#include "platform/HelpApi.h"

// The help window is not there yet: every call reports that no help could be shown.
BOOL WinHelp(HWND, const char*, UINT, DWORD) {
  return FALSE;
}
