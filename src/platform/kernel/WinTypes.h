#pragma once

#include <cstdint>

// The basic types of the platform interface. Handles are opaque pointers to incomplete types so
// that a window handle can never be passed where a pen is expected; their values are numbers
// handed out by the platform, and 0 always means "none".

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

#define ZW_DECLARE_HANDLE(name) \
  struct name##__;              \
  using name = name##__*

ZW_DECLARE_HANDLE(HWND);
ZW_DECLARE_HANDLE(HINSTANCE);
ZW_DECLARE_HANDLE(HMENU);
ZW_DECLARE_HANDLE(HDC);
ZW_DECLARE_HANDLE(HGDIOBJ);
ZW_DECLARE_HANDLE(HICON);
ZW_DECLARE_HANDLE(HCURSOR);

#undef ZW_DECLARE_HANDLE

// Drawing objects share one handle space so that SelectObject and DeleteObject take any of them.
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const RECT&) const = default;
};

struct POINT {
  int x = 0;
  int y = 0;
  bool operator==(const POINT&) const = default;
};

constexpr WORD LOWORD(LPARAM value) {
  return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(LPARAM value) {
  return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELONG(WORD low, WORD high) {
  return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
  return c & 0xFF;
}
constexpr int GetGValue(COLORREF c) {
  return (c >> 8) & 0xFF;
}
constexpr int GetBValue(COLORREF c) {
  return (c >> 16) & 0xFF;
}

struct PAINTSTRUCT {
  HDC hdc = 0;
  BOOL fErase = FALSE;
  RECT rcPaint;
};

// The size limits of a resizable window, in outer pixels; WM_GETMINMAXINFO lets the window
// change what the system proposes.
struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

// The class attributes of a window: what GetWindowClass fills in.
struct WNDCLASS {
  UINT style = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = 0;
  const char* lpszClassName = nullptr;
};
