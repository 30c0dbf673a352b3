/*
 * Drives and reads dialogs for tests by dialog handle and control id. Each action looks up the
 * TDialog known to the platform core, finds the control, and sends Qt mouse, key, wheel or slider
 * input straight to its widget. It then runs the platform's queue, so that the messages the input
 * caused are handled before the call returns. Reads of caption, texts, lines, selection, check and
 * position run no queue. When the dialog or control is not found, calls give false, empty, 0, or
 * -1 for CutColumns.
 */
#include "platform/testing/DialogDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <map>

#include "platform/context/PlatformCore.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TDialog.h"
#include "platform/dialog/TListBox.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/window/ClientView.h"
#include "platform/window/WindowPeer.h"

namespace {

TDialog* DialogOf(HWND dialog) {
  // dynamic_cast yields null for a handle that is not a dialog, so such a handle reads as unknown.
  return dynamic_cast<TDialog*>(Platform::Current().Core().Find(dialog));
}

TControl* ControlOf(HWND dialog, int id) {
  TDialog* d = DialogOf(dialog);
  TControl* control = d ? d->Control(id) : nullptr;
  // A control whose window is not made (HWindow 0) counts as absent, like a wrong id.
  return control && control->HWindow ? control : nullptr;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
  QPointF local(at);
  // The button causing the event is always left; the buttons held after it are left for a press
  // and none after the release.
  QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers at once, so the widget has handled the event when this returns.
  QApplication::sendEvent(widget, &event);
}

// The first and last columns of rows top to bottom − 1 whose colour differs from the most
// common one (the ground); {-1, -1} when the rows hold only ground.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
  // Every pixel of the band is counted, and the most frequent colour is taken as the ground; a
  // band with top >= bottom, or an image of width 0, gives no counts.
  std::map<QRgb, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  if (counts.empty()) return {-1, -1};
  // On a tie the smallest QRgb wins, as max_element keeps the first largest in the map's order.
  const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
  std::pair<int, int> ink{-1, -1};
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == ground) continue;
      // Ink at x 5 and 12 in one row and at x 3 in another gives {3, 12}.
      ink.first = ink.first < 0 ? x : std::min(ink.first, x);
      ink.second = std::max(ink.second, x);
    }
  }
  return ink;
}

}  // namespace

HWND DialogDriver::Control(HWND dialog, int id) {
  TControl* control = ControlOf(dialog, id);
  return control ? control->HWindow : 0;
}

bool DialogDriver::Click(HWND dialog, int id) {
  TControl* control = ControlOf(dialog, id);
  ClientView* view = control && control->GetPeer() ? control->GetPeer()->View() : nullptr;
  if (!view) return false;
  // Press and release land at the view's middle, in its own coordinates.
  QPoint middle(view->width() / 2, view->height() / 2);
  SendMouse(view, QEvent::MouseButtonPress, middle);
  // The press may have ended the dialog; the release goes only to a view that still exists.
  if (Platform::Current().Core().Find(control->HWindow) == control) {
    SendMouse(view, QEvent::MouseButtonRelease, middle);
  }
  Platform::Current().Core().ProcessQueue();
  return true;
}

bool DialogDriver::SelectLines(HWND dialog, int id, const std::vector<int>& lines) {
  auto* list = dynamic_cast<TListBox*>(ControlOf(dialog, id));
  // A disabled list refuses the selection, as it would refuse a user's.
  if (!list || !list->Widget() || !list->Widget()->isEnabled()) return false;
  list->UserSelect(lines);
  Platform::Current().Core().ProcessQueue();
  return true;
}

