#include "platform/dialog/TScrollBar.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/dialog/TDialog.h"
#include "platform/window/ClientView.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

// Watches the Qt bar for the input that Qt would handle on its own: the wheel becomes line
// steps with their notifications, and a click gives the bar the dialog's focus.
struct TScrollBar::Impl : QObject {
  explicit Impl(TScrollBar* owner) : bar(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

  TScrollBar* bar;
  QPointer<QScrollBar> widget;
  bool quiet = false;  // a move the program makes, not the user
  int wheelRest = 0;   // wheel turn short of a whole notch
};

bool TScrollBar::Impl::eventFilter(QObject* watched, QEvent* event) {
  // Only input to a living bar; the bar may be in the middle of its destruction otherwise.
  if (event->type() != QEvent::Wheel && event->type() != QEvent::MouseButtonPress) return false;
  if (watched != widget) return false;
  if (event->type() == QEvent::Wheel) {
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    wheelRest += turn.y() != 0 ? turn.y() : turn.x();
    // Each notch away from the user moves towards the start, as on a scrolled page.
    for (; wheelRest >= 120; wheelRest -= 120) {
      for (int i = 0; i < QApplication::wheelScrollLines(); ++i) bar->UserScroll(SB_LINEUP);
    }
    for (; wheelRest <= -120; wheelRest += 120) {
      for (int i = 0; i < QApplication::wheelScrollLines(); ++i) bar->UserScroll(SB_LINEDOWN);
    }
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && bar->IsEnabled()) {
    if (TDialog* dialog = bar->Dialog(); dialog && (bar->Attr.Style & WS_TABSTOP)) {
      dialog->SetFocusControl(bar);
    }
  }
  return false;
}

TScrollBar::TScrollBar(TWindow* parent, int id)
    : TControl(parent, id), impl_(std::make_unique<Impl>(this)) {
  Attr.Style |= WS_TABSTOP;
}

TScrollBar::~TScrollBar() {
  Destroy();
}

const ResponseTable& TScrollBar::Table() {
  static const ResponseTable table(&TControl::Table(),
                                   {OnMessage(WM_KEYDOWN, &TScrollBar::WMKeyDown)});
  return table;
}

QScrollBar* TScrollBar::Widget() const {
  return impl_->widget;
}

void TScrollBar::SetupWindow() {
  TControl::SetupWindow();
  ClientView* view = GetPeer() ? GetPeer()->View() : nullptr;
  if (!view) return;
  auto* bar = new QScrollBar(Vertical() ? Qt::Vertical : Qt::Horizontal, view);
  impl_->widget = bar;
  // Qt's own menu on the bar would move it without telling anyone.
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  bar->installEventFilter(impl_.get());
  bar->setGeometry(0, 0, view->width(), view->height());
  bar->setEnabled(IsEnabled());
  ShowPosition();
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this](int action) {
    if (impl_->quiet) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        UserScroll(SB_LINEDOWN);
        break;
      case QAbstractSlider::SliderSingleStepSub:
        UserScroll(SB_LINEUP);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        UserScroll(SB_PAGEDOWN);
        break;
      case QAbstractSlider::SliderPageStepSub:
        UserScroll(SB_PAGEUP);
        break;
      case QAbstractSlider::SliderToMinimum:
        UserScroll(SB_TOP);
        break;
      case QAbstractSlider::SliderToMaximum:
        UserScroll(SB_BOTTOM);
        break;
      case QAbstractSlider::SliderMove:
        UserScroll(SB_THUMBTRACK, Widget()->sliderPosition());
        break;
      default:
        break;
    }
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [this] {
    if (!impl_->quiet) UserScroll(SB_THUMBPOSITION, Widget()->sliderPosition());
  });
}

void TScrollBar::Destroy() {
  if (impl_ && impl_->widget) {
    impl_->quiet = true;
    delete impl_->widget.data();
  }
  TControl::Destroy();
}

void TScrollBar::ShowPosition() {
  QScrollBar* bar = impl_->widget;
  if (!bar) return;
  impl_->quiet = true;
  bar->setRange(low_, high_);
  bar->setSingleStep(LineMagnitude);
  bar->setPageStep(PageMagnitude);
  bar->setSliderPosition(position_);
  bar->setValue(position_);
  impl_->quiet = false;
}

void TScrollBar::SetRange(int low, int high) {
  low_ = low;
  high_ = std::max(low, high);
  position_ = std::clamp(position_, low_, high_);
  ShowPosition();
}

void TScrollBar::SetPosition(int position) {
  position_ = std::clamp(position, low_, high_);
  ShowPosition();
}

void TScrollBar::UserScroll(UINT code, int thumbPosition) {
  if (!IsEnabled()) return;
  switch (code) {
    case SB_LINEUP:
      Scrolled(code, position_ - LineMagnitude);
      break;
    case SB_LINEDOWN:
      Scrolled(code, position_ + LineMagnitude);
      break;
    case SB_PAGEUP:
      Scrolled(code, position_ - PageMagnitude);
      break;
    case SB_PAGEDOWN:
      Scrolled(code, position_ + PageMagnitude);
      break;
    case SB_TOP:
      Scrolled(code, low_);
      break;
    case SB_BOTTOM:
      Scrolled(code, high_);
      break;
    case SB_THUMBTRACK:
      // While the thumb is dragged the action is not finished yet.
      position_ = std::clamp(thumbPosition, low_, high_);
      Report(SB_THUMBTRACK);
      return;
    case SB_THUMBPOSITION:
      Scrolled(code, thumbPosition);
      break;
    default:
      return;
  }
}

void TScrollBar::Scrolled(UINT code, int position) {
  position_ = std::clamp(position, low_, high_);
  // Inside Qt's own action the bar takes this position once the signal returns.
  if (QScrollBar* bar = impl_->widget) {
    impl_->quiet = true;
    bar->setSliderPosition(position_);
    impl_->quiet = false;
  }
  Report(code);
  Report(SB_ENDSCROLL);
}

void TScrollBar::Report(UINT code) {
  if (!Parent || !Parent->HWindow || !HWindow) return;
  auto handle = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(HWindow));
  SendMessage(Parent->HWindow, Vertical() ? WM_VSCROLL : WM_HSCROLL, code,
              MAKELONG(static_cast<WORD>(position_), handle));
}

void TScrollBar::WMKeyDown(TMessage& msg) {
  switch (msg.WParam) {
    case VK_LEFT:
    case VK_UP:
      UserScroll(SB_LINEUP);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      UserScroll(SB_LINEDOWN);
      break;
    case VK_PRIOR:
      UserScroll(SB_PAGEUP);
      break;
    case VK_NEXT:
      UserScroll(SB_PAGEDOWN);
      break;
    case VK_HOME:
      UserScroll(SB_TOP);
      break;
    case VK_END:
      UserScroll(SB_BOTTOM);
      break;
    default:
      break;
  }
}

void TScrollBar::FocusChanged() {
  // The focus mark: the thumb takes the selection colour while the bar has the focus.
  if (QScrollBar* bar = impl_->widget) {
    QPalette palette = QApplication::palette(bar);
    if (HasFocus()) palette.setColor(QPalette::Button, palette.color(QPalette::Highlight));
    bar->setPalette(palette);
  }
  TControl::FocusChanged();
}

void TScrollBar::EnableChanged() {
  if (impl_->widget) impl_->widget->setEnabled(IsEnabled());
  TControl::EnableChanged();
}
