#include "display/DrawDotRow.h"

#include <string>

#include "display/ActivityWindow.h"
#include "display/PointFont.h"
#include "platform/file/ScratchFile.h"
#include "platform/window/WindowApi.h"

std::int16_t DotCallCount = 0;

namespace {

void DrawDots(const ActivityWindow& target) {
  HDC dc = GetDC(target.Window);
  HFONT font = CreatePointFont(dc, "Arial", 30);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  SetTextColor(dc, RGB(0, 128, 128));

  // One dot more every fourth call: DotCallCount / 4 + 1 dots.
  std::string text;
  for (int i = 0; i <= DotCallCount / 2; i += 2) text += '.';

  const RECT area = target.Area();
  const int width = area.right;
  const int height = area.bottom - area.top;
  TextOut(dc, width / 2, area.top + height / 2 + 2, text.c_str(), static_cast<int>(text.size()));

  SelectObject(dc, oldFont);
  ReleaseDC(target.Window, dc);
  DeleteObject(font);
}

}  // namespace

void DrawDotRow(const ActivityWindow& target, std::int16_t& restart) {
  if (restart) {
    DotCallCount = 0;
    restart = 0;
  }
  if (DotCallCount % 2 == 0) {
    // A "dummy.txt" that is already there, ours from a cut-off run or someone else's, is left
    // alone; the file work of this call is then skipped.
    ScratchFile scratch("dummy.txt");
    if (!IsEmptyArea(target.Area())) DrawDots(target);
  }
  ++DotCallCount;
}
