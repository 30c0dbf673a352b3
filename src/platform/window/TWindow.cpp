/*
 * Implements the base window object. It owns its child objects, creates its kernel handle, drawing
 * surface and Qt peer in Create, routes messages through a response table with fallbacks, and
 * gathers an invalid rectangle for painting. Create converts the outer size to a client size
 * through FrameMetrics, registers with the Kernel, sends WM_CREATE, then creates the children in
 * SetupWindow. Closing runs CloseWindow, CanClose and ShutDownWindow, which destroys and deletes
 * the object; the main window's WM_DESTROY ends the application loop.
 */
#include "platform/window/TWindow.h"

#include <QWidget>
#include <algorithm>

#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/gdi/Surface.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/menu/MenuApi.h"
#include "platform/menu/MenuRegistry.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameMetrics.h"
#include "platform/window/TApplication.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

TWindow::TWindow(TWindow* parent, const char* title) : Parent(parent), Title(title ? title : "") {
  // A window made with a parent is its child unless its class says otherwise.
  if (Parent) Attr.Style = WS_CHILD | WS_VISIBLE;
  // Registering with the parent lets the parent create this window in SetupWindow and delete the
  // object in its own destructor.
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  // Destroy does nothing for a window that was never created or is already destroyed, so this call
  // is harmless after ShutDownWindow.
  Destroy();
  // Child objects that nobody deleted go with their parent.
  while (!children_.empty()) delete children_.back();
  // This erase is also what ends the parent's loop over children_.back(): each deleted child
  // removes itself from the list.
  if (Parent) Parent->RemoveChild(this);
  // Clearing MainWindow keeps the application's destructor from deleting this object a second
  // time.
  if (TApplication* app = GetApplication(); app && app->MainWindow == this)
    app->MainWindow = nullptr;
}

void TWindow::RemoveChild(TWindow* child) {
  std::erase(children_, child);
}

const ResponseTable& TWindow::Table() {
  static const ResponseTable table(nullptr,
                                   {
                                       OnMessage(WM_PAINT, &TWindow::WMPaint),
                                       OnMessage(WM_CLOSE, &TWindow::WMClose),
                                       OnMessage(WM_DESTROY, &TWindow::WMDestroy),
                                       OnMessage(WM_QUERYENDSESSION, &TWindow::WMQueryEndSession),
                                       OnCommand(CM_EXIT, &TWindow::CMExit),
                                   });
  return table;
}

// CS_HREDRAW and CS_VREDRAW make ClientResized invalidate the whole surface when the matching
// dimension changes.
void TWindow::GetWindowClass(WNDCLASS& wndClass) {
  wndClass.style = CS_HREDRAW | CS_VREDRAW;
  wndClass.hIcon = 0;
  wndClass.hCursor = LoadCursor(0, IDC_ARROW);
  wndClass.hbrBackground = GetStockObject(WHITE_BRUSH);
  wndClass.lpszClassName = GetClassName();
}

BOOL TWindow::Create() {
  // A second call on a created window returns TRUE and changes nothing.
  if (HWindow) return TRUE;
  Kernel& kernel = Kernel::Current();
  GetWindowClass(class_);
  // A child never gets a menu bar, so its menu name is ignored both for sizing and for loading.
  bool hasMenu = !Attr.Menu.empty() && !(Attr.Style & WS_CHILD);
  int clientW = 0;
  int clientH = 0;
  FrameMetrics::ClientSize(Attr.Style, hasMenu, Attr.W, Attr.H, clientW, clientH);

  // The handle comes first because the surface attachment, the menu and every message below need
  // it.
  HWindow = kernel.Register(this);
  surface_ = std::make_unique<Surface>(clientW, clientH);
  if (GdiRegistry* gdi = GdiRegistry::Current()) gdi->AttachSurface(HWindow, surface_.get());
  peer_ = std::make_unique<WindowPeer>(this, clientW, clientH);
  surface_->SetChangedCallback([peer = peer_.get()] {
    if (ClientView* view = peer->View()) view->update();
  });
  peer_->SetTitle(Title.c_str());
  if (class_.hIcon) peer_->SetIcon(class_.hIcon);
  if (hasMenu) {
    HMENU menu = LoadMenu(0, Attr.Menu.c_str());
    if (menu) SetMenu(HWindow, menu);
  }
  peer_->Move(Attr.X, Attr.Y, clientW, clientH);
  // Only sizable top-level windows get size limits from WM_GETMINMAXINFO.
  if ((Attr.Style & WS_THICKFRAME) && !(Attr.Style & WS_CHILD)) ApplySizeLimits(hasMenu);

  // The window starts fully invalid, with its background to erase.
  Invalidate(nullptr, TRUE);
  // WM_CREATE is sent once the surface, peer and menu exist, so its handler can draw and resize.
  // Children are created only afterwards, in SetupWindow.
  kernel.Send(HWindow, WM_CREATE, 0, 0);
  SetupWindow();
  if (Attr.Style & WS_VISIBLE) {
    peer_->SetVisible(true);
  } else if (Attr.Style & WS_CHILD) {
    // Qt would show it with its parent; a child without WS_VISIBLE stays hidden.
    peer_->SetVisible(false);
  }
  return TRUE;
}

