/*
 * Runs the application object's life. The constructor registers it with the platform core. Run
 * builds the main window through InitMainWindow and MakeWindow, shows it and runs the core's modal
 * loop until Quit raises the flag. The destructor deletes the main window and unregisters the
 * object only while the core still holds it.
 */
#include "platform/window/TApplication.h"

#include <memory>

#include "platform/core/EndSignals.h"
#include "platform/core/PlatformCore.h"
#include "platform/dialog/TDialog.h"
#include "platform/help/HelpWindow.h"
#include "platform/window/TWindow.h"

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                           const char* cmdLine, int cmdShow)
    : Name(name ? name : ""),
      hInstance(instance),
      hPrevInstance(prevInstance),
      CmdLine(cmdLine ? cmdLine : ""),
      nCmdShow(cmdShow) {
  Platform::Current().Core().SetApplication(this);
}

TApplication::~TApplication() {
  delete MainWindow;
  PlatformCore& core = Platform::Current().Core();
  if (core.Application() == this) core.SetApplication(nullptr);
}

void TApplication::InitMainWindow() {}

BOOL TApplication::CanClose() {
  return MainWindow ? MainWindow->CanClose() : TRUE;
}

int TApplication::Run() {
  InitMainWindow();
  // A failed Create has already deleted the window inside MakeWindow, so the pointer is cleared
  // rather than left dangling.
  if (!MainWindow || !MakeWindow(MainWindow)) {
    MainWindow = nullptr;
    Status = -1;
    return Status;
  }
  MainWindow->Show(nCmdShow);
  PlatformCore& core = Platform::Current().Core();
  std::unique_ptr<EndSignals> endSignals;
  // With a manual clock no end signals are hooked. Otherwise the installed handler calls the
  // core's EndNow.
  if (!core.GetClock().IsManual())
    endSignals = std::make_unique<EndSignals>([&core] { core.EndNow(); });
  // The loop checks quit_, which Quit sets, for example from the main window's WM_DESTROY. A false
  // result from the loop becomes Status -1.
  if (!core.RunModalLoop(MainWindow ? MainWindow->HWindow : 0, [this] { return quit_; })) {
    Status = -1;
  }
  // Ended from outside: the main window goes without asking, as after the user's quit.
  if (core.Ending() && MainWindow) MainWindow->ShutDownWindow();
  // The help window outlives the dialogs that open it, but not the program.
  if (HelpWindow* help = core.HelpIfMade()) help->Close();
  return Status;
}

TWindow* TApplication::MakeWindow(TWindow* window) {
  if (!window) return nullptr;
  if (!window->Create()) {
    delete window;
    return nullptr;
  }
  return window;
}

// The dialog is deleted once Execute returns, so the caller must not use the pointer afterwards.
int TApplication::ExecDialog(TDialog* dialog) {
  if (!dialog) return -1;
  int result = dialog->Execute();
  delete dialog;
  return result;
}

// Only records the code and raises the flag; Run's loop sees it on its next check.
void TApplication::Quit(int status) {
  Status = status;
  quit_ = true;
}
