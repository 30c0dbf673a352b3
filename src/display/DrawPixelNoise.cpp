/*
 * A load activity that sets 1000 black pixels at random points of the activity area on each call.
 * It takes the area afresh every time and draws nothing when that area is empty.
 */
#include "display/DrawPixelNoise.h"

#include "display/ActivityWindow.h"
#include "display/RandomIndex.h"
#include "platform/window/WindowApi.h"

void DrawPixelNoise(const ActivityWindow& target, std::int16_t& restart) {
  // The tick has cleared the area already; nothing else starts afresh.
  restart = 0;
  const RECT area = target.Area();
  if (IsEmptyArea(area)) return;
  const int top = area.top;
  const int width = area.right;
  const int height = area.bottom - top;

  // One device context serves all 1000 pixels and is released after the loop.
  HDC dc = GetDC(target.Window);
  for (int i = 0; i < 1000; ++i) {
    const int x = RandomIndex(width);
    const int y = top + RandomIndex(height);
    SetPixel(dc, x, y, RGB(0, 0, 0));
  }
  ReleaseDC(target.Window, dc);
}
