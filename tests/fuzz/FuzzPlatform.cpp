// The platform services the log code calls besides files, for the fuzz target: a fixed date, a
// message box that nobody answers, and no platform context (so no test fault switches).

#include <cstdlib>

#include "platform/core/Platform.h"
#include "platform/core/TimeApi.h"
#include "platform/core/WinConstants.h"
#include "platform/dialog/MessageBoxApi.h"

std::int64_t CurrentTime() {
  return 795268800;
}

Clock::Date CurrentDate() {
  return {1995, 3, 15};
}

int MessageBox(HWND, const char*, const char*, UINT) {
  return IDOK;
}

bool Platform::Exists() {
  return false;
}

Platform& Platform::Current() {
  std::abort();
}
