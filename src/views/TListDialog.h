#pragma once

#include <memory>

#include <cstdint>
#include <utility>
#include <vector>

#include "history/HistoryRecords.h"
#include "log/LogDate.h"
#include "platform/dialog/TDialog.h"

class TButton;
class TListBox;
class TStatic;

// The log list: the entries of the current mode's log, one line each, with their average
// below, and a button that deletes the selected entries. The dialog works on its own copy of
// the log: a run may start, write its minutes or end while it is open. OK takes the user's
// deletions, and nothing else, to the log file as it is then; any other way out leaves RunLog
// and the file alone.
class TListDialog : public TDialog {
 public:
  TListDialog(TWindow* mainWindow, const char* name, const char* caption);
  ~TListDialog() override;

  void SetupWindow() override;
  // Rebuilds the list and the average line from the entries the user has kept.
  void FillList();

  void Ok(TMessage& msg) override;

  TWindow* MainWindow;
  std::unique_ptr<TListBox> ListBox;
  std::unique_ptr<TStatic> AverageText;
  std::unique_ptr<TButton> DeleteButton;
  bool Changed = false;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleListBox(TMessage& msg);
  void HandleDelete(TMessage& msg);
  void WMKeyDown(TMessage& msg);
  void HandleHelp(TMessage& msg);
  // A double-clicked line opens the curve of its run, where there is a history.
  void ShowRunCurve();

 private:
  // The entries the user has kept, as indexes into loaded_, in log order.
  std::vector<size_t> Shown() const;
  // Every entry as loaded, deleted ones included, as the history pairs them.
  std::vector<LogEntryKey> LoadedKeys() const;
  // Takes the user's deletions to RunLog as loaded from the file now; false when the file
  // cannot be written.
  bool SaveDeletions();

  // The stored entries of the log as the dialog loaded them, and which of them the user kept.
  std::vector<std::pair<std::int16_t, LogDate>> loaded_;
  std::vector<bool> kept_;
};
