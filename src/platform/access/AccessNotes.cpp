/*
 * Notes live as a direct QObject child of the widget, so they are found again by a child search
 * and deleted along with it.
 */
#include "platform/access/AccessNotes.h"

#include <QWidget>

AccessNotes::AccessNotes(QWidget* view) : QObject(view) {}

AccessNotes* AccessNotes::Of(QWidget* view, bool make) {
  if (!view) return nullptr;
  auto* notes = view->findChild<AccessNotes*>(QString(), Qt::FindDirectChildrenOnly);
  if (!notes && make) notes = new AccessNotes(view);
  return notes;
}
