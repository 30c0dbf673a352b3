/*
 * Checks the toolbar's painting pixel by pixel: the outline, light and shadow lines of an up, a
 * pressed and a disabled button, the strip right of the buttons, and that painting leaves no
 * drawing objects behind. Buttons stand 54 pixels apart, START from x 53 and STOP from 107, and
 * PictureMismatches compares their pictures with the bitmaps loaded by name. SetUp requires the
 * system shadow colour to be the mid grey the checks expect.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TMainWindow.h"
#include "platform/context/Api.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"
#include "ui/TToolBar.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);

class TToolBarPaintTest : public ProgramFixture {
 protected:
  void SetUp() override {
    StartProgram();
    ASSERT_EQ(GetSysColor(COLOR_BTNSHADOW), kShadow);
  }
  HWND Bar() const { return Main()->GetToolBar()->HWindow; }

  // Mismatches between the button's picture, copied as the button does (with the light grey
  // AND when dimmed), and the 50 x 30 block of the toolbar at x, y.
  std::string PictureMismatches(const char* name, int x, int y, bool dimmed) const {
    // A fresh copy of the named bitmap, selected into a memory context and freed again at the end.
    HBITMAP picture = LoadBitmap(0, name);
    HDC memory = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(memory, picture);
    WindowPixels bar(Bar());
    std::string wrong;
    for (int py = 0; py < 30; ++py) {
      for (int px = 0; px < 50; ++px) {
        // Dimming ANDs each colour with light grey 0xC0C0C0: white becomes light grey, mid grey
        // 0x808080 stays, black stays black; undimmed, all 24 bits are kept.
        COLORREF want = GetPixel(memory, px, py) & (dimmed ? kFace : 0xFFFFFF);
        if (bar.At(x + px, y + py) != want) {
          // Mismatches are given by their place within the picture.
          wrong += std::to_string(px) + "," + std::to_string(py) + " ";
        }
      }
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
    return wrong;
  }
};

// START is button 1: face x 53 to 107, y -1 to 33.
TEST_F(TToolBarPaintTest, AnUpButtonHasOutlineWhiteAndShadowLinesAndItsPicture) {
  WindowPixels bar(Bar());
  EXPECT_EQ(bar.ColumnExcept(53, 0, 33, kBlack), "");
  EXPECT_EQ(bar.ColumnExcept(107, 0, 33, kBlack), "");
  EXPECT_EQ(bar.RowExcept(33, 53, 107, kBlack), "");
  EXPECT_EQ(bar.ColumnExcept(54, 0, 31, kWhite), "");
  EXPECT_EQ(bar.RowExcept(0, 54, 105, kWhite), "");
  EXPECT_EQ(bar.ColumnExcept(106, 0, 32, kShadow), "");
  EXPECT_EQ(bar.RowExcept(32, 54, 106, kShadow), "");
  EXPECT_EQ(bar.ColumnExcept(105, 1, 31, kShadow), "");
  EXPECT_EQ(bar.RowExcept(31, 55, 105, kShadow), "");
  // The picture starts two pixels inside the face, at x 55 and y 1.
  EXPECT_EQ(PictureMismatches("START", 55, 1, false), "");
}

TEST_F(TToolBarPaintTest, APressedButtonHasOneShadowLineAndItsPictureMovedByOne) {
  // A button down at 80, 16, inside START, presses it with no button up following.
  SendMessage(Bar(), WM_LBUTTONDOWN, 0, MAKELONG(80, 16));
  WindowPixels bar(Bar());
  EXPECT_EQ(bar.ColumnExcept(53, 0, 33, kBlack), "");
  EXPECT_EQ(bar.ColumnExcept(107, 0, 33, kBlack), "");
  EXPECT_EQ(bar.RowExcept(33, 53, 107, kBlack), "");
  EXPECT_EQ(bar.ColumnExcept(54, 0, 32, kShadow), "");
  EXPECT_EQ(bar.RowExcept(0, 54, 106, kShadow), "");
  EXPECT_EQ(bar.ColumnExcept(55, 1, 32, kFace), "");
  EXPECT_EQ(bar.RowExcept(1, 55, 106, kFace), "");
  EXPECT_EQ(bar.ColumnExcept(106, 1, 32, kFace), "");
  EXPECT_EQ(bar.RowExcept(32, 55, 106, kFace), "");
  // The picture moves one pixel right and down.
  EXPECT_EQ(PictureMismatches("START", 56, 2, false), "");
}

TEST_F(TToolBarPaintTest, ADisabledButtonShowsItsPictureDimmed) {
  // STOP is button 2, disabled at start: face x 107 to 161.
  WindowPixels bar(Bar());
  // STOP's lines lie 54 pixels to the right of START's: white at 108, shadow at 160.
  EXPECT_EQ(bar.ColumnExcept(108, 0, 31, kWhite), "");
  EXPECT_EQ(bar.ColumnExcept(160, 0, 32, kShadow), "");
  EXPECT_EQ(PictureMismatches("STOP", 109, 1, true), "");
  EXPECT_NE(PictureMismatches("STOP", 109, 1, false), "");  // the picture has colours to dim

  // Enabling redraws it at once, undimmed.
  Main()->GetToolBar()->EnableItem(122, 1);
  // No messages are processed in between, so EnableItem repaints at once.
  EXPECT_EQ(PictureMismatches("STOP", 109, 1, false), "");
}

TEST_F(TToolBarPaintTest, RightOfTheButtonsTheStripShowsItsLines) {
  RECT client;
  GetClientRect(Bar(), &client);
  // The height of 34 covers the outline rows 0 to 33; six buttons 54 wide starting at -1 end at
  // 323, so the strip begins at 324.
  ASSERT_EQ(client.bottom, 34);
  ASSERT_GT(client.right, 330);
  WindowPixels bar(Bar());
  const int last = client.right - 1;
  EXPECT_EQ(bar.RowExcept(0, 324, last, kWhite), "");
  for (int y = 1; y <= 31; ++y) EXPECT_EQ(bar.RowExcept(y, 324, last, kFace), "") << y;
  EXPECT_EQ(bar.RowExcept(32, 324, last, kShadow), "");
  EXPECT_EQ(bar.RowExcept(33, 324, last, kBlack), "");
}

TEST_F(TToolBarPaintTest, OnlyTheLongLivedDrawingObjectsStayAlive) {
  // The shadow pen, six button pictures and the status bar's separator picture.
  const GdiCounts resting{.pens = 1, .brushes = 0, .fonts = 0, .bitmaps = 7, .dcs = 0};
  // Counted before any repaint.
  EXPECT_EQ(LiveGdiObjects(), resting);

  InvalidateRect(Bar(), nullptr, TRUE);
  InvalidateRect(Main()->GetStatusBar()->HWindow, nullptr, TRUE);
  platform.ProcessMessages();
  EXPECT_EQ(LiveGdiObjects(), resting);

  Main()->GetToolBar()->EnableItem(121, 0);
  Main()->GetToolBar()->EnableItem(121, 1);
  SendMessage(Bar(), WM_LBUTTONDOWN, 0, MAKELONG(80, 16));
  // The release at y 60 lies below the 34-pixel bar.
  SendMessage(Bar(), WM_LBUTTONUP, 0, MAKELONG(80, 60));
  Main()->GetStatusBar()->Redraw();
  platform.ProcessMessages();
  EXPECT_EQ(LiveGdiObjects(), resting);
}

}  // namespace
