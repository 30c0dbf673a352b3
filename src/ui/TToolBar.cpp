/*
 * Draws a strip of toolbar buttons and turns mouse clicks on them into WM_COMMAND messages posted
 * to the bar. The buttons are TToolItem objects held in Items and reached by index or command id.
 * A press toggles the hit button's Down state, redraws it and sends WM_TOOLBARHINT to Owner. A
 * button with ActOnRelease posts its command when it comes up over itself; any other button posts
 * on the press. The bar captures the mouse on each press and releases it on each release, so moves
 * and the release still arrive while the pointer is outside the bar.
 */
#include "ui/TToolBar.h"

#include "platform/context/Api.h"
#include "ui/TToolItem.h"

namespace {

// LParam holds the client x in its low word and y in its high word; the casts through int16_t keep
// negative values, which arrive while the mouse is captured and outside the bar.
POINT PointOf(const TMessage& msg) {
  return {static_cast<std::int16_t>(LOWORD(msg.LParam)),
          static_cast<std::int16_t>(HIWORD(msg.LParam))};
}

}  // namespace

// The bar starts at the parent's top left, as wide as the screen and Height pixels tall. ShadowPen
// is created here and deleted in the destructor; FaceBrush is a stock object and is not deleted.
TToolBar::TToolBar(TWindow* parent, int height, int shown)
    : TWindow(parent, ""),
      Owner(parent),
      Height(static_cast<std::int16_t>(height)),
      ShadowPen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW))),
      FaceBrush(GetStockObject(LTGRAY_BRUSH)),
      Shown(static_cast<std::int16_t>(shown)) {
  Attr.Style = WS_CHILD | WS_VISIBLE;
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = GetSystemMetrics(SM_CXSCREEN);
  Attr.H = Height;
}

TToolBar::~TToolBar() {
  Items.Flush();
  DeleteObject(ShadowPen);
}

// The table chains to TWindow's, so any message not listed here goes to the base handlers; the
// static is built once, on the first call.
const ResponseTable& TToolBar::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {
                                       OnMessage(WM_LBUTTONDOWN, &TToolBar::WMLButtonDown),
                                       OnMessage(WM_MOUSEMOVE, &TToolBar::WMMouseMove),
                                       OnMessage(WM_LBUTTONUP, &TToolBar::WMLButtonUp),
                                   });
  return table;
}

void TToolBar::SetupWindow() {
  TWindow::SetupWindow();
  SetAccessRole(HWindow, ACCESS_TOOLBAR);
}

// Each button is described under its index in Items, with its rectangle, command and Enabled flag;
// Paint and EnableItem both rerun this, so the description follows changes.
void TToolBar::Describe() {
  for (int i = 0; i < Items.GetItemsInContainer(); ++i) {
    const TToolItem* item = Item(i);
    SetAccessButton(HWindow, i, item->Rect, static_cast<UINT>(item->CommandId), item->Enabled);
  }
}

void TToolBar::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hbrBackground = FaceBrush;
}

// The cast assumes every entry in Items is a TToolItem; index must lie between 0 and the count
// less one.
TToolItem* TToolBar::Item(int index) const {
  return static_cast<TToolItem*>(&Items[index]);
}

// Returns the first item with the id, or nullptr when none has it, which EnableItem takes as
// nothing to do.
TToolItem* TToolBar::FindItem(int commandId) const {
  for (int i = 0; i < Items.GetItemsInContainer(); ++i) {
    if (Item(i)->CommandId == commandId) return Item(i);
  }
  return nullptr;
}

// A hidden bar paints nothing but its erased background. The edges give a raised look: white at
// the top, shadow and then black at the bottom; with h = 28 the shadow line is at y 26 and the
// black one at y 27. The buttons are drawn over them.
void TToolBar::Paint(HDC dc, PAINTSTRUCT&) {
  if (!Shown) return;
  RECT client;
  GetClientRect(HWindow, &client);
  const int w = client.right, h = client.bottom;
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveTo(dc, 0, h - 1);
  LineTo(dc, w, h - 1);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  MoveTo(dc, 0, 0);
  LineTo(dc, w, 0);
  SelectObject(dc, ShadowPen);
  MoveTo(dc, 0, h - 2);
  LineTo(dc, w, h - 2);
  SelectObject(dc, oldPen);
  for (int i = 0; i < Items.GetItemsInContainer(); ++i) Item(i)->Draw(dc, FaceBrush, ShadowPen);
  Describe();
}