bool DialogDriver::DoubleClickLine(HWND dialog, int id, int line) {
  auto* list = dynamic_cast<TListBox*>(ControlOf(dialog, id));
  QListWidget* widget = list ? list->Widget() : nullptr;
  // Lines out of range are refused before item(line) is used.
  if (!widget || !widget->isEnabled() || line < 0 || line >= widget->count()) return false;
  // Scrolled into view first, so that the item's rectangle lies inside the viewport and the events
  // land on it.
  widget->scrollToItem(widget->item(line));
  QWidget* viewport = widget->viewport();
  // visualItemRect is in viewport coordinates, so the events go to the viewport rather than to the
  // list.
  const QPointF at = widget->visualItemRect(widget->item(line)).center();
  const QPointF global = viewport->mapToGlobal(at);
  // Qt's order for a double click: press, release, then a double-click event in place of the
  // second press, and its release.
  const std::pair<QEvent::Type, Qt::MouseButtons> steps[] = {
      {QEvent::MouseButtonPress, Qt::LeftButton},
      {QEvent::MouseButtonRelease, Qt::NoButton},
      {QEvent::MouseButtonDblClick, Qt::LeftButton},
      {QEvent::MouseButtonRelease, Qt::NoButton}};
  for (const auto& [type, buttons] : steps) {
    QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  Platform::Current().Core().ProcessQueue();
  return true;
}

bool DialogDriver::PressKey(HWND dialog, UINT virtualKey, bool shift) {
  TDialog* d = DialogOf(dialog);
  QWidget* frame = d && d->GetPeer() ? d->GetPeer()->Frame() : nullptr;
  if (!frame) return false;
  // Only these keys are mapped; any other virtual key returns false and sends nothing.
  static const std::pair<UINT, int> kKeys[] = {
      {VK_RETURN, Qt::Key_Return}, {VK_ESCAPE, Qt::Key_Escape}, {VK_TAB, Qt::Key_Tab},
      {VK_SPACE, Qt::Key_Space},   {VK_LEFT, Qt::Key_Left},     {VK_RIGHT, Qt::Key_Right},
      {VK_UP, Qt::Key_Up},         {VK_DOWN, Qt::Key_Down},     {VK_PRIOR, Qt::Key_PageUp},
      {VK_NEXT, Qt::Key_PageDown}, {VK_HOME, Qt::Key_Home},     {VK_END, Qt::Key_End},
  };
  auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                         [virtualKey](const auto& k) { return k.first == virtualKey; });
  if (it == std::end(kKeys)) return false;
  // Qt reports Shift+Tab as a key of its own.
  const int key = shift && it->second == Qt::Key_Tab ? Qt::Key_Backtab : it->second;
  // The event goes to the dialog's frame rather than to a control, so the frame's own key handling
  // decides what it does.
  QKeyEvent event(QEvent::KeyPress, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
  QApplication::sendEvent(frame, &event);
  Platform::Current().Core().ProcessQueue();
  return true;
}

bool DialogDriver::Scroll(HWND dialog, int id, UINT code, int thumbPosition) {
  auto* bar = dynamic_cast<TScrollBar*>(ControlOf(dialog, id));
  QScrollBar* widget = bar ? bar->Widget() : nullptr;
  if (!widget) return false;
  // A disabled bar ignores the request but still reports it handled, unlike an unknown code.
  if (!widget->isEnabled()) return true;
  switch (code) {
    case SB_LINEUP:
      widget->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case SB_LINEDOWN:
      widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case SB_PAGEUP:
      widget->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case SB_PAGEDOWN:
      widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case SB_THUMBPOSITION:
      // Holding the slider down around the move makes Qt treat it as a drag of the thumb (moved,
      // then released), not as a plain change of value.
      widget->setSliderDown(true);
      widget->setSliderPosition(thumbPosition);
      widget->setSliderDown(false);
      break;
    default:
      return false;
  }
  Platform::Current().Core().ProcessQueue();
  return true;
}

bool DialogDriver::Wheel(HWND dialog, int id, int notches) {
  auto* bar = dynamic_cast<TScrollBar*>(ControlOf(dialog, id));
  QScrollBar* widget = bar ? bar->Widget() : nullptr;
  if (!widget) return false;
  const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
  // 120 units are one notch of a standard wheel; a positive count turns the wheel away from the
  // user.
  QWheelEvent event(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
  Platform::Current().Core().ProcessQueue();
  return true;
}

std::string DialogDriver::Caption(HWND dialog) {
  TDialog* d = DialogOf(dialog);
  QWidget* frame = d && d->GetPeer() ? d->GetPeer()->Frame() : nullptr;
  // The title is converted to UTF-8; a dialog without a frame gives an empty string.
  return frame ? frame->windowTitle().toStdString() : "";
}

std::string DialogDriver::Text(HWND dialog, int id) {
  TControl* control = ControlOf(dialog, id);
  // The control's own Title, not text read back from its widget.
  return control ? control->Title : "";
}

std::vector<std::string> DialogDriver::Lines(HWND dialog, int id) {
  auto* list = dynamic_cast<TListBox*>(ControlOf(dialog, id));
  std::vector<std::string> lines;
  if (!list || !list->Widget()) return lines;
  for (int i = 0; i < list->Widget()->count(); ++i) {
    lines.push_back(list->Widget()->item(i)->text().toStdString());
  }
  return lines;
}

std::vector<int> DialogDriver::SelectedLines(HWND dialog, int id) {
  auto* list = dynamic_cast<TListBox*>(ControlOf(dialog, id));
  std::vector<int> lines;
  if (!list || !list->Widget()) return lines;
  for (const QModelIndex& index : list->Widget()->selectionModel()->selectedRows()) {
    lines.push_back(index.row());
  }
  // selectedRows comes in selection order; sorting gives the lines top to bottom.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Counts the text columns of the line cut off on screen: the ink width of the row as shown is
// compared with the ink width of the whole text painted black on white in the list's font.
int DialogDriver::CutColumns(HWND dialog, int id, int index) {
  auto* box = dynamic_cast<TListBox*>(ControlOf(dialog, id));
  QListWidget* list = box ? box->Widget() : nullptr;
  QListWidgetItem* item = list ? list->item(index) : nullptr;
  if (!item) return -1;
  const QRect row = list->visualItemRect(item);
  // The viewport's grab holds what is shown, clipped by its width and scrolling.
  const QImage shown = list->viewport()->grab().toImage();
  const auto [shownLeft, shownRight] = InkColumns(shown, row.top(), row.bottom() + 1);

  const QFontMetrics metrics(list->font());
  // 10 pixels of margin on each side keep every glyph off the image's edge.
  QImage whole(metrics.horizontalAdvance(item->text()) + 20, metrics.height(), shown.format());
  whole.fill(Qt::white);
  QPainter painter(&whole);
  painter.setFont(list->font());
  painter.setPen(Qt::black);
  painter.drawText(10, metrics.ascent(), item->text());
  painter.end();
  const auto [wholeLeft, wholeRight] = InkColumns(whole, 0, whole.height());
  // A text with no ink, such as an empty or blank one, has nothing to cut.
  if (wholeLeft < 0) return 0;
  // With no ink in the shown row, the whole text counts as cut.
  if (shownLeft < 0) return wholeRight - wholeLeft + 1;
  // Whole ink spanning 10 to 109 and shown ink spanning 3 to 62 give 99 - 59 = 40 columns cut; a
  // shown row wider than the text gives 0.
  return std::max(0, (wholeRight - wholeLeft) - (shownRight - shownLeft));
}

bool DialogDriver::IsEnabled(HWND dialog, int id) {
  TControl* control = ControlOf(dialog, id);
  return control && control->IsEnabled();
}

bool DialogDriver::IsChecked(HWND dialog, int id) {
  auto* box = dynamic_cast<TCheckBox*>(ControlOf(dialog, id));
  // Only BF_CHECKED counts; every other state reads as unchecked.
  return box && box->GetCheck() == BF_CHECKED;
}

int DialogDriver::ScrollPosition(HWND dialog, int id) {
  auto* bar = dynamic_cast<TScrollBar*>(ControlOf(dialog, id));
  // 0 both for an unknown bar and for a bar at position 0.
  return bar ? bar->GetPosition() : 0;
}
