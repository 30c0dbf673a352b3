/*
 * Asks for a file with the save dialog, suggesting zellwart.csv in the program folder, and writes
 * the runs of both modes there through ExportRuns with whatever the history can give. A cancelled
 * dialog does nothing. A failed write, or a write made without the history, is told in a message
 * box over the owner.
 */
#include "app/ExportRunsAsked.h"

#include <cstdio>
#include <string>

#include "platform/context/Api.h"
#include "platform/filedialog/FileDialogApi.h"
#include "runs/ExportRuns.h"
#include "runs/LoggedRuns.h"
#include "state/ProgramState.h"

void ExportRunsAsked(HWND owner, RunHistory* history) {
  std::string suggested = ProgramDir + "zellwart.csv";
  char path[4096];
  // The buffer starts with the suggestion, and the dialog writes the chosen path back into it;
  // snprintf cuts the suggestion to fit and ends it.
  std::snprintf(path, sizeof path, "%s", suggested.c_str());
  OPENFILENAME request;
  request.hwndOwner = owner;
  request.lpstrFilter =
      "CSV-Dateien (*.csv)\0*.csv\0"
      "CSV für deutsche Tabellenkalkulation (Semikolon, Dezimalkomma)\0*.csv\0"
      "Alle Dateien (*)\0*\0";
  request.lpstrFile = path;
  request.nMaxFile = sizeof path;
  request.lpstrTitle = "Entleerungen exportieren";
  request.lpstrDefExt = "csv";
  request.Flags = OFN_OVERWRITEPROMPT;
  // Both modes go into one file; its first column tells them apart.
  if (!GetSaveFileName(&request)) return;
  // nFilterIndex counts from 1, so 2 is the second filter, the German style; the first and the
  // last filter both give the standard style.
  const ExportResult result =
      ExportRuns(path, {Countdown, Discharge}, HistoryToRead(history),
                 request.nFilterIndex == 2 ? CsvStyle::German : CsvStyle::Standard);
  if (!result.Written) {
    const std::string text = "Die Datei " + std::string(path) +
                             " konnte nicht geschrieben werden.\nPrüfen Sie, ob der Datenträger "
                             "voll oder der Ordner schreibgeschützt ist.";
    MessageBox(owner, text.c_str(), "Entleerungen exportieren", MB_OK | MB_ICONEXCLAMATION);
  } else if (result.WithoutHistory) {
    // The file was kept, but the history could not be read, and the user learns why.
    const std::string text =
        "Die Datei " + std::string(path) + " wurde ohne Verlauf geschrieben: der Verlauf " +
        ProgramDir + "zellwart.db konnte nicht gelesen werden (" + result.HistoryError + ").";
    MessageBox(owner, text.c_str(), "Entleerungen exportieren", MB_OK | MB_ICONEXCLAMATION);
  }
}
