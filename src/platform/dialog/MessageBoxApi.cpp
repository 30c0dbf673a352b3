#include "platform/dialog/MessageBoxApi.h"

#include "platform/dialog/MessageBoxes.h"
#include "platform/kernel/ServiceSlot.h"

int MessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  MessageBoxRequest request{owner, text ? text : "", caption ? caption : "", style};
  return ServiceSlot<MessageBoxes>::Get().Ask(request);
}

void CloseMessageBox(HWND owner, const char* caption) {
  ServiceSlot<MessageBoxes>::Get().Close(owner, caption ? caption : "");
}
