#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/MessageTarget.h"
#include "platform/kernel/ResponseTable.h"
#include "platform/kernel/TMessage.h"
#include "platform/kernel/WinConstants.h"
#include "platform/kernel/WinTypes.h"

class TApplication;
class Surface;
class WindowPeer;

// The creation attributes of a window. X, Y, W and H are the outer position and size in screen
// pixels (for a child window: in its parent's client area); Menu names a menu resource.
struct TWindowAttr {
  DWORD Style = WS_OVERLAPPEDWINDOW;
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  std::string Menu;
  int Id = 0;
};

// A window object. The object exists before its window (Create makes the window, which calls
// SetupWindow) and may outlive it (Destroy); deleting the object destroys the window. Messages
// reach it through Dispatch, which looks them up in the class's response table.
class TWindow : public MessageTarget {
 public:
  TWindow(TWindow* parent, const char* title);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND HWindow = 0;
  TWindow* Parent;
  std::string Title;
  TWindowAttr Attr;

  // Makes the window and its child windows; false if it could not be made.
  virtual BOOL Create();
  // Called once the window exists; creates the child windows.
  virtual void SetupWindow();
  // Asked before the window closes; the default asks the child windows.
  virtual BOOL CanClose();
  // Closes the window if CanClose agrees.
  virtual void CloseWindow();
  // Destroys the window and deletes the object.
  virtual void ShutDownWindow();
  // Destroys the window (and the windows of its children); the object stays.
  virtual void Destroy();
  virtual void GetWindowClass(WNDCLASS& wndClass);
  virtual const char* GetClassName() { return "PlatformWindow"; }
  virtual void Paint(HDC dc, PAINTSTRUCT& ps);

  void Show(int showCommand);
  TApplication* GetApplication() const;
  // The window object of a handle; null for an unknown handle or without a platform context.
  static TWindow* FromHandle(HWND handle);

  // The dispatcher: the response table first, then the default processing.
  void Dispatch(TMessage& msg) override;
  virtual const ResponseTable& Responses() const { return Table(); }
  static const ResponseTable& Table();

  // Platform internals: the surface the window draws on and the widget that shows it.
  Surface* GetSurface() const { return surface_.get(); }
  WindowPeer* GetPeer() const { return peer_.get(); }
  const std::vector<TWindow*>& Children() const { return children_; }
  const WNDCLASS& WindowClass() const { return class_; }
  HMENU MenuHandle() const { return menu_; }
  void SetMenuHandle(HMENU menu) { menu_ = menu; }
  // The window's own system menu, made with the standard items on first use.
  HMENU SystemMenuHandle();
  void ResetSystemMenu();
  // The invalid part of the client area, and whether it asked for erasing.
  bool IsInvalid() const { return invalid_; }
  void Invalidate(const RECT* rect, BOOL erase);
  RECT TakeInvalidRect(BOOL& erase);
  bool NeedsPaint() const override { return invalid_; }
  void DropPaint() override;
  // The client area changed size: the surface follows, the window gets WM_SIZE and, as its
  // class asks, a repaint of the whole area or of the new strips.
  void ClientResized(int width, int height);
  // Holds the message back until FirstPaintDone (see PostAfterFirstPaint).
  void HoldForFirstPaint(UINT message);
  // The window has been painted on the screen, or shown where nothing paints it (hidden,
  // minimised): the message held back, if any, is posted.
  void FirstPaintDone();

 protected:
  virtual void DefWndProc(TMessage& msg);
  // A command nobody handled: a child window hands it to its parent.
  virtual void DefCommandProc(TMessage& msg);

  void WMPaint(TMessage& msg);
  void WMClose(TMessage& msg);
  void WMDestroy(TMessage& msg);
  void WMQueryEndSession(TMessage& msg);
  void CMExit();

 private:
  void AddChild(TWindow* child) { children_.push_back(child); }
  // A top-level window with a sizing frame asks WM_GETMINMAXINFO for its size limits.
  void ApplySizeLimits(bool hasMenu);
  void RemoveChild(TWindow* child);

  std::vector<TWindow*> children_;
  std::unique_ptr<WindowPeer> peer_;
  std::unique_ptr<Surface> surface_;
  WNDCLASS class_;
  bool invalid_ = false;
  BOOL erase_ = FALSE;
  RECT invalidRect_;
  HMENU menu_ = 0;
  HMENU systemMenu_ = 0;
  bool firstPaintDone_ = false;
  UINT afterFirstPaint_ = 0;
};