// Draws through a window DC at once instead of invalidating, so a button's pressed state shows
// while the mouse is still held.
void TToolBar::RedrawItem(TToolItem* item) {
  HDC dc = GetDC(HWindow);
  item->Draw(dc, FaceBrush, ShadowPen);
  ReleaseDC(HWindow, dc);
}

// lParam is Down: 1 while the button is pressed (show the hint), 0 once it is up (take it away).
void TToolBar::Hint(TToolItem* item) {
  if (Owner) {
    SendMessage(Owner->HWindow, WM_TOOLBARHINT, static_cast<WPARAM>(item->CommandId),
                static_cast<LPARAM>(item->Down));
  }
}

void TToolBar::PostCommand(const TToolItem* item) {
  // Posted, not sent: the command runs after the mouse handler, like a menu command.
  PostMessage(HWindow, WM_COMMAND, static_cast<WPARAM>(item->CommandId), 0);
}

// Only the owner's area under the bar is invalidated, in the owner's coordinates; the rectangle
// assumes the bar sits at the owner's origin.
void TToolBar::Hide() {
  Shown = 0;
  RECT r{0, 0, Attr.W, Height};
  if (Owner) InvalidateRect(Owner->HWindow, &r, TRUE);
}

void TToolBar::Show() {
  Shown = 1;
  InvalidateRect(HWindow, nullptr, TRUE);
}

// Enabled decides both HitTest (a disabled button takes no clicks) and how Draw copies its
// picture; an unknown id changes nothing.
void TToolBar::EnableItem(int commandId, int enable) {
  if (TToolItem* item = FindItem(commandId)) {
    item->Enabled = static_cast<std::int16_t>(enable);
    RedrawItem(item);
    Describe();
  }
}

// Current stays null when the press misses every button, yet capture is still taken so the release
// arrives. Down is toggled, not set: a button that acts on press flips back on its next click.
// Only the first button hit is handled.
void TToolBar::WMLButtonDown(TMessage& msg) {
  POINT point = PointOf(msg);
  Current = nullptr;
  for (int i = 0; i < Items.GetItemsInContainer(); ++i) {
    TToolItem* item = Item(i);
    if (!item->HitTest(point)) continue;
    Current = item;
    item->Down = !item->Down;
    RedrawItem(item);
    Hint(item);
    if (!item->ActOnRelease) PostCommand(item);
    break;
  }
  Captured = 1;
  SetCapture(HWindow);
}

// Only an act-on-release button follows the pointer. With Down = 1, leaving it gives over = 0, so
// it comes up; coming back presses it again, each change redrawn and hinted.
void TToolBar::WMMouseMove(TMessage& msg) {
  if (!Captured || !Current || !Current->ActOnRelease) return;
  BOOL over = Current->HitTest(PointOf(msg)) ? 1 : 0;
  if (over != (Current->Down ? 1 : 0)) {
    Current->Down = !Current->Down;
    RedrawItem(Current);
    Hint(Current);
  }
}

// Every act-on-release button still down comes up, not only Current; its command is posted only
// when the release point lies on it and it is enabled. Buttons that act on press keep their
// toggled state.
void TToolBar::WMLButtonUp(TMessage& msg) {
  POINT point = PointOf(msg);
  for (int i = 0; i < Items.GetItemsInContainer(); ++i) {
    TToolItem* item = Item(i);
    if (!item->ActOnRelease || !item->Down) continue;
    item->Down = 0;
    RedrawItem(item);
    Hint(item);
    if (item->HitTest(point)) PostCommand(item);
  }
  Captured = 0;
  ReleaseCapture();
}
