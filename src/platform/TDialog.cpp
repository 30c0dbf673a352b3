/*
 * Runs a dialog either modally or as a plain window. Execute creates it, makes its frame
 * application-modal and runs the platform's modal loop until CloseWindow(result) sets ended_, then
 * destroys it and returns the stored result. IDOK and IDCANCEL, as commands or child
 * notifications, end it through Ok and Cancel.
 */
#include "platform/TDialog.h"

#include "platform/PlatformCore.h"
#include "platform/WindowPeer.h"

TDialog::TDialog(TWindow* parent, const char* name) : TWindow(parent, ""), Name(name ? name : "") {
  Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
}

const ResponseTable& TDialog::Table() {
  static const ResponseTable table(&TWindow::Table(), {
                                                          OnChild(IDOK, &TDialog::Ok),
                                                          OnChild(IDCANCEL, &TDialog::Cancel),
                                                          OnCommand(IDOK, &TDialog::Ok),
                                                          OnCommand(IDCANCEL, &TDialog::Cancel),
                                                      });
  return table;
}

int TDialog::Execute() {
  IsModal = TRUE;
  ended_ = false;
  // The result starts as IDCANCEL on every run; -1 replaces it only when creation or the modal
  // loop fails.
  result_ = IDCANCEL;
  if (!Create()) return -1;
  PlatformCore& core = Platform::Current().Core();
  if (WindowPeer* peer = GetPeer(); peer && peer->Frame()) {
    peer->Frame()->setWindowModality(Qt::ApplicationModal);
    peer->SetVisible(true);
  }
  if (!core.RunModalLoop(HWindow, [this] { return ended_; })) {
    result_ = -1;
  }
  Destroy();
  return result_;
}

void TDialog::CloseWindow(int result) {
  // While modal, closing only records the result and raises the flag that the modal loop polls;
  // Execute destroys the window afterwards.
  if (IsModal) {
    result_ = result;
    ended_ = true;
  } else {
    TWindow::CloseWindow();
  }
}

void TDialog::ShutDownWindow() {
  if (IsModal) {
    CloseWindow(IDCANCEL);
  } else {
    TWindow::ShutDownWindow();
  }
}

void TDialog::Destroy() {
  TWindow::Destroy();
}

// CanClose may refuse OK, while Cancel closes without asking.
void TDialog::Ok(TMessage&) {
  if (CanClose()) CloseWindow(IDOK);
}

void TDialog::Cancel(TMessage&) {
  CloseWindow(IDCANCEL);
}
