#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog/TControl.h"

class QListWidget;

// A list box: lines of text, kept sorted (LBS_SORT, by text without regard to case) or in the
// order they were added, with one line or several selectable (LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL). When the user changes the selection it sends LBN_SELCHANGE to its parent,
// and LBN_DBLCLK when they double-click a line; changes made through these functions send
// nothing.
class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, int id);
  ~TListBox() override;

  void SetupWindow() override;
  void Destroy() override;

  void ClearList();
  // Adds a line; returns its index, or -1 if the list box does not exist.
  int AddString(const char* text);
  // Adds many lines at once, sorting them in one step: what filling a long list needs.
  void AddStrings(const std::vector<std::string>& lines);
  int GetCount() const;
  // The line at index into buffer (cut to size − 1 bytes); its length, or -1 for no such line.
  int GetString(char* buffer, int index, int size = 256) const;
  int GetSelCount() const;
  // Writes up to max selected indexes, ascending; returns how many were written.
  int GetSelIndexes(int* indexes, int max) const;
  // Selects (select != 0) or deselects a line; index -1 means all lines.
  int SetSel(int index, BOOL select);

  // Platform internals: the Qt list, and a selection change made as the user makes it.
  QListWidget* Widget() const;
  void UserSelect(const std::vector<int>& indexes);

 protected:
  void EnableChanged() override;

 private:
  bool Sorted() const { return (Attr.Style & LBS_SORT) != 0; }
  void ShowLines();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};
