/*
 * Records every request, then answers it through the responder while tracking it on a stack of
 * open boxes. This lets Close mark a box as refused even while its responder is still running.
 */
#include "platform/dialog/MessageBoxes.h"

#include <QApplication>
#include <QDialog>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/WinConstants.h"
#include "platform/translate/ShownText.h"

int MessageBoxes::Ask(const MessageBoxRequest& request) {
  log_.push_back(request);
  bool yesNo = (request.Style & MB_TYPEMASK) == MB_YESNO;
  Kernel& kernel = Kernel::Current();
  // The program is ending: nobody is asked any more.
  if (kernel.Ending()) return yesNo ? IDNO : IDOK;
  // An index is kept rather than a reference, because the responder may open inner boxes and grow
  // open_. Resizing to the index drops this box and anything above it.
  open_.push_back({request.Owner, request.Caption, false});
  const size_t index = open_.size() - 1;
  int result = yesNo ? IDNO : IDOK;  // nobody answers: No, or OK
  if (responder_) result = responder_(request);
  const bool closed = open_[index].Closed;
  open_.resize(index);
  if (closed) return yesNo ? IDNO : IDOK;
  return result;
}

void MessageBoxes::Close(HWND owner, const std::string& caption) {
  bool any = false;
  for (OpenBox& box : open_) {
    if (box.Owner == owner && box.Caption == caption && !box.Closed) box.Closed = any = true;
  }
  // When a marked box is open, this also rejects every visible top-level dialog whose title is the
  // shown caption.
  if (!any) return;
  const QString title = ShownText(caption);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget);
        dialog && dialog->isVisible() && dialog->windowTitle() == title) {
      dialog->reject();
    }
  }
}
