/*
 * Runs the report command from start to finish. It asks for a path with the save dialog,
 * suggesting akkubericht.html in the program folder. It then writes the report through
 * WriteReport, using the battery as read now, and opens the file with the desktop's handler. Each
 * failure is shown in a message box under one caption.
 */
#include "report/SaveReport.h"

#include <cstdio>
#include <string>

#include "platform/dialog/MessageBoxApi.h"
#include "platform/filedialog/FileDialogApi.h"
#include "platform/kernel/TimeApi.h"
#include "platform/kernel/WinConstants.h"
#include "platform/shell/ShellApi.h"
#include "report/WriteReport.h"
#include "state/ProgramState.h"

namespace {

constexpr const char* kCaption = "Bericht speichern";

void Tell(HWND owner, const std::string& text) {
  MessageBox(owner, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void SaveReport(HWND owner, HistoryStore* store, const BatteryState& battery, int targetW) {
  char path[4096];
  std::snprintf(path, sizeof path, "%s", (ProgramDir + "akkubericht.html").c_str());
  OPENFILENAME request;
  request.hwndOwner = owner;
  request.lpstrFilter = "HTML-Dateien (*.html)\0*.html\0Alle Dateien (*)\0*\0";
  request.lpstrFile = path;
  request.nMaxFile = sizeof path;
  request.lpstrTitle = kCaption;
  request.lpstrDefExt = "html";
  request.Flags = OFN_OVERWRITEPROMPT;
  // A cancelled dialog returns with nothing written and nothing shown.
  if (!GetSaveFileName(&request)) return;
  const ExportResult result =
      WriteReport(path, store, CurrentTime(), IdentityOf(battery, ReadMachineName()), targetW);
  if (!result.Written) {
    Tell(owner, "Die Datei " + std::string(path) +
                    " konnte nicht geschrieben werden.\nPrüfen Sie, ob der Datenträger voll oder "
                    "der Ordner schreibgeschützt ist.");
    return;
  }
  // Only a warning: the file was written, so it is still opened.
  if (result.WithoutHistory) {
    Tell(owner, "Die Datei " + std::string(path) + " wurde ohne Verlauf geschrieben: der Verlauf " +
                    ProgramDir + "zellwart.db konnte nicht gelesen werden (" + result.HistoryError +
                    ").");
  }
  // ShellExecute returns 32 or less on failure; the report then stays on disk and the box names
  // its path.
  if (ShellExecute(owner, "open", path, nullptr, nullptr, SW_SHOWNORMAL) <= 32) {
    Tell(owner, "Der Bericht steht in " + std::string(path) +
                    ".\nDer Desktop hat kein Programm, das ihn öffnen kann.");
  }
}
