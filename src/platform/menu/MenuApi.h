#pragma once

#include "platform/core/WinTypes.h"

// Menus: the menu bar of a window, its pull-down menus, and the window's system menu.
// Items are addressed by command (MF_BYCOMMAND, searching pull-down menus too) or by position.

inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

HMENU LoadMenu(HINSTANCE instance, const char* name);
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command of the item at the position; 0xFFFFFFFF for a pull-down menu or no item.
UINT GetMenuItemID(HMENU menu, int position);
// The state flags of the item, or 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
// Return the previous state (MF_GRAYED/MF_DISABLED resp. MF_CHECKED), or -1 without the item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, const char* text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, const char* text);
BOOL InsertMenu(HMENU menu, UINT item, UINT flags, UINT id, const char* text);
// The window's own system menu; with revert TRUE it is reset to the standard items (and 0 is
// returned).
HMENU GetSystemMenu(HWND window, BOOL revert);
