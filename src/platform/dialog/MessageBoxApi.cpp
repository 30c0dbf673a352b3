/*
 * Entry points that replace a null text or caption with an empty string and pass the request, or
 * the close, to the platform core.
 */
#include "platform/dialog/MessageBoxApi.h"

#include "platform/core/PlatformCore.h"

int MessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  MessageBoxRequest request{owner, text ? text : "", caption ? caption : "", style};
  return Platform::Current().Core().AskMessageBox(request);
}

void CloseMessageBox(HWND owner, const char* caption) {
  Platform::Current().Core().CloseMessageBoxes(owner, caption ? caption : "");
}
