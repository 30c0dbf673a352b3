#include "platform/window/WindowPeer.h"

#include "platform/gdi/GdiRegistry.h"
#include "platform/menu/MenuApi.h"
#include "platform/menu/MenuBarPeer.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameWidget.h"
#include "platform/window/WindowApi.h"

#include <QMenu>
#include <QWindow>
#include <algorithm>
#include "platform/window/TWindow.h"

namespace {

// The window system's decorations for a window style: only the boxes the style asks for.
Qt::WindowFlags FrameFlags(DWORD style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  if (style & WS_POPUP) flags |= Qt::Dialog;
  return flags;
}

}  // namespace

WindowPeer::WindowPeer(TWindow* window, int clientW, int clientH) : window_(window) {
  bool child = (window->Attr.Style & WS_CHILD) && window->Parent && window->Parent->GetPeer();
  if (child) {
    view_ = new ClientView(window, window->Parent->GetPeer()->View());
  } else {
    frame_ = new FrameWidget(window);
    frame_->setWindowFlags(FrameFlags(window->Attr.Style));
    // A window that a modal dialog opens must take input while the dialog runs: the window
    // system blocks every window but the dialog's own.
    QWidget* owner =
        window->Parent && window->Parent->GetPeer() ? window->Parent->GetPeer()->Frame() : nullptr;
    if (owner && owner->windowModality() != Qt::NonModal)
      frame_->setParent(owner, frame_->windowFlags());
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
  if (frame_) frame_->setWindowTitle(QString::fromUtf8(title ? title : ""));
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
    view_->setGeometry(0, topInset_, w, h);
    frame_->setFixedSize(w, h + topInset_);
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
  int height = menuBar_->Height();
  menuBar_->Bar()->setGeometry(0, 0, view_ ? view_->width() : frame_->width(), height);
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

void WindowPeer::ShowSystemMenu(int x, int y) {
  HMENU menu = GetSystemMenu(window_->HWindow, FALSE);
  if (!menu || !view_) return;
  QMenu* popup = MenuBarPeer::BuildPopup(window_->HWindow, menu, true, view_);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(popup, &QMenu::aboutToHide, popup, [popup] { popup->deleteLater(); });
  popup->popup(view_->mapToGlobal(QPoint(x, y)));
}

void WindowPeer::SetIcon(HICON icon) {
  if (frame_ && GdiRegistry::Current()) frame_->setWindowIcon(GdiRegistry::Current()->Icon(icon));
}
