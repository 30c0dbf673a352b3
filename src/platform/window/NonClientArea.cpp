#include "platform/window/NonClientArea.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWindow>

#include "platform/core/WinConstants.h"
#include "platform/gdi/FontResolver.h"
#include "platform/gdi/GdiApi.h"
#include "platform/window/FrameMetrics.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

namespace {

// The system-menu box is as wide as the caption bar is high, with a line on its right.
constexpr int kBar = FrameMetrics::Caption - 1;
constexpr int kTextLeft = FrameMetrics::Border + kBar + 1;

QColor Rgb(unsigned rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The open menu takes the mouse, so the second click of a double click on the box reaches the
// menu: on the box and within the double-click time it closes the window, as the double click
// would. Lives as long as the menu.
class SecondClickOnBox : public QObject {
 public:
  SecondClickOnBox(QMenu* menu, QRect box, HWND window)
      : QObject(menu), menu_(menu), box_(box), window_(window) {
    opened_.start();
    menu->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !box_.contains(mouse->globalPosition().toPoint()) ||
        opened_.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
      return false;
    }
    menu_->close();
    PostMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }

 private:
  QMenu* menu_;
  QRect box_;
  HWND window_;
  QElapsedTimer opened_;
};

QFont CaptionFont() {
  LOGFONT font;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font);
  return FontResolver::Resolve(font);
}

}  // namespace

NonClientArea::NonClientArea(QWidget* frame, TWindow* window, bool menuBox)
    : QWidget(frame), window_(window), menuBox_(menuBox && window) {
  setGeometry(0, 0, frame->width(), frame->height());
  lower();
}

bool NonClientArea::WantedFor(unsigned long style) {
  if (style & (WS_CHILD | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) return false;
  // An overlapped window always has a caption; a pop-up window only if its style says so.
  return !(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION;
}

QMargins NonClientArea::Insets() {
  const int border = FrameMetrics::Border;
  return QMargins(border, border + FrameMetrics::Caption, border, border);
}

QRect NonClientArea::TextArea() const {
  const int left = menuBox_ ? kTextLeft : FrameMetrics::Border;
  return QRect(left, FrameMetrics::Border, width() - left - FrameMetrics::Border, kBar);
}

void NonClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window()->isActiveWindow();
  painter.setPen(Qt::NoPen);
  // The border and the line under the caption; the inside belongs to the window.
  const QRect outer = rect();
  painter.fillRect(0, 0, outer.width(), FrameMetrics::Caption + FrameMetrics::Border, Qt::black);
  painter.fillRect(0, 0, FrameMetrics::Border, outer.height(), Qt::black);
  painter.fillRect(outer.width() - FrameMetrics::Border, 0, FrameMetrics::Border, outer.height(),
                   Qt::black);
  painter.fillRect(0, outer.height() - FrameMetrics::Border, outer.width(), FrameMetrics::Border,
                   Qt::black);
  const QRect bar = TextArea();
  painter.fillRect(bar, Rgb(active ? ActiveCaption : InactiveCaption));
  if (menuBox_) DrawMenuBox(painter);

  const QString text = window()->windowTitle();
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
  return menuBox_ && at.x() < kTextLeft && at.y() < FrameMetrics::Caption;
}

QMenu* NonClientArea::OpenSystemMenu(QPoint at) {
  if (!menuBox_ || !window_ || !window_->GetPeer()) return nullptr;
  WindowPeer* peer = window_->GetPeer();
  const QPoint client = at - (peer->View() ? peer->View()->pos() : QPoint());
  return peer->ShowSystemMenu(client.x(), client.y());
}

void NonClientArea::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    OpenSystemMenu(at);
  } else if (event->button() == Qt::LeftButton && InMenuBox(at)) {
    QMenu* menu = OpenSystemMenu(QPoint(FrameMetrics::Border, FrameMetrics::Caption));
    if (menu && window_) {
      const QRect box(mapToGlobal(QPoint(0, 0)), QSize(kTextLeft, FrameMetrics::Caption));
      new SecondClickOnBox(menu, box, window_->HWindow);
    }
  } else if (event->button() == Qt::LeftButton && at.y() < FrameMetrics::Caption) {
    window()->activateWindow();
    if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
  }
}

void NonClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && InMenuBox(event->position().toPoint()) && window_ &&
      window_->HWindow) {
    PostMessage(window_->HWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

bool NonClientArea::event(QEvent* event) {
  // The caption shows whether its window is the active one.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    update();
  }
  return QWidget::event(event);
}
