#include "platform/NonClientArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/FontResolver.h"
#include "platform/FrameMetrics.h"
#include "platform/GdiApi.h"
#include "platform/TWindow.h"
#include "platform/WinConstants.h"
#include "platform/WindowApi.h"
#include "platform/WindowPeer.h"

namespace {

// The system-menu box is as wide as the caption bar is high, with a line on its right.
constexpr int kBar = FrameMetrics::Caption - 1;
constexpr int kTextLeft = FrameMetrics::Border + kBar + 1;

QColor Rgb(unsigned rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont CaptionFont() {
  LOGFONT font;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font);
  return FontResolver::Resolve(font);
}

}  // namespace

NonClientArea::NonClientArea(TWindow* window, QWidget* frame) : QWidget(frame), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool NonClientArea::WantedFor(unsigned long style) {
  if (style & (WS_CHILD | WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) return false;
  // An overlapped window always has a caption.
  return true;
}

void NonClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const bool active = window()->isActiveWindow();
  painter.setPen(Qt::NoPen);
  painter.fillRect(rect(), Qt::black);  // the border and the line under the caption
  const QRect bar(kTextLeft, FrameMetrics::Border, w - kTextLeft - FrameMetrics::Border, kBar);
  painter.fillRect(bar, Rgb(active ? ActiveCaption : InactiveCaption));
  DrawMenuBox(painter);

  const QString text = window_ ? QString::fromUtf8(window_->Title.c_str()) : QString();
  painter.setFont(CaptionFont());
  painter.setPen(Rgb(active ? ActiveCaptionText : InactiveCaptionText));
  painter.setClipRect(bar);
  // Centred in the bar; a caption wider than the bar keeps its middle in view.
  painter.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void NonClientArea::DrawMenuBox(QPainter& painter) const {
  const int left = FrameMetrics::Border;
  const int top = FrameMetrics::Border;
  painter.fillRect(left, top, kBar, kBar, QColor(192, 192, 192));
  // The box's sign: a white bar with a black outline and a grey shadow.
  const int signW = 13;
  const int signH = 3;
  const int x = left + (kBar - signW) / 2;
  const int y = top + (kBar - signH) / 2;
  painter.fillRect(x + 1, y + 1, signW, signH + 1, QColor(128, 128, 128));
  painter.fillRect(x, y, signW, signH + 1, Qt::black);
  painter.fillRect(x + 1, y + 1, signW - 2, signH - 1, Qt::white);
}

bool NonClientArea::InMenuBox(QPoint at) const {
  return at.x() < kTextLeft && at.y() < FrameMetrics::Caption;
}

void NonClientArea::OpenSystemMenu(QPoint at) {
  if (!window_ || !window_->GetPeer() || !(window_->Attr.Style & WS_SYSMENU)) return;
  WindowPeer* peer = window_->GetPeer();
  const QPoint client = at - (peer->View() ? peer->View()->pos() : QPoint());
  peer->ShowSystemMenu(client.x(), client.y());
}

void NonClientArea::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    OpenSystemMenu(at);
  } else if (event->button() == Qt::LeftButton && InMenuBox(at)) {
    OpenSystemMenu(QPoint(FrameMetrics::Border, FrameMetrics::Caption));
  } else if (event->button() == Qt::LeftButton && at.y() < FrameMetrics::Caption) {
    window()->activateWindow();
    if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
  }
}

void NonClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && InMenuBox(event->position().toPoint()) && window_ &&
      window_->HWindow && (window_->Attr.Style & WS_SYSMENU)) {
    PostMessage(window_->HWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void NonClientArea::changeEvent(QEvent* event) {
  // The caption shows whether its window is the active one.
  if (event->type() == QEvent::ActivationChange) update();
  QWidget::changeEvent(event);
}
