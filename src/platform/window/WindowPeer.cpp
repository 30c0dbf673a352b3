#include "platform/window/WindowPeer.h"

#include "platform/gdi/GdiRegistry.h"
#include "platform/menu/MenuApi.h"
#include "platform/menu/MenuBarPeer.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameWidget.h"
#include "platform/window/NonClientArea.h"
#include "platform/window/WindowApi.h"

#include <QMenu>
#include <QWindow>
#include <algorithm>
#include "platform/translate/ShownText.h"
#include "platform/window/TWindow.h"

namespace {

// The window system's side of a window style. A dialog or an owned window is a dialog window
// to the window system: it belongs to its owner (stays above it, is minimised with it). Only
// the boxes the style asks for; a window that gets the platform's own frame gets none.
Qt::WindowFlags FrameFlags(DWORD style, bool owned) {
  const Qt::WindowFlags kind = owned || (style & WS_POPUP) ? Qt::Dialog : Qt::Window;
  if (NonClientArea::WantedFor(style)) return kind | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The top-level widget of the window that owns a new top-level window, or null.
QWidget* OwnerWidget(const TWindow* window) {
  for (const TWindow* owner = window->Parent; owner; owner = owner->Parent) {
    if (owner->GetPeer() && owner->GetPeer()->Frame()) return owner->GetPeer()->Frame();
  }
  return nullptr;
}

}  // namespace

WindowPeer::WindowPeer(TWindow* window, int clientW, int clientH) : window_(window) {
  bool child = (window->Attr.Style & WS_CHILD) && window->Parent && window->Parent->GetPeer();
  if (child) {
    view_ = new ClientView(window, window->Parent->GetPeer()->View());
  } else {
    frame_ = new FrameWidget(window);
    // An owned window stays above its owner and goes with it (the window system's transient
    // hint); it stays a window of its own.
    if (QWidget* owner = OwnerWidget(window)) {
      frame_->setParent(owner, FrameFlags(window->Attr.Style, true));
    } else {
      frame_->setWindowFlags(FrameFlags(window->Attr.Style, false));
    }
    if (NonClientArea::WantedFor(window->Attr.Style)) {
      ownFrame_ = new NonClientArea(frame_, window, window->Attr.Style & WS_SYSMENU);
    }
    view_ = new ClientView(window, frame_);
  }
  SetClientSize(clientW, clientH);
}

WindowPeer::~WindowPeer() {
  menuBar_.reset();
  // Widgets may be in the middle of their own event handler, so they go later.
  if (view_) {
    view_->Detach();
    view_->hide();
    view_->deleteLater();
  }
  if (ownFrame_) ownFrame_->Detach();
  if (frame_) {
    static_cast<FrameWidget*>(frame_.data())->Detach();
    frame_->hide();
    frame_->deleteLater();
  }
}

QWidget* WindowPeer::TopWidget() const {
  return frame_ ? static_cast<QWidget*>(frame_) : static_cast<QWidget*>(view_);
}

void WindowPeer::SetTitle(const char* title) {
  if (frame_) frame_->setWindowTitle(ShownText(title ? title : ""));
  if (ownFrame_) ownFrame_->update();
}

QMargins WindowPeer::Insets() const {
  if (!ownFrame_) return QMargins(0, topInset_, 0, 0);
  return NonClientArea::Insets() + QMargins(0, topInset_, 0, 0);
}

void WindowPeer::SetVisible(bool visible) {
  if (QWidget* top = TopWidget()) top->setVisible(visible);
}

void WindowPeer::Move(int x, int y, int w, int h) {
  if (frame_) {
    frame_->move(x, y);
  } else if (view_) {
    view_->setGeometry(x, y, w, h);
  }
}

void WindowPeer::SetClientSize(int w, int h) {
  if (!view_) return;
  if (!frame_) {
    view_->setGeometry(0, view_->y(), w, h);
    view_->resize(w, h);
    return;
  }
  if (resizable_) {
    // Qt keeps the frame within its minimum and maximum size; the view takes what it got.
    frame_->resize(w, h + topInset_);
    view_->setGeometry(0, topInset_, frame_->width(), frame_->height() - topInset_);
  } else {
    const QMargins in = Insets();
    view_->setGeometry(in.left(), in.top(), w, h);
    frame_->setFixedSize(w + in.left() + in.right(), h + in.top() + in.bottom());
    if (ownFrame_) ownFrame_->setGeometry(0, 0, frame_->width(), frame_->height());
  }
}

void WindowPeer::SetResizable(int minW, int minH, int maxW, int maxH) {
  if (!frame_ || !view_) return;
  resizable_ = true;
  const QSize client = view_->size();
  frame_->setMinimumSize(minW, minH + topInset_);
  frame_->setMaximumSize(std::min(maxW, QWIDGETSIZE_MAX),
                         std::min(maxH + topInset_, QWIDGETSIZE_MAX));
  SetClientSize(client.width(), client.height());
}

void WindowPeer::FrameResized() {
  if (!frame_ || !view_ || !resizable_) return;
  view_->setGeometry(0, topInset_, frame_->width(), std::max(0, frame_->height() - topInset_));
  if (menuBar_) menuBar_->Bar()->setGeometry(0, 0, frame_->width(), topInset_);
  window_->ClientResized(view_->width(), view_->height());
}

void WindowPeer::SetTopInset(int pixels) {
  topInset_ = pixels;
  if (view_) SetClientSize(view_->width(), view_->height());
}

void WindowPeer::SyncMenuBar(HMENU menu) {
  if (!frame_) return;
  if (!menuBar_) menuBar_ = std::make_unique<MenuBarPeer>(window_->HWindow, frame_);
  menuBar_->Sync(menu);
  menuBar_->FitWidth(view_ ? view_->width() : frame_->width());
  int height = menuBar_->Height();
  const QMargins in = Insets();
  menuBar_->Bar()->setGeometry(in.left(), in.top() - topInset_,
                               view_ ? view_->width() : frame_->width(), height);
  if (height != topInset_) SetTopInset(height);
}

void WindowPeer::SystemCommand(UINT command) {
  QWidget* top = TopWidget();
  if (!top) return;
  switch (command) {
    case SC_CLOSE:
      PostMessage(window_->HWindow, WM_CLOSE, 0, 0);
      break;
    case SC_MOVE:
      if (top->windowHandle()) top->windowHandle()->startSystemMove();
      break;
    case SC_MINIMIZE:
      top->showMinimized();
      break;
    case SC_MAXIMIZE:
      top->showMaximized();
      break;
    case SC_RESTORE:
      top->showNormal();
      break;
    default:
      break;
  }
}

QMenu* WindowPeer::ShowSystemMenu(int x, int y) {
  HMENU menu = GetSystemMenu(window_->HWindow, FALSE);
  if (!menu || !view_) return nullptr;
  QMenu* popup = MenuBarPeer::BuildPopup(window_->HWindow, menu, true, view_);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(popup, &QMenu::aboutToHide, popup, [popup] { popup->deleteLater(); });
  popup->popup(view_->mapToGlobal(QPoint(x, y)));
  return popup;
}

void WindowPeer::KeepShown() {
  if (!frame_ || !frame_->isMinimized() || (window_->Attr.Style & WS_MINIMIZEBOX)) return;
  QWidget* owner = frame_->parentWidget();
  if (owner && owner->isMinimized()) {
    // A modal dialog must stay answerable: it brings its owner back with it.
    if (!frame_->isModal()) return;
    owner->showNormal();
  }
  frame_->showNormal();
}

void WindowPeer::SetIcon(HICON icon) {
  if (frame_ && GdiRegistry::Current()) frame_->setWindowIcon(GdiRegistry::Current()->Icon(icon));
}
