/*
 * Checks that a top-level window with a sizing frame asks its WM_GETMINMAXINFO handler for limits
 * once at creation, and that its Qt frame then keeps to them. It also checks that resizing the
 * frame, or calling MoveWindow, reaches the surface, WM_SIZE and one full repaint, and that a
 * fixed frame gets no limits query. The last test checks how SetCursor maps the wait cursor onto
 * Qt's override cursor. SizedWindow logs each proposed MINMAXINFO, client size and paint rectangle
 * in public vectors, which the tests read after Platform::ProcessMessages has delivered the queued
 * messages.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <vector>

#include "platform/context/Platform.h"
#include "platform/gdi/Surface.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

namespace {

// A top-level window that records its size messages and may set its own minimum size.
class SizedWindow : public TWindow {
 public:
  explicit SizedWindow(DWORD style) : TWindow(nullptr, "Probe") {
    Attr.Style = style | WS_VISIBLE;
    Attr.W = 300;
    Attr.H = 200;
  }
  const ResponseTable& Responses() const override { return Table(); }
  // The table is built on TWindow's table, with entries added only for the limits query and the
  // size message.
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {OnMessage(WM_GETMINMAXINFO, &SizedWindow::WMGetMinMaxInfo),
                                      OnMessage(WM_SIZE, &SizedWindow::WMSize)});
    return table;
  }
  void Paint(HDC, PAINTSTRUCT& ps) override { paints.push_back(ps.rcPaint); }
  // Stores the limits as the platform proposed them, before the outer minimum is raised to 150 x
  // 100, so the test can check both the proposal and its effect.
  void WMGetMinMaxInfo(TMessage& msg) {
    auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
    proposed.push_back(*info);
    info->ptMinTrackSize = {150, 100};
  }
  // WM_SIZE packs the client width into the low word and the height into the high word.
  void WMSize(TMessage& msg) { sizes.push_back({LOWORD(msg.LParam), HIWORD(msg.LParam)}); }
  QWidget* Frame() const { return GetPeer()->Frame(); }

  std::vector<MINMAXINFO> proposed;
  std::vector<POINT> sizes;
  std::vector<RECT> paints;
};

class ResizableWindowTest : public ::testing::Test {
 protected:
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

TEST_F(ResizableWindowTest, ASizingFrameAsksForItsLimitsOnceAndKeepsToThem) {
  SizedWindow window(WS_OVERLAPPEDWINDOW);
  window.Create();
  platform.ProcessMessages();
  ASSERT_EQ(window.proposed.size(), 1u);
  // These are the proposed values, stored before the handler overwrote the minimum.
  EXPECT_EQ(window.proposed[0].ptMinTrackSize, (POINT{100, 27}));
  EXPECT_EQ(window.proposed[0].ptMaxTrackSize.x, GetSystemMetrics(SM_CXSCREEN) + 8);
  // Outer 150 x 100 with a sizing frame and a caption is a client area of 142 x 73.
  EXPECT_EQ(window.Frame()->minimumSize(), QSize(142, 73));

  // Asking for 50 x 50 goes below the minimum, so the client area stays at 142 x 73.
  window.Frame()->resize(50, 50);
  RECT client;
  GetClientRect(window.HWindow, &client);
  EXPECT_EQ(client, (RECT{0, 0, 142, 73}));
}

TEST_F(ResizableWindowTest, DraggingTheFrameResizesTheSurfaceAndRepaintsItAll) {
  SizedWindow window(WS_OVERLAPPEDWINDOW);
  window.Create();
  platform.ProcessMessages();
  // Creation already produced paints and sizes, so they are dropped here and only the resize below
  // is seen.
  window.paints.clear();
  window.sizes.clear();

  window.Frame()->resize(400, 250);
  platform.ProcessMessages();
  EXPECT_EQ(window.GetSurface()->Image().size(), QSize(400, 250));
  EXPECT_EQ(window.sizes, (std::vector<POINT>{{400, 250}}));
  EXPECT_EQ(window.paints, (std::vector<RECT>{{0, 0, 400, 250}}));

  // Outer sizes through MoveWindow take the same path.
  MoveWindow(window.HWindow, 10, 10, 208, 127, TRUE);
  platform.ProcessMessages();
  EXPECT_EQ(window.GetSurface()->Image().size(), QSize(200, 100));
  EXPECT_EQ(window.sizes.back(), (POINT{200, 100}));
}

TEST_F(ResizableWindowTest, AFixedFrameIsNotAskedForLimits) {
  // Without WS_THICKFRAME there is no sizing frame, so minimum and maximum size are the same.
  SizedWindow window(WS_CAPTION | WS_SYSMENU);
  window.Create();
  platform.ProcessMessages();
  EXPECT_TRUE(window.proposed.empty());
  EXPECT_EQ(window.Frame()->minimumSize(), window.Frame()->maximumSize());
}

TEST_F(ResizableWindowTest, TheWaitCursorShowsUntilTheArrowComesBack) {
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  const HCURSOR wait = LoadCursor(0, IDC_WAIT);
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(wait, nullptr);
  // A name that is not a system cursor gives null.
  EXPECT_EQ(LoadCursor(0, "ZCHART"), nullptr);

  SetCursor(wait);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(SetCursor(wait), wait);  // setting it twice needs taking back once
  // Setting the arrow returns the wait cursor that was in place and removes the override entirely.
  EXPECT_EQ(SetCursor(arrow), wait);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
