/*
 * Only constants, each a fixed number that messages, styles and results are compared or combined
 * with; some groups are bit flags to be ORed, others plain codes that must be compared whole.
 */
#pragma once

#include "platform/kernel/WinTypes.h"

// Message numbers, styles and flags, with the numeric values the program relies on.

inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUERYENDSESSION = 0x0011;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_MENUSELECT = 0x011F;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_POWERBROADCAST = 0x0218;
// BM_GETCHECK below has this same value, so a message number at or above it means something only
// once its receiver is known.
inline constexpr UINT WM_USER = 0x0400;

// What WM_POWERBROADCAST tells: the battery's state changed (posted to the battery window).
inline constexpr WPARAM PBT_APMPOWERSTATUSCHANGE = 0x000A;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
// Window styles are single bits ORed together, except WS_OVERLAPPED, which is 0 and so cannot be
// tested with &.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// WS_TABSTOP and WS_GROUP reuse the bits of WS_MAXIMIZEBOX and WS_MINIMIZEBOX, so a style value
// alone does not tell them apart.
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_GROUP = 0x00020000;
// Evaluates to 0x00CF0000: 0x00C00000 | 0x00080000 | 0x00040000 | 0x00020000 | 0x00010000.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Class styles: repaint the whole client area when the width (or height) changes.
inline constexpr UINT CS_VREDRAW = 0x0001;
// Separate bits, so both can be set: 0x0003 redraws on either change.
inline constexpr UINT CS_HREDRAW = 0x0002;

// WM_SIZE kinds.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;

// ShowWindow.
inline constexpr int SW_HIDE = 0;
// ShowWindow commands are codes, not bits, and are compared whole.
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// Message box styles and results.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
// MB_ICONEXCLAMATION 0x30 holds the bits of both other icons, so an icon must be read through
// MB_ICONMASK and compared whole, not tested bit by bit.
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
// The masks split a style into its button set and its icon: MB_YESNO | MB_ICONQUESTION is 0x24,
// giving 0x04 and 0x20.
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONMASK = 0x00F0;

// Results of a message box or dialog; 0 is none of them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Commands every window knows.
inline constexpr UINT CM_EXIT = 119;

// Messages of controls.
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT BM_GETCHECK = 0x0400;
inline constexpr UINT BM_SETCHECK = 0x0401;

// Dialog and control styles.
inline constexpr DWORD DS_MODALFRAME = 0x0080;
// List box styles are independent bits.
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
// Static styles are codes: SS_ICON 0x3 holds the bits of SS_CENTER and SS_RIGHT, so compare the
// value, not its bits.
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
// Button kinds are codes too: BS_AUTORADIOBUTTON 0x9 and BS_AUTOCHECKBOX 0x3 both carry
// BS_DEFPUSHBUTTON's bit 0x1.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
// SBS_HORZ is 0, so a style without SBS_VERT counts as horizontal.
inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;

// Notification codes of controls (the high word of WM_COMMAND's lParam).
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;

// Scroll codes of WM_HSCROLL (wParam).
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

// Check states.
inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;

// Virtual keys the dialogs know.
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;

// The identifier of a dialog's Help button.
inline constexpr int IDHELP = 998;
