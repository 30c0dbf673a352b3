/*
 * Matches a message against entries, walking from a class's table to its bases and returning the
 * first match, so a derived entry hides a base entry for the same message.
 */
#include "platform/kernel/ResponseTable.h"

bool ResponseTable::Matches(const Entry& entry, const TMessage& msg) {
  switch (entry.kind) {
    case Kind::Message:
      return entry.id == msg.Message;
    // Command and Child both take WM_COMMAND with the id in wParam's low word; only lParam being 0
    // or not tells them apart.
    case Kind::Command:
      // Menu items and posted commands carry no control in lParam.
      return msg.Message == WM_COMMAND && msg.LParam == 0 && entry.id == LOWORD(msg.WParam);
    case Kind::Child:
      return msg.Message == WM_COMMAND && msg.LParam != 0 && entry.id == LOWORD(msg.WParam);
  }
  return false;
}

const ResponseTable::Entry* ResponseTable::Find(const TMessage& msg) const {
  for (const ResponseTable* table = this; table; table = table->base_) {
    for (const Entry& entry : table->entries_) {
      if (Matches(entry, msg)) return &entry;
    }
  }
  return nullptr;
}

const ResponseTable::Entry* ResponseTable::FindChild(UINT controlId) const {
  for (const ResponseTable* table = this; table; table = table->base_) {
    for (const Entry& entry : table->entries_) {
      if (entry.kind == Kind::Child && entry.id == controlId) return &entry;
    }
  }
  return nullptr;
}
