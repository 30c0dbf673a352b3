/*
 * Creates a borderless popup window for the activity drawing code and reads its client pixels back
 * for checks. The constructor creates the window, delivers pending messages, then builds the
 * ActivityWindow target from the window handle and the two band heights. Fill paints straight onto
 * the window's device context. Pixels copies every client pixel once into a PixelGrid, whose
 * Count, Bounds and CountOtherThan then answer colour questions without touching the window again.
 */
#include "support/ActivityCanvas.h"

#include <algorithm>

#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"

int PixelGrid::Count(COLORREF colour) const {
  return static_cast<int>(std::count(Pixels.begin(), Pixels.end(), colour));
}

RECT PixelGrid::Bounds(COLORREF colour) const {
  // The box starts inverted (left at Width, right at 0) so the first matching pixel sets all four
  // edges; a right edge still at 0 afterwards means nothing matched. E.g. a single match at (3,2)
  // gives {3,2,4,3}.
  RECT box{Width, Height, 0, 0};
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (At(x, y) != colour) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.right == 0 ? RECT{} : box;
}

int PixelGrid::CountOtherThan(COLORREF colour, const RECT& box) const {
  int count = 0;
  // The box is not clipped, so it must lie inside the grid, since At indexes Pixels directly.
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) count += At(x, y) != colour ? 1 : 0;
  }
  return count;
}

ActivityCanvas::ActivityCanvas(int width, int height, int toolBarHeight, int statusBarHeight)
    : window_(std::make_unique<TWindow>(nullptr, "Activities")) {
  window_->Attr.Style = WS_POPUP;
  window_->Attr.W = width;
  window_->Attr.H = height;
  window_->Create();
  // Messages from creating the window are delivered here, before the target is built and before
  // any Fill or Pixels call.
  Platform::Current().ProcessMessages();
  target_ = {window_->HWindow, toolBarHeight, statusBarHeight};
}

ActivityCanvas::~ActivityCanvas() = default;

RECT ActivityCanvas::Client() const {
  RECT client;
  GetClientRect(window_->HWindow, &client);
  return client;
}

void ActivityCanvas::Fill(const RECT& box, COLORREF colour) {
  HDC dc = GetDC(window_->HWindow);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  ReleaseDC(window_->HWindow, dc);
  DeleteObject(brush);
}

PixelGrid ActivityCanvas::Pixels() const {
  const RECT client = Client();
  // Width and height are the client rectangle's right and bottom, as GetClientRect reports its
  // top-left corner as 0,0.
  PixelGrid grid{client.right, client.bottom, {}};
  grid.Pixels.reserve(static_cast<std::size_t>(grid.Width) * grid.Height);
  HDC dc = GetDC(window_->HWindow);
  for (int y = 0; y < grid.Height; ++y) {
    // Pixels are pushed row by row, which is the y * Width + x order that At reads them back in.
    for (int x = 0; x < grid.Width; ++x) grid.Pixels.push_back(GetPixel(dc, x, y));
  }
  ReleaseDC(window_->HWindow, dc);
  return grid;
}
