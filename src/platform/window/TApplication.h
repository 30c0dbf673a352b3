#pragma once

#include <string>

#include "platform/kernel/WinTypes.h"

class TWindow;

// The application object: it makes the main window and runs the message loop until that window
// is gone. Modeless windows are made with MakeWindow, modal dialogs run with ExecDialog.
class TApplication {
 public:
  TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance, const char* cmdLine,
               int cmdShow);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  std::string Name;
  HINSTANCE hInstance;
  HINSTANCE hPrevInstance;
  std::string CmdLine;
  int nCmdShow;
  TWindow* MainWindow = nullptr;
  int Status = 0;

  // Makes the main window, shows it and runs the message loop; returns Status.
  virtual int Run();
  virtual void InitMainWindow();
  virtual BOOL CanClose();

  // Creates a window; returns it, or nullptr (and deletes it) when it could not be made.
  TWindow* MakeWindow(TWindow* window);
  // Runs a dialog modally and deletes it; returns its result, or -1 when it could not run.
  // Any window class with Execute will do, so the window system needs no dialogs of its own.
  template <typename Dialog>
  int ExecDialog(Dialog* dialog) {
    if (!dialog) return -1;
    int result = dialog->Execute();
    delete dialog;
    return result;
  }

  // Ends the message loop with an exit code.
  void Quit(int status);

  // The application object in use (for GetApplication), or null.
  static TApplication* Current();
  static void SetCurrent(TApplication* application);

 private:
  bool quit_ = false;
};
