#pragma once

#include "platform/kernel/WinTypes.h"

// The window frame of the original desktop, in pixels: outer sizes that the program gives are
// turned into client sizes with these, whatever frame the window system draws around them.
class FrameMetrics {
 public:
  static constexpr int Border = 1;           // WS_BORDER, and the thin frame of a captioned window
  static constexpr int ThickFrame = 4;       // WS_THICKFRAME
  static constexpr int DialogFrame = 4;      // WS_DLGFRAME without WS_BORDER
  static constexpr int Caption = 19;         // caption bar below the top frame line
  static constexpr int MenuBar = 19;         // one menu line with its bottom line
  static constexpr int MinTrackWidth = 100;  // smallest outer size a sizing frame allows
  static constexpr int MinTrackHeight = 27;

  // Frame width on each side and the extra height above the client area.
  static int SideFrame(DWORD style);
  static int TopExtra(DWORD style, bool hasMenu);
  static void ClientSize(DWORD style, bool hasMenu, int outerW, int outerH, int& clientW,
                         int& clientH);
};
