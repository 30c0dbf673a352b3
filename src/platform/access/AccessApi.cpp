/*
 * Records accessibility facts about a window on the AccessNotes attached to its peer's client
 * view, creating the notes on first use. Calls for an unknown window, or for one without a peer,
 * change nothing.
 */
#include "platform/access/AccessApi.h"

#include "platform/access/AccessNotes.h"
#include "platform/window/ClientView.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

AccessNotes* NotesOf(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetPeer()) return nullptr;
  return AccessNotes::Of(target->GetPeer()->View(), true);
}

}  // namespace

void SetAccessRole(HWND window, int role) {
  AccessNotes* notes = NotesOf(window);
  if (!notes) return;
  notes->role = role;
  // What a status bar says changes as the program goes on, and a user wants to hear it.
  if (auto* view = static_cast<ClientView*>(notes->parent()))
    view->SetAnnounced(role == ACCESS_STATUSBAR);
}

void SetAccessButton(HWND window, int index, const RECT& rect, UINT command, BOOL enabled) {
  AccessNotes* notes = NotesOf(window);
  if (!notes || index < 0) return;
  if (notes->buttons.size() <= static_cast<size_t>(index)) notes->buttons.resize(index + 1);
  AccessNotes::Button& button = notes->buttons[static_cast<size_t>(index)];
  // RECT's right and bottom are exclusive while QRect's corner form is inclusive, so both shrink
  // by one: a RECT of 0,0,16,16 becomes a 16×16 QRect.
  button = {QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)), command,
            enabled != FALSE};
}
