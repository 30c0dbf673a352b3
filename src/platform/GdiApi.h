/*
 * Declares the stock-object indices and the paint and device-context calls that the windows draw
 * through.
 */
#pragma once

#include "platform/WinTypes.h"

// Drawing functions of the platform.

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;

HGDIOBJ GetStockObject(int index);
// In the drawing layer shown, BeginPaint takes the window's invalid rectangle and erase flag into
// ps and returns a null device context.
HDC BeginPaint(HWND window, PAINTSTRUCT* ps);
void EndPaint(HWND window, const PAINTSTRUCT* ps);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
