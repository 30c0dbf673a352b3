/*
 * Checks the main window's status bar by reading its pixels: its place and 19-pixel height, its
 * edge lines, where section text and menu hints start, the gaps around the state text, and that
 * Redraw repaints everything at once. SetUp starts the program and keeps the bar's client
 * rectangle in client, whose right edge most checks use. Colours are compared exactly, so the
 * checks expect plain black, white and mid grey.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TMainWindow.h"
#include "platform/core/Api.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

class TStatusBarTest : public ProgramFixture {
 protected:
  void SetUp() override {
    StartProgram();
    GetClientRect(BarWindow(), &client);
  }
  TStatusBar* Bar() const { return Main()->GetStatusBar(); }
  HWND BarWindow() const { return Bar()->HWindow; }
  // Where the first black pixel of the panel's text lies.
  int FirstTextColumn() const {
    // Searches rows 4 to 15 inside the sunken panel, from x 3 to four short of the right edge; -1
    // when nothing is black.
    return WindowPixels(BarWindow()).FirstColumnWith(kBlack, 3, 4, client.right - 4, 15);
  }
  int BlankWidth() const {
    // The width of one blank in the stock variable font is the low word of GetTextExtent; the old
    // font goes back in before the context is released.
    HDC dc = GetDC(BarWindow());
    HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    const int width = LOWORD(GetTextExtent(dc, " ", 1));
    SelectObject(dc, old);
    ReleaseDC(BarWindow(), dc);
    return width;
  }

  RECT client;
};

TEST_F(TStatusBarTest, TheBarSitsAtTheBottomOfTheMainWindow) {
  RECT main;
  GetClientRect(Main()->HWindow, &main);
  EXPECT_EQ(client.right, main.right);
  EXPECT_EQ(client.bottom, 19);
  EXPECT_EQ(Bar()->Attr.Y, main.bottom - 19);
  EXPECT_EQ(Bar()->GetHeight(), 19);
}

TEST_F(TStatusBarTest, TheBarHasItsEdgesAndTheSunkenPanel) {
  WindowPixels bar(BarWindow());
  const int r = client.right;
  // The outer lines are a black top row, a white row below it and a grey bottom row; the panel's
  // sunken edge is grey at row 3 and white at row 16.
  EXPECT_EQ(bar.RowExcept(0, 0, r - 1, kBlack), "");
  EXPECT_EQ(bar.RowExcept(1, 0, r - 2, kWhite), "");
  EXPECT_EQ(bar.RowExcept(18, 1, r - 1, kGrey), "");
  EXPECT_EQ(bar.RowExcept(3, 3, r - 4, kGrey), "");
  EXPECT_EQ(bar.RowExcept(16, 3, r - 4, kWhite), "");
}

TEST_F(TStatusBarTest, TheSectionTextStartsAtThreeAndAHintAtSix) {
  // " bereit" begins with a blank, so its ink starts one blank after x = 3.
  const int ready = FirstTextColumn();
  // Two pixels are allowed for the glyph's side bearing.
  EXPECT_GE(ready, 3 + BlankWidth());
  EXPECT_LE(ready, 3 + BlankWidth() + 2);

  // A menu hint is drawn without a leading blank, so its ink starts at 6 to 8.
  Main()->ShowMenuHint(121, 1);
  platform.ProcessMessages();
  const int hint = FirstTextColumn();
  EXPECT_GE(hint, 6);
  EXPECT_LE(hint, 8);

  // The panel's edges stay whole under the text.
  WindowPixels bar(BarWindow());
  EXPECT_EQ(bar.RowExcept(3, 3, client.right - 4, kGrey), "");
  EXPECT_EQ(bar.RowExcept(16, 3, client.right - 4, kWhite), "");

  // A hint of 0 ends it, and the ready text returns to the same column.
  Main()->ShowMenuHint(0, 0);
  platform.ProcessMessages();
  EXPECT_EQ(FirstTextColumn(), ready);
}

TEST_F(TStatusBarTest, TheStateTextKeepsItsDistanceFromTheSeparatorAndTheEdge) {
  // The middle dots are UTF-8 encoded.
  Bar()->SetStateText("Netz \xC2\xB7 80 % \xC2\xB7 12,5 W");
  platform.ProcessMessages();
  WindowPixels bar(BarWindow());
  // Rows 4 to 14 lie inside the panel's sunken edges.
  auto column = [&](int x, auto&& test) {
    for (int y = 4; y <= 14; ++y) {
      if (!test(bar.At(x, y))) return false;
    }
    return true;
  };
  auto ink = [&](int x) { return !column(x, [](COLORREF c) { return c != kBlack; }); };
  // Walks left from the right edge to the last ink column, on left to the first all-grey column
  // (the separator's inner line), then right to the first ink: with column 300 all grey and ink
  // from 303, first is 303 and the gap is 2.
  int last = client.right - 1;
  while (last > 0 && !ink(last)) --last;
  int first = last;
  while (first > 0 && !column(first - 1, [](COLORREF c) { return c == kGrey; })) --first;
  while (!ink(first)) ++first;
  // The separator's inner line at first - 1 - gap, the panel's white edge after last + gap.
  int separator = first - 1;
  while (!column(separator, [](COLORREF c) { return c == kGrey; })) --separator;
  // The panel's white edge is the first all-white column right of the text.
  int edge = last + 1;
  while (!column(edge, [](COLORREF c) { return c == kWhite; })) ++edge;
  EXPECT_GE(first - separator - 1, 2) << "text at " << first << ", separator at " << separator;
  EXPECT_GE(edge - last - 1, 2) << "text to " << last << ", edge at " << edge;
}

TEST_F(TStatusBarTest, ATextSetDuringAHintShowsWhenTheHintEnds) {
  Main()->ShowMenuHint(131, 1);
  platform.ProcessMessages();
  const int hint = FirstTextColumn();
  // SetText accepts section 0 and returns 1, but the hint keeps the screen.
  EXPECT_EQ(Bar()->SetText(0, "x"), 1);
  platform.ProcessMessages();
  EXPECT_EQ(FirstTextColumn(), hint);

  Main()->ShowMenuHint(0, 0);
  platform.ProcessMessages();
  EXPECT_EQ(Bar()->SectionText(), "x");
  // "x" has no leading blank, so its ink starts at 3 to 5.
  EXPECT_GE(FirstTextColumn(), 3);
  EXPECT_LE(FirstTextColumn(), 5);
}

TEST_F(TStatusBarTest, RedrawPaintsTheWholeBarAtOnce) {
  platform.ProcessMessages();
  // Every pixel that is not black, with its place and colour.
  auto snapshot = [&] {
    WindowPixels bar(BarWindow());
    std::string pixels;
    for (int y = 0; y < client.bottom; ++y)
      pixels += bar.RowExcept(y, 0, client.right - 1, 0) + "|";
    return pixels;
  };
  const std::string painted = snapshot();
  HDC dc = GetDC(BarWindow());
  // The blackening goes through a separate context; the assert proves the bar had non-black pixels
  // to lose.
  PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
  ReleaseDC(BarWindow(), dc);
  ASSERT_NE(snapshot(), painted);

  // No messages are processed in between, so the repaint must happen inside Redraw.
  Bar()->Redraw();
  EXPECT_EQ(snapshot(), painted);
}

TEST_F(TStatusBarTest, OnlySectionZeroExists) {
  platform.ProcessMessages();
  // Calls for section 1 return 0 and leave the text and the bar's validity untouched.
  EXPECT_EQ(Bar()->SetText(1, "anders"), 0);
  EXPECT_EQ(Bar()->SetSeparator(1, 40), 0);
  EXPECT_EQ(Bar()->ClearText(1), 0);
  EXPECT_EQ(Bar()->SectionText(), " bereit");
  EXPECT_FALSE(Bar()->IsInvalid());
}

}  // namespace
