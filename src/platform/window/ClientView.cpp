#include "platform/window/ClientView.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "platform/gdi/Surface.h"
#include "platform/kernel/Kernel.h"
#include "platform/window/TWindow.h"

ClientView::ClientView(TWindow* window, QWidget* parent) : QWidget(parent), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void ClientView::paintEvent(QPaintEvent*) {
  if (!window_ || !window_->GetSurface()) return;
  QPainter painter(this);
  // On a high-density screen the surface is scaled by a whole factor without smoothing, so
  // one-pixel lines stay crisp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage& image = window_->GetSurface()->Image();
  const QRect target(0, 0, image.width(), image.height());
  const qreal ratio = devicePixelRatioF();
  if (ratio == std::floor(ratio)) {
    painter.drawImage(target, image);
  } else {
    // A fractional factor (the desktop's 125 % or 150 %): the picture is enlarged to the next
    // whole factor pixel by pixel and shown from there scaled down smoothly, so that lines keep
    // their even width and text stays readable.
    const int whole = static_cast<int>(std::ceil(ratio));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(
        target, image.scaled(image.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  AnnounceText();
  // Shown on the screen only once the window has painted its surface.
  if (!window_->IsInvalid()) window_->FirstPaintDone();
}

void ClientView::AnnounceText() {
  if (!announced_) return;
  const QString text = window_->GetSurface()->Text();
  if (text == shownText_) return;
  const QString old = std::exchange(shownText_, text);
  if (!QAccessible::isActive()) return;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleTextUpdateEvent changed(this, 0, old, text);
  QAccessible::updateAccessibility(&changed);
}

void ClientView::SendMouse(UINT message, QMouseEvent* event) {
  if (!window_ || !window_->HWindow) return;
  if ((window_->Attr.Style & WS_DISABLED) && message != WM_MOUSEMOVE) return;
  QPoint p = event->position().toPoint();
  LPARAM lParam = MAKELONG(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
  Kernel::Current().SendInput(window_->HWindow, message, 0, lParam);
}

void ClientView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDOWN, event);
  if (event->button() == Qt::RightButton) SendMouse(WM_RBUTTONDOWN, event);
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
  SendMouse(WM_MOUSEMOVE, event);
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, event);
  if (event->button() == Qt::RightButton) SendMouse(WM_RBUTTONUP, event);
}
