#pragma once

#include <memory>

#include <cstdint>
#include <utility>
#include <vector>

#include "log/LogDate.h"
#include "platform/dialog/TDialog.h"

class TButton;
class TListBox;
class TStatic;

// The log list: the entries of the current mode's log, one line each, with their average
// below, and a button that deletes the selected entries. Deletions change RunLog at once and
// reach the log file with OK; leaving any other way puts RunLog back as the dialog found it.
class TListDialog : public TDialog {
 public:
  TListDialog(TWindow* mainWindow, const char* name, const char* caption);
  ~TListDialog() override;

  void SetupWindow() override;
  // Rebuilds the list and the average line from RunLog.
  void FillList();

  void Ok(TMessage& msg) override;
  using TDialog::CloseWindow;
  void CloseWindow(int result) override;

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
  void HandleHelp(TMessage& msg);
  // A double-clicked line opens the curve of its run, where there is a history.
  void ShowRunCurve();

 private:
  // RunLog as the dialog loaded it, for putting it back when the deletions are not kept.
  std::vector<std::pair<std::int16_t, LogDate>> loaded_;
  // The count of minute records when the dialog opened.
  std::int32_t recordsAtOpen_ = 0;
};
