/*
 * Escape posts a close to the window; F1 opens the given help topic.
 */
#include "views/ViewKeys.h"

#include "platform/context/Api.h"

void HandleViewKey(HWND window, WPARAM key, UINT helpTopic) {
  if (key == VK_ESCAPE) PostMessage(window, WM_CLOSE, 0, 0);
  if (key == VK_F1) WinHelp(window, "zellwart.hlp", HELP_CONTEXT, helpTopic);
}
