#pragma once

#include "platform/core/WinTypes.h"

// Shows a modal message box with the given owner, text, caption and style (MB_YESNO or MB_OK,
// with MB_ICONSTOP, MB_ICONQUESTION or MB_ICONEXCLAMATION) and returns the button pressed:
// IDYES, IDNO or IDOK. Text and caption are UTF-8.
int MessageBox(HWND owner, const char* text, const char* caption, UINT style);

// Closes the open message box of this owner and caption as if refused (No, or OK), when its
// question has lost its reason; nothing happens when none is open.
void CloseMessageBox(HWND owner, const char* caption);
