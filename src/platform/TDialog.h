#pragma once

#include "platform/TWindow.h"

// A dialog window. Execute runs it modally on a nested message loop (the timers of other windows
// keep ticking) until CloseWindow(result) ends it; IDOK and IDCANCEL end it by default.
class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, const char* name);

  std::string Name;  // the template name
  BOOL IsModal = FALSE;

  virtual int Execute();
  using TWindow::CloseWindow;
  virtual void CloseWindow(int result);
  void ShutDownWindow() override;
  void Destroy() override;

  virtual void Ok(TMessage& msg);
  virtual void Cancel(TMessage& msg);

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 private:
  bool ended_ = false;
  int result_ = 0;
};