// With a thick frame and full caption but no menu, the minimum track size of 100x27 becomes a
// client minimum of 92x0, since 27 minus 8 minus 19 is 0.
void TWindow::ApplySizeLimits(bool hasMenu) {
  // What the system proposes: any size from a caption's width up to the screen, frame included.
  const int side = FrameMetrics::SideFrame(Attr.Style);
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  MINMAXINFO info;
  info.ptMaxSize = {screenW + 2 * side, screenH + 2 * side};
  info.ptMaxPosition = {-side, -side};
  info.ptMinTrackSize = {FrameMetrics::MinTrackWidth, FrameMetrics::MinTrackHeight};
  info.ptMaxTrackSize = info.ptMaxSize;
  const MINMAXINFO proposed = info;
  // The handler may change info through the pointer. The untouched copy shows whether it changed
  // the maximum.
  Kernel::Current().Send(HWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));

  int minW = 0;
  int minH = 0;
  FrameMetrics::ClientSize(Attr.Style, hasMenu, info.ptMinTrackSize.x, info.ptMinTrackSize.y, minW,
                           minH);
  // The proposed maximum would tie the window to the first screen; only a window's own
  // maximum is kept.
  int maxW = QWIDGETSIZE_MAX;
  int maxH = QWIDGETSIZE_MAX;
  if (!(info.ptMaxTrackSize == proposed.ptMaxTrackSize)) {
    FrameMetrics::ClientSize(Attr.Style, hasMenu, info.ptMaxTrackSize.x, info.ptMaxTrackSize.y,
                             maxW, maxH);
  }
  peer_->SetResizable(minW, minH, maxW, maxH);
  // Passes the view's current size, possibly changed by the new limits, on to the surface.
  if (ClientView* view = peer_->View()) ClientResized(view->width(), view->height());
}

