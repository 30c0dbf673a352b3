#pragma once

#include "platform/kernel/WinTypes.h"

// What a window the program draws itself is to assistive technology (a screen reader). Dialog
// controls, captions and the texts a window draws are told without these calls; they add what a
// drawing alone cannot say.
inline constexpr int ACCESS_TOOLBAR = 1;
inline constexpr int ACCESS_STATUSBAR = 2;

void SetAccessRole(HWND window, int role);
// A button drawn in the window at rect (client coordinates) that issues command. Its name is the
// command's text in the menu of the window's top-level window; pressing it clicks its middle.
void SetAccessButton(HWND window, int index, const RECT& rect, UINT command, BOOL enabled);
