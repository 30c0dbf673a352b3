/*
 * Pairs a TWindow with its Qt widgets. A window with the child style whose parent has a peer gets
 * only a client view inside the parent's view; any other window gets a frame that holds its client
 * view. Title, visibility and placement go to the frame when there is one, else to the view, and
 * the frame's fixed size is the client size plus a top inset.
 */
#include "platform/WindowPeer.h"

#include "platform/ClientView.h"
#include "platform/FrameWidget.h"
#include "platform/TWindow.h"

WindowPeer::WindowPeer(TWindow* window, int clientW, int clientH) : window_(window) {
  bool child = (window->Attr.Style & WS_CHILD) && window->Parent && window->Parent->GetPeer();
  if (child) {
    view_ = new ClientView(window, window->Parent->GetPeer()->View());
  } else {
    frame_ = new FrameWidget(window);
    view_ = new ClientView(window, frame_);
  }
  SetClientSize(clientW, clientH);
}

WindowPeer::~WindowPeer() {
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
  // In a frame the view sits below the top inset, so an inset of 20 with a 300×200 client gives a
  // 300×220 frame with the view at y 20.
  view_->setGeometry(0, frame_ ? topInset_ : view_->y(), w, h);
  if (!frame_) view_->resize(w, h);
  if (frame_) {
    frame_->setFixedSize(w, h + topInset_);
  }
}

void WindowPeer::SetTopInset(int pixels) {
  topInset_ = pixels;
  if (view_) SetClientSize(view_->width(), view_->height());
}