void TWindow::ClientResized(int width, int height) {
  if (!surface_ || !HWindow) return;
  const int oldW = surface_->Image().width();
  const int oldH = surface_->Image().height();
  // An unchanged size returns early, so WM_SIZE is not sent again for the same size.
  if (width == oldW && height == oldH) return;
  surface_->Resize(width, height);
  Kernel::Current().Send(HWindow, WM_SIZE, SIZE_RESTORED,
                         MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
  // A WM_SIZE handler may destroy the window, which clears HWindow. Nothing is invalidated then.
  if (!HWindow) return;
  // With CS_HREDRAW, a width change from 200 to 250 invalidates everything. Without the class
  // styles, only the new strip from x 200 to 250 is invalidated. Shrinking invalidates nothing.
  const bool redrawAll =
      (class_.style & CS_HREDRAW && width != oldW) || (class_.style & CS_VREDRAW && height != oldH);
  if (redrawAll) {
    Invalidate(nullptr, TRUE);
    return;
  }
  if (width > oldW) {
    RECT strip{oldW, 0, width, height};
    Invalidate(&strip, TRUE);
  }
  if (height > oldH) {
    RECT strip{0, oldH, width, height};
    Invalidate(&strip, TRUE);
  }
}

void TWindow::SetupWindow() {
  // Iterates a copy, so changes to children_ during a child's Create cannot disturb the loop.
  for (TWindow* child : std::vector<TWindow*>(children_)) {
    if (!child->HWindow) child->Create();
  }
}

BOOL TWindow::CanClose() {
  // Children that were never created or are already destroyed are not asked.
  for (TWindow* child : children_) {
    if (child->HWindow && !child->CanClose()) return FALSE;
  }
  return TRUE;
}

void TWindow::CloseWindow() {
  TApplication* app = GetApplication();
  bool isMain = app && app->MainWindow == this;
  // For the main window the application's CanClose is asked, which by default asks this window
  // back. An application subclass can therefore veto.
  if (isMain ? app->CanClose() : CanClose()) ShutDownWindow();
}

void TWindow::ShutDownWindow() {
  // The object is gone after this; callers such as WMClose must not touch members afterwards.
  Destroy();
  delete this;
}

void TWindow::Destroy() {
  if (!HWindow) return;
  // Child and owned windows go first, as on the desktop; their objects stay.
  for (TWindow* child : std::vector<TWindow*>(children_)) child->Destroy();
  Kernel& kernel = Kernel::Current();
  // WM_DESTROY goes out while the handle is still registered, so handlers can still use it.
  kernel.Send(HWindow, WM_DESTROY, 0, 0);
  if (menu_) DestroyMenu(menu_);
  if (systemMenu_) DestroyMenu(systemMenu_);
  menu_ = 0;
  systemMenu_ = 0;
  if (GdiRegistry* gdi = GdiRegistry::Current()) gdi->DetachSurface(HWindow);
  kernel.Unregister(HWindow);
  // A zero handle makes any later Destroy a no-op and tells Create to build anew.
  HWindow = 0;
  // The surface goes before the peer, so the surface's change callback never runs with a freed
  // peer.
  surface_.reset();
  peer_.reset();
}

void TWindow::Paint(HDC, PAINTSTRUCT&) {}

void TWindow::Show(int showCommand) {
  ShowWindow(HWindow, showCommand);
}

TApplication* TWindow::GetApplication() const {
  return TApplication::Current();
}

TWindow* TWindow::FromHandle(HWND handle) {
  if (!handle || !Kernel::Exists()) return nullptr;
  // Returns null for a handle whose target is not a TWindow.
  return dynamic_cast<TWindow*>(Kernel::Current().Target(handle));
}

// Lookup order: the response table, then a scroll bar's control identifier, then the command or
// window defaults.
void TWindow::Dispatch(TMessage& msg) {
  if (const ResponseTable::Entry* entry = Responses().Find(msg)) {
    // The handler may delete this window; nothing here touches it afterwards.
    entry->handler(*this, msg);
    return;
  }
  // A scroll bar's notifications go to the response of its control identifier.
  if (msg.Message == WM_HSCROLL || msg.Message == WM_VSCROLL) {
    // Takes the scroll bar's handle from the high word of LParam.
    auto bar = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(HIWORD(msg.LParam)));
    TWindow* control = FromHandle(bar);
    const ResponseTable::Entry* entry =
        control ? Responses().FindChild(static_cast<UINT>(control->Attr.Id)) : nullptr;
    if (entry) {
      entry->handler(*this, msg);
      return;
    }
  }
  // A WM_COMMAND whose LParam is 0 is not from a control and bubbles up to the parent.
  if (msg.Message == WM_COMMAND && msg.LParam == 0) {
    DefCommandProc(msg);
  } else {
    DefWndProc(msg);
  }
}

void TWindow::DefWndProc(TMessage& msg) {
  msg.Result = 0;
  if (msg.Message == WM_SYSCOMMAND) {
    // Masking with 0xFFF0 drops the low four bits, so SC_CLOSE with any of those bits set still
    // matches.
    if (peer_) peer_->SystemCommand(static_cast<UINT>(msg.WParam & 0xFFF0));
  } else if (msg.Message == WM_RBUTTONUP && !(Attr.Style & WS_CHILD) && (Attr.Style & WS_SYSMENU)) {
    if (peer_) peer_->ShowSystemMenu(LOWORD(msg.LParam), HIWORD(msg.LParam));
  }
}

// The menu is built on first request and cached. ResetSystemMenu drops it, so the next call
// rebuilds it from the current style.
HMENU TWindow::SystemMenuHandle() {
  if (!HWindow || !(Attr.Style & WS_SYSMENU)) return 0;
  if (systemMenu_) return systemMenu_;
  systemMenu_ = CreatePopupMenu();
  bool sizable = Attr.Style & WS_THICKFRAME;
  AppendMenu(systemMenu_, MF_STRING | MF_GRAYED, SC_RESTORE, "&Wiederherstellen");
  AppendMenu(systemMenu_, MF_STRING, SC_MOVE, "&Verschieben");
  AppendMenu(systemMenu_, MF_STRING | (sizable ? 0 : MF_GRAYED), SC_SIZE, "&Größe ändern");
  AppendMenu(systemMenu_, MF_STRING | (Attr.Style & WS_MINIMIZEBOX ? 0 : MF_GRAYED), SC_MINIMIZE,
             "Mi&nimieren");
  AppendMenu(systemMenu_, MF_STRING | (Attr.Style & WS_MAXIMIZEBOX ? 0 : MF_GRAYED), SC_MAXIMIZE,
             "Ma&ximieren");
  AppendMenu(systemMenu_, MF_SEPARATOR, 0, nullptr);
  AppendMenu(systemMenu_, MF_STRING, SC_CLOSE, "&Schließen\tAlt+F4");
  if (!(Attr.Style & WS_CHILD) && !(Attr.Style & WS_POPUP)) {
    AppendMenu(systemMenu_, MF_SEPARATOR, 0, nullptr);
    AppendMenu(systemMenu_, MF_STRING, SC_TASKLIST, "&Wechseln zu...\tStrg+Esc");
  }
  ServiceSlot<MenuRegistry>::Get().SetOwner(systemMenu_, HWindow, true);
  return systemMenu_;
}

