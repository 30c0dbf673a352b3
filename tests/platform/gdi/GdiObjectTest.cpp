/*
 * Tests the lifetime rules of GDI objects. LiveGdiObjects counts the pens, brushes, fonts, bitmaps
 * and contexts that are alive. Stock objects are shared, distinct from one another and cannot be
 * deleted. SelectObject returns what it replaced, and an object that is selected cannot be
 * deleted. A bitmap goes into one memory context at a time. GetObject, LoadBitmap and LoadIcon are
 * also covered, as are calls with unknown handles or with no Platform alive, which return null,
 * false, 0 or 0xFFFFFFFF.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/window/WindowApi.h"

namespace {

class GdiObjectTest : public ::testing::Test {
 protected:
  // A new Platform is built for every test, so each test starts with no live objects.
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

TEST_F(GdiObjectTest, LiveCountsFollowCreationAndDeletion) {
  // A fresh Platform starts with every count at zero.
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  LOGFONT description;
  description.lfHeight = 20;
  std::strcpy(description.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&description);
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
  // GetDC(0) returns a window context, which is counted as a second context next to the memory
  // one.
  HDC window = GetDC(0);
  EXPECT_EQ(LiveGdiObjects(),
            (GdiCounts{.pens = 1, .brushes = 1, .fonts = 1, .bitmaps = 1, .dcs = 2}));

  // Selecting stock objects does not count them.
  SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(dc));
  // ReleaseDC returns 1 when it releases a window context.
  EXPECT_EQ(ReleaseDC(0, window), 1);
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

TEST_F(GdiObjectTest, StockObjectsAreDistinctAndCannotBeDeleted) {
  // Eleven stock indices, each compared with all the others so that no two share a handle.
  const int indices[] = {WHITE_BRUSH, LTGRAY_BRUSH,  GRAY_BRUSH, DKGRAY_BRUSH,
                         BLACK_BRUSH, NULL_BRUSH,    WHITE_PEN,  BLACK_PEN,
                         NULL_PEN,    ANSI_VAR_FONT, SYSTEM_FONT};
  for (int i : indices) {
    HGDIOBJ stock = GetStockObject(i);
    ASSERT_NE(stock, nullptr) << i;
    // A second call returns the same handle, so stock objects are shared, not made anew on each
    // call.
    EXPECT_EQ(GetStockObject(i), stock) << i;
    EXPECT_FALSE(DeleteObject(stock)) << i;
    for (int j : indices) {
      if (j != i) {
        EXPECT_NE(GetStockObject(j), stock) << i << " " << j;
      }
    }
  }
  // Indices 9 and -1 give null.
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST_F(GdiObjectTest, SelectObjectReturnsThePreviousObjectOfTheSameKind) {
  HDC dc = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
  // A fresh context holds the black pen, the white brush and the system font.
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
  // Selecting a stock pen hands back the created pen, so the caller keeps it to restore or delete.
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteDC(dc);
}

TEST_F(GdiObjectTest, DeleteObjectRefusesAnObjectWhileItIsSelected) {
  HDC dc = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  // While they are selected, DeleteObject returns false for the pen and the bitmap, and both stay
  // alive.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(bitmap));
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBitmap);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(bitmap));
  // A second delete of the same handle fails.
  EXPECT_FALSE(DeleteObject(pen));  // already gone
  DeleteDC(dc);
}

TEST_F(GdiObjectTest, DeletingAContextReleasesWhatItHeld) {
  HDC dc = CreateCompatibleDC(0);
  HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  SelectObject(dc, brush);
  // DeleteDC lets go of the brush the context held, so the brush's own delete then succeeds.
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiObjectTest, ABitmapGoesIntoOneMemoryContextAtATime) {
  HDC first = CreateCompatibleDC(0);
  HDC second = CreateCompatibleDC(0);
  HDC window = GetDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(first, 2, 2);
  HGDIOBJ old = SelectObject(first, bitmap);
  // A fresh memory context hands back its own bitmap, not null.
  EXPECT_NE(old, nullptr);
  // While first holds the bitmap, another memory context and a window context both refuse it with
  // null.
  EXPECT_EQ(SelectObject(second, bitmap), nullptr);
  EXPECT_EQ(SelectObject(window, bitmap), nullptr);
  SelectObject(first, old);
  DeleteObject(bitmap);
  DeleteDC(first);
  DeleteDC(second);
  ReleaseDC(0, window);
}

TEST_F(GdiObjectTest, UnknownHandlesFailHarmlessly) {
  // A handle value that no call returned.
  HDC bogusDc = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0xBEEF));
  HGDIOBJ bogus = reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(0xBEEF));
  EXPECT_EQ(SelectObject(bogusDc, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_FALSE(DeleteObject(bogus));
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(bogusDc));
  EXPECT_EQ(ReleaseDC(0, bogusDc), 0);
  EXPECT_FALSE(Rectangle(bogusDc, 0, 0, 5, 5));
  EXPECT_FALSE(LineTo(bogusDc, 5, 5));
  EXPECT_FALSE(TextOut(bogusDc, 0, 0, "x", 1));
  EXPECT_EQ(SetPixel(bogusDc, 0, 0, 0), 0xFFFFFFFFu);
  BITMAP info;
  EXPECT_EQ(GetObject(bogus, sizeof(info), &info), 0);
  HDC dc = CreateCompatibleDC(0);
  // A valid context refuses an object it does not know.
  EXPECT_EQ(SelectObject(dc, bogus), nullptr);
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xBEEF))), nullptr);
  DeleteDC(dc);
  // A window's context may not be deleted as a memory one, nor a memory one released.
  HDC window = GetDC(0);
  HDC memory = CreateCompatibleDC(0);
  EXPECT_FALSE(DeleteDC(window));
  EXPECT_EQ(ReleaseDC(0, memory), 0);
  ReleaseDC(0, window);
  DeleteDC(memory);
  // Every count is back to zero, so the failed calls created nothing.
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

TEST_F(GdiObjectTest, GetObjectDescribesBitmapsPensAndFonts) {
  HBITMAP bitmap = CreateCompatibleBitmap(0, 50, 30);
  BITMAP info;
  // GetObject returns the number of bytes it wrote, here the whole BITMAP.
  ASSERT_EQ(GetObject(bitmap, sizeof(info), &info), static_cast<int>(sizeof(info)));
  EXPECT_EQ(info.bmWidth, 50);
  EXPECT_EQ(info.bmHeight, 30);
  DeleteObject(bitmap);

  HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  LOGPEN penInfo;
  GetObject(pen, sizeof(penInfo), &penInfo);
  EXPECT_EQ(penInfo.lopnColor, RGB(128, 128, 128));
  DeleteObject(pen);

  LOGFONT description;
  description.lfHeight = 19;
  std::strcpy(description.lfFaceName, "Courier New");
  HFONT font = CreateFontIndirect(&description);
  LOGFONT back;
  GetObject(font, sizeof(back), &back);
  EXPECT_EQ(back.lfHeight, 19);
  EXPECT_STREQ(back.lfFaceName, "Courier New");
  DeleteObject(font);
}

TEST_F(GdiObjectTest, LoadBitmapFindsPicturesByNameAndByNumber) {
  // Three spellings are tried: a name, the number as text, and MAKEINTRESOURCE of the number. All
  // three must give a 4x3 bitmap.
  for (const char* name : {"GDITEST", "4711", MAKEINTRESOURCE(4711)}) {
    HBITMAP bitmap = LoadBitmap(0, name);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info;
    GetObject(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_TRUE(DeleteObject(bitmap));
  }
  EXPECT_EQ(LoadBitmap(0, "NOSUCHPICTURE"), nullptr);
  // A null name gives null rather than a bitmap.
  EXPECT_EQ(LoadBitmap(0, nullptr), nullptr);
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

TEST_F(GdiObjectTest, LoadBitmapKeepsTheColoursExactly) {
  HBITMAP bitmap = LoadBitmap(0, "GDITEST");
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // Single-channel values such as 128 and 192 come back unchanged.
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(128, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(192, 192, 192));
  EXPECT_EQ(GetPixel(dc, 3, 2), RGB(255, 0, 255));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(GdiObjectTest, LoadIconSharesOneHandlePerName) {
  HICON icon = LoadIcon(0, "GDITEST");
  ASSERT_NE(icon, nullptr);
  // Loading the same name again gives the same handle, and the numbered resource a different one.
  EXPECT_EQ(LoadIcon(0, "GDITEST"), icon);
  EXPECT_NE(LoadIcon(0, MAKEINTRESOURCE(4711)), icon);
  EXPECT_EQ(LoadIcon(0, "NOSUCHICON"), nullptr);
}

TEST(GdiWithoutPlatform, CallsFailHarmlessly) {
  HPEN pen = 0;
  {
    // The pen is made while a Platform exists. Once that Platform is gone, the handle no longer
    // deletes, stock objects give null and every count reads zero.
    Platform platform({.manualClock = true, .startSeconds = 0, .scriptedUser = true});
    pen = CreatePen(PS_SOLID, 1, 0);
  }
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(GetStockObject(BLACK_PEN), nullptr);
  EXPECT_EQ(LiveGdiObjects(), GdiCounts{});
}

}  // namespace
