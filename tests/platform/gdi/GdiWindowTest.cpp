/*
 * These tests drive a borderless probe window through the platform's message loop and read its
 * surface pixel by pixel. The fixture creates the window and pumps messages once, so each test
 * starts after the first paint, with the class brush having filled the client area grey.
 * PaintedWindow records how often Paint ran and the last PAINTSTRUCT, and draws its black box only
 * when drawInPaint is set, so a test can tell erasing from painting. Several tests end by
 * comparing LiveGdiObjects with an empty GdiCounts, so a context that is not released shows up.
 */
#include <gtest/gtest.h>

#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/Surface.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFFC0C0C0;

// A borderless 40 x 30 window with a light grey class background whose paint covers its whole
// client area with a black box (the paint rectangle clips it).
class PaintedWindow : public TWindow {
 public:
  // WS_POPUP gives no caption or frame, so the tests can treat all 40 x 30 surface pixels as the
  // client area.
  PaintedWindow() : TWindow(nullptr, "Probe") {
    Attr.Style = WS_POPUP;
    Attr.W = 40;
    Attr.H = 30;
  }
  void GetWindowClass(WNDCLASS& wndClass) override {
    TWindow::GetWindowClass(wndClass);
    // The stock light grey brush is the colour kGrey stands for, so every pixel the erase touches
    // counts as kGrey.
    wndClass.hbrBackground = GetStockObject(LTGRAY_BRUSH);
  }
  void Paint(HDC dc, PAINTSTRUCT& ps) override {
    ++paints;
    // The copy lets a test read rcPaint and fErase after the paint cycle has ended.
    lastPaint = ps;
    // With drawInPaint false a paint changes no pixels, so only the erase shows.
    if (!drawInPaint) return;
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // The box covers the whole client area; only the part inside the paint rectangle's clip
    // reaches the surface.
    Rectangle(dc, 0, 0, 40, 30);
    SelectObject(dc, old);
  }
  QRgb At(int x, int y) const { return GetSurface()->Image().pixel(x, y); }
  // Compares the full QRgb, alpha included, so the constants carry 0xFF in the alpha byte.
  int Count(QRgb color) const {
    const QImage& image = GetSurface()->Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color ? 1 : 0;
    }
    return count;
  }

  int paints = 0;
  bool drawInPaint = false;
  // Left unset until the first Paint; the fixture's message pump guarantees one has run.
  PAINTSTRUCT lastPaint;
};

class GdiWindowTest : public ::testing::Test {
 protected:
  // Pumping here handles the first WM_PAINT before the test body, which is why tests expect paints
  // to be 1.
  GdiWindowTest() {
    window.Create();
    platform.ProcessMessages();
  }

  // Declared before window, so the platform is built first and torn down last.
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  PaintedWindow window;
};

TEST_F(GdiWindowTest, FirstPaintErasesWithTheClassBrush) {
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(window.lastPaint.rcPaint, (RECT{0, 0, 40, 30}));
  EXPECT_FALSE(window.lastPaint.fErase);  // already done
  EXPECT_EQ(window.Count(kGrey), 40 * 30);
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

TEST_F(GdiWindowTest, PaintIsClippedToTheInvalidRectangle) {
  window.drawInPaint = true;
  RECT part{10, 5, 20, 15};
  // FALSE keeps the grey: only the black Paint draws changes pixels, and only inside part.
  InvalidateRect(window.HWindow, &part, FALSE);
  platform.ProcessMessages();
  EXPECT_EQ(window.lastPaint.rcPaint, part);
  // part spans x 10..19 and y 5..14 because right and bottom are exclusive, giving 10 x 10 black
  // and grey at (20, 14) and (9, 5).
  EXPECT_EQ(window.Count(kBlack), 10 * 10);
  EXPECT_EQ(window.At(10, 5), kBlack);
  EXPECT_EQ(window.At(19, 14), kBlack);
  EXPECT_EQ(window.At(20, 14), kGrey);
  EXPECT_EQ(window.At(9, 5), kGrey);
}

TEST_F(GdiWindowTest, ErasingPaintFillsOnlyThePaintRectangle) {
  // Blackens the whole client outside a paint cycle, so the erase below is the only thing that can
  // bring grey back.
  HDC dc = GetDC(window.HWindow);
  HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, 0, 0, 40, 30);
  SelectObject(dc, old);
  ReleaseDC(window.HWindow, dc);
  RECT part{0, 0, 5, 30};
  // TRUE asks for an erase; drawInPaint is false, so exactly the 5 x 30 strip turns grey and (5,
  // 0) stays black.
  InvalidateRect(window.HWindow, &part, TRUE);
  platform.ProcessMessages();
  EXPECT_EQ(window.Count(kGrey), 5 * 30);
  EXPECT_EQ(window.At(5, 0), kBlack);
}

TEST_F(GdiWindowTest, WindowContextDrawsOnTheSurfaceOutsideThePaintCycle) {
  HDC dc = GetDC(window.HWindow);
  ASSERT_NE(dc, nullptr);
  // The context from GetDC counts as one live DC until ReleaseDC.
  EXPECT_EQ(LiveGdiObjects().dcs, 1);
  SetPixel(dc, 39, 29, RGB(0, 0, 0));
  MoveTo(dc, 0, 0);
  LineTo(dc, 100, 0);  // beyond the edge is clipped
  EXPECT_EQ(ReleaseDC(window.HWindow, dc), 1);
  EXPECT_EQ(window.At(39, 29), kBlack);
  // 41 is the pixel at (39, 29) plus the 40 pixels of row 0 left after clipping the line at x =
  // 40.
  EXPECT_EQ(window.Count(kBlack), 41);
  // Drawing through GetDC does not trigger a paint.
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

TEST_F(GdiWindowTest, ContextThatOutlivesItsWindowDrawsNothing) {
  HDC dc = GetDC(window.HWindow);
  // The window goes away while the context is still held, so drawing fails and ReleaseDC with no
  // window still frees it.
  window.Destroy();
  EXPECT_FALSE(Rectangle(dc, 0, 0, 5, 5));
  EXPECT_EQ(ReleaseDC(0, dc), 1);
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

TEST_F(GdiWindowTest, DeviceCapsDescribeASixteenColourScreenAt96Dpi) {
  HDC dc = GetDC(window.HWindow);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), 16);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), GetSystemMetrics(SM_CYSCREEN));
  // 14 pt at 96 dpi is 14 * 96 / 72 = 18.67, rounded to 19; 30 pt gives exactly 40.
  EXPECT_EQ(MulDiv(14, GetDeviceCaps(dc, LOGPIXELSY), 72), 19);
  EXPECT_EQ(MulDiv(30, GetDeviceCaps(dc, LOGPIXELSY), 72), 40);
  ReleaseDC(window.HWindow, dc);
}

}  // namespace