void TWindow::ResetSystemMenu() {
  if (systemMenu_) DestroyMenu(systemMenu_);
  systemMenu_ = 0;
}

// Commands climb the parent chain until a table handles them. A window without a created parent
// drops them.
void TWindow::DefCommandProc(TMessage& msg) {
  if (Parent && Parent->HWindow) Parent->Dispatch(msg);
}

// The new area is merged into the pending one as a bounding box: {0,0,10,10} and {5,5,20,30} give
// {0,0,20,30}. A null rect means the whole surface. The erase flag stays set until taken.
void TWindow::Invalidate(const RECT* rect, BOOL erase) {
  if (!surface_) return;
  RECT whole{0, 0, surface_->Image().width(), surface_->Image().height()};
  RECT r = rect ? *rect : whole;
  if (invalid_) {
    invalidRect_.left = std::min(invalidRect_.left, r.left);
    invalidRect_.top = std::min(invalidRect_.top, r.top);
    invalidRect_.right = std::max(invalidRect_.right, r.right);
    invalidRect_.bottom = std::max(invalidRect_.bottom, r.bottom);
  } else {
    invalidRect_ = r;
  }
  invalid_ = true;
  erase_ = erase_ || erase;
  Kernel::Current().MarkInvalid(HWindow);
}

void TWindow::DropPaint() {
  BOOL erase = FALSE;
  TakeInvalidRect(erase);
}

// Hands out the pending area and its erase flag and clears both, so each invalidation is painted
// once.
RECT TWindow::TakeInvalidRect(BOOL& erase) {
  RECT r = invalidRect_;
  erase = erase_;
  invalid_ = false;
  erase_ = FALSE;
  invalidRect_ = {};
  return r;
}

void TWindow::WMPaint(TMessage&) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(HWindow, &ps);
  Paint(dc, ps);
  // A scripted user sees nothing but the window's own paint, so in that case its paint counts as
  // the first paint.
  EndPaint(HWindow, &ps);
  // Without a screen (a scripted user) the window's own paint is all there is to see.
  if (Kernel::Current().ScriptedUser()) FirstPaintDone();
}

// Only one message is held; a later call before the first paint replaces an earlier one.
void TWindow::HoldForFirstPaint(UINT message) {
  if (firstPaintDone_) {
    PostMessage(HWindow, message, 0, 0);
  } else {
    afterFirstPaint_ = message;
  }
}

void TWindow::FirstPaintDone() {
  if (firstPaintDone_) return;
  firstPaintDone_ = true;
  // The held message is posted once and then cleared, so repeated calls post nothing more.
  if (afterFirstPaint_ != 0) PostMessage(HWindow, afterFirstPaint_, 0, 0);
  afterFirstPaint_ = 0;
}

void TWindow::WMClose(TMessage&) {
  CloseWindow();
}

void TWindow::WMDestroy(TMessage&) {
  TApplication* app = GetApplication();
  // Destroying the main window ends the application's loop with status 0.
  if (app && app->MainWindow == this) app->Quit(0);
}

void TWindow::WMQueryEndSession(TMessage& msg) {
  TApplication* app = GetApplication();
  bool isMain = app && app->MainWindow == this;
  // A nonzero result lets the session end.
  msg.Result = isMain ? app->CanClose() : CanClose();
}

void TWindow::CMExit() {
  TApplication* app = GetApplication();
  // Only the main window closes itself. Any other window passes CM_EXIT up as a control-less
  // WM_COMMAND, so it climbs to an ancestor that handles it.
  if (app && app->MainWindow == this) {
    CloseWindow();
  } else {
    TMessage msg{HWindow, WM_COMMAND, CM_EXIT, 0, 0};
    DefCommandProc(msg);
  }
}
