/*
 * Turns a window's outer size into its client size by taking off the frame on both sides and, at
 * the top, the caption and menu bar that the style implies.
 */
#include "platform/window/FrameMetrics.h"

#include <algorithm>

#include "platform/kernel/WinConstants.h"

int FrameMetrics::SideFrame(DWORD style) {
  // The sizing frame is tested first, so a sizable window with a caption gets 4 on each side, not
  // the captioned window's 1.
  if (style & WS_THICKFRAME) return ThickFrame;
  if ((style & WS_CAPTION) == WS_CAPTION) return Border;
  if (style & WS_DLGFRAME) return DialogFrame;
  if (style & WS_BORDER) return Border;
  if (!(style & (WS_CHILD | WS_POPUP))) return Border;  // an overlapped window always has one
  return 0;
}

int FrameMetrics::TopExtra(DWORD style, bool hasMenu) {
  int extra = 0;
  if ((style & WS_CAPTION) == WS_CAPTION || !(style & (WS_CHILD | WS_POPUP))) extra += Caption;
  if (hasMenu) extra += MenuBar;
  return extra;
}

// For WS_THICKFRAME with a full WS_CAPTION and a menu, an outer 200x150 gives a side of 4 and a
// top extra of 38, so the client is 192x104. A result never drops below 0.
void FrameMetrics::ClientSize(DWORD style, bool hasMenu, int outerW, int outerH, int& clientW,
                              int& clientH) {
  int side = SideFrame(style);
  clientW = std::max(0, outerW - 2 * side);
  clientH = std::max(0, outerH - 2 * side - TopExtra(style, hasMenu));
}
