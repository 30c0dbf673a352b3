#include "platform/window/TApplication.h"

#include <memory>

#include "platform/kernel/EndSignals.h"
#include "platform/kernel/Kernel.h"
#include "platform/window/TWindow.h"

namespace {

TApplication* current = nullptr;

}  // namespace

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                           const char* cmdLine, int cmdShow)
    : Name(name ? name : ""),
      hInstance(instance),
      hPrevInstance(prevInstance),
      CmdLine(cmdLine ? cmdLine : ""),
      nCmdShow(cmdShow) {
  current = this;
}

TApplication::~TApplication() {
  delete MainWindow;
  if (current == this) current = nullptr;
}

TApplication* TApplication::Current() {
  return current;
}

void TApplication::SetCurrent(TApplication* application) {
  current = application;
}

void TApplication::InitMainWindow() {}

BOOL TApplication::CanClose() {
  return MainWindow ? MainWindow->CanClose() : TRUE;
}

int TApplication::Run() {
  InitMainWindow();
  if (!MainWindow || !MakeWindow(MainWindow)) {
    MainWindow = nullptr;
    Status = -1;
    return Status;
  }
  MainWindow->Show(nCmdShow);
  Kernel& kernel = Kernel::Current();
  std::unique_ptr<EndSignals> endSignals;
  if (!kernel.GetClock().IsManual())
    endSignals = std::make_unique<EndSignals>([&kernel] { kernel.EndNow(); });
  if (!kernel.RunModalLoop(MainWindow ? MainWindow->HWindow : 0, [this] { return quit_; })) {
    Status = -1;
  }
  // Ended from outside: the main window goes without asking, as after the user's quit.
  if (kernel.Ending() && MainWindow) MainWindow->ShutDownWindow();
  // What outlives the dialogs that open it (the help window) goes with the program.
  kernel.MainLoopEnded();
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

void TApplication::Quit(int status) {
  Status = status;
  quit_ = true;
}
