#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/window/ClientView.h"
#include "platform/window/NonClientArea.h"

class MenuBarPeer;
class QMenu;
class TWindow;

// The Qt side of a window. A top-level window gets a frame widget (with the menu bar above the
// client view); a child window is just a client view inside its parent's.
class WindowPeer {
 public:
  WindowPeer(TWindow* window, int clientW, int clientH);
  ~WindowPeer();
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;

  QWidget* Frame() const { return frame_; }
  ClientView* View() const { return view_; }
  QWidget* TopWidget() const;
  void SetTitle(const char* title);
  void SetIcon(HICON icon);
  void SetVisible(bool visible);
  void Move(int x, int y, int w, int h);
  // Sets the client size; a resizable frame keeps to its size limits, so the view may end up
  // larger or smaller than asked (View() tells).
  void SetClientSize(int w, int h);
  // A frame that the user can resize (WS_THICKFRAME), within these client sizes.
  void SetResizable(int minW, int minH, int maxW, int maxH);
  // The window system resized the frame: the view follows and the window hears of it.
  void FrameResized();
  // Space above the client view inside the frame (the menu bar).
  void SetTopInset(int pixels);

  // Shows the menu in the frame's menu bar (made on first use) and keeps it in step.
  void SyncMenuBar(HMENU menu);
  MenuBarPeer* MenuBar() const { return menuBar_.get(); }
  // The window system's side of the system menu commands.
  void SystemCommand(UINT command);
  // Pops the window's system menu up at a point of the client area.
  // Opens the system menu at the client point; the menu, or null when there is none.
  QMenu* ShowSystemMenu(int x, int y);
  // An owned window or dialog is not minimised on its own: it comes back unless its owner is
  // minimised too (then it went with the owner); a modal dialog brings its owner back.
  void KeepShown();
  // The frame and caption the platform draws itself, or null where the window system does.
  NonClientArea* OwnFrame() const { return ownFrame_; }

 private:
  TWindow* window_;
  QPointer<QWidget> frame_;
  QPointer<ClientView> view_;
  // Where the client view sits inside the frame: the own frame's border and caption.
  QMargins Insets() const;

  QPointer<NonClientArea> ownFrame_;
  int topInset_ = 0;
  bool resizable_ = false;
  std::unique_ptr<MenuBarPeer> menuBar_;
};
