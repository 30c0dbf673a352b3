#pragma once

#include "platform/kernel/WinConstants.h"

// The command identifiers, shared by the menu "COMMANDS", the toolbar, the string table of
// hints and the help context numbers. The hint of a pull-down menu has the identifier of its
// first item minus 1. Exit is the platform's own CM_EXIT (119).
inline constexpr UINT CM_COUNTDOWNMODE = 111;
inline constexpr UINT CM_DISCHARGEMODE = 112;
inline constexpr UINT CM_START = 121;
inline constexpr UINT CM_STOP = 122;
inline constexpr UINT CM_LIST = 131;
inline constexpr UINT CM_CHART = 132;
inline constexpr UINT CM_STATISTICS = 133;
inline constexpr UINT CM_EXPORT = 134;
inline constexpr UINT CM_REPORT = 135;
// "Akkuverlauf", the battery's whole day; added to the log's menu while the machine has a battery.
inline constexpr UINT CM_BATTERYDAY = 136;
inline constexpr UINT CM_SETTINGS = 141;
inline constexpr UINT CM_HIDEMAINWINDOW = 142;
// The battery dialog "Akku…"; its menu item is added only while the machine has a battery.
inline constexpr UINT CM_BATTERY = 143;
// "Zellwart zeigen" of the tray icon's menu, and a click on the icon; no menu of the window has it.
inline constexpr UINT CM_SHOWMAINWINDOW = 144;
inline constexpr UINT CM_HELPCONTENTS = 191;
inline constexpr UINT CM_ABOUT = 192;

// Sent by the chart window to its owner: wParam 1 when it opens, 0 when it closes, so that the
// owner blocks its chart command while one is open.
inline constexpr UINT WM_CHARTSHOWN = WM_USER + 2;
// Posted to the main window once it has first been painted on the screen (the views use
// WM_USER + 3): what the start can leave until then follows.
inline constexpr UINT WM_FIRSTPAINTED = WM_USER + 4;
