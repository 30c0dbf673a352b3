#pragma once

#include "platform/gdi/GdiApi.h"
#include "platform/kernel/WinConstants.h"
#include "platform/kernel/WinTypes.h"

// Window functions of the platform. An unknown or destroyed window handle makes them fail
// harmlessly (FALSE, 0, or nothing done).

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts the message (without parameters) to a window once the window has first been painted on
// the screen, so that work that can wait comes after it: right after that paint, at once when it
// has been painted already, and when the window is shown hidden or minimised, where no paint
// comes. Without a screen (a scripted user) the window's own first paint counts.
BOOL PostAfterFirstPaint(HWND window, UINT message);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int showCommand);
BOOL IsWindowVisible(HWND window);
// Whether the window is minimised.
BOOL IsIconic(HWND window);
void SetWindowText(HWND window, const char* text);
// Enables or disables mouse and keyboard input to a window; returns whether it was disabled.
BOOL EnableWindow(HWND window, BOOL enable);
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void GetClientRect(HWND window, RECT* rect);
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
HWND SetFocus(HWND window);
// Mouse capture: the window keeps getting the mouse until it releases it.
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
BOOL BringWindowToTop(HWND window);

// Timers: the window gets WM_TIMER with the identifier in wParam every interval. Returns the
// identifier (never 0) or 0 when no timer could be given.
UINT SetTimer(HWND window, UINT id, UINT intervalMs, void* callback);
BOOL KillTimer(HWND window, UINT id);

// The system cursors. While the wait cursor is set it shows over every window of the program;
// setting the arrow (or 0) gives each window its own cursor back.
inline const char* const IDC_ARROW = MAKEINTRESOURCE(32512);
inline const char* const IDC_WAIT = MAKEINTRESOURCE(32514);
// Only the system cursors exist; any other name gives 0.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
// Returns the cursor set before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The state of a key while a key message is handled: negative while it is down (VK_SHIFT).
short GetKeyState(int virtualKey);

// Sounds the system bell.
void MessageBeep(UINT type);
// The beeps asked for and not yet sounded are dropped: a beep heard after its moment (its
// minute over, its run ended) would tell something that is no longer true.
void DropPendingBeeps();

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

// The device contexts of a window: drawing at any time, and a paint handler's.
HDC BeginPaint(HWND window, PAINTSTRUCT* ps);
void EndPaint(HWND window, const PAINTSTRUCT* ps);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// The menus of a window.
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
// The window's own system menu; with revert TRUE it is reset to the standard items (and 0 is
// returned).
HMENU GetSystemMenu(HWND window, BOOL revert);

// System menu commands.
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_RESTORE = 0xF120;
inline constexpr UINT SC_TASKLIST = 0xF130;
