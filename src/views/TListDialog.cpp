#include "views/TListDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "commands/CommandIds.h"
#include "history/HistoryStore.h"
#include "log/DamagedLogs.h"
#include "log/LogFile.h"
#include "log/LogPaths.h"
#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "log/TPerformanceRecord.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/dialog/TButton.h"
#include "platform/dialog/TListBox.h"
#include "platform/dialog/TStatic.h"
#include "platform/help/HelpApi.h"
#include "platform/window/TApplication.h"
#include "platform/window/WindowApi.h"
#include "runs/DeletedEntries.h"
#include "runs/ForgetDeletedRuns.h"
#include "runs/LoggedRuns.h"
#include "state/MinutesWord.h"
#include "state/ProgramState.h"
#include "views/TRunCurveWindow.h"

namespace {

constexpr int kListBox = 1101;
constexpr int kAverageText = 1102;
constexpr int kDeleteButton = 1103;
// The most entries one deletion takes.
constexpr int kMaxDeletions = 100;

}  // namespace

TListDialog::TListDialog(TWindow* mainWindow, const char* name, const char* caption)
    : TDialog(mainWindow, name), MainWindow(mainWindow) {
  Title = caption ? caption : "";
  ListBox = std::make_unique<TListBox>(this, kListBox);
  AverageText = std::make_unique<TStatic>(this, kAverageText, 256);
  DeleteButton = std::make_unique<TButton>(this, kDeleteButton);
  // Its picture says "Entf"; the text is what a screen reader reads.
  DeleteButton->Title = "Entf";
}

TListDialog::~TListDialog() = default;

const ResponseTable& TListDialog::Table() {
  static const ResponseTable table(&TDialog::Table(),
                                   {
                                       OnChild(kDeleteButton, &TListDialog::HandleDelete),
                                       OnChild(kListBox, &TListDialog::HandleListBox),
                                       OnChild(IDOK, &TListDialog::Ok),
                                       OnChild(IDHELP, &TListDialog::HandleHelp),
                                       OnMessage(WM_KEYDOWN, &TListDialog::WMKeyDown),
                                   });
  return table;
}

void TListDialog::WMKeyDown(TMessage& msg) {
  // Delete does what "Entf" does, question included, where the button can.
  if (msg.WParam == VK_DELETE && DeleteButton->IsEnabled()) {
    DeleteButton->Click();
  } else {
    TDialog::WMKeyDown(msg);
  }
}

void TListDialog::SetupWindow() {
  TDialog::SetupWindow();
  // LoadRunLog keeps the running run's provisional entry out of RunLog.
  LoadRunLog(CurrentMode);
  loaded_.clear();
  loaded_.reserve(static_cast<size_t>(RunLog->GetItemsInContainer()));
  for (int i = 0; i < RunLog->GetItemsInContainer(); ++i) {
    std::int16_t minutes;
    LogDate date;
    RunLog->GetRecord(i, minutes, date);
    loaded_.emplace_back(minutes, date);
  }
  kept_.assign(loaded_.size(), true);
  FillList();
}

std::vector<size_t> TListDialog::Shown() const {
  std::vector<size_t> shown;
  shown.reserve(loaded_.size());
  for (size_t i = 0; i < loaded_.size(); ++i) {
    if (kept_[i]) shown.push_back(i);
  }
  return shown;
}

std::vector<LogEntryKey> TListDialog::LoadedKeys() const {
  std::vector<LogEntryKey> keys;
  keys.reserve(loaded_.size());
  for (const auto& [minutes, date] : loaded_)
    keys.push_back({minutes, date.Year + 1900, date.Month, date.Day});
  return keys;
}

void TListDialog::FillList() {
  ListBox->ClearList();
  const std::vector<size_t> shown = Shown();
  const int count = static_cast<int>(shown.size());
  std::vector<std::string> lines;
  lines.reserve(shown.size());
  std::int32_t sum = 0;
  for (int i = 0; i < count; ++i) {
    const auto& [minutes, date] = loaded_[shown[static_cast<size_t>(i)]];
    char line[64];
    std::snprintf(line, sizeof line, "%3d: %02d.%02d.%02d, %3d %s", i + 1, date.Day, date.Month,
                  date.ShownYear(), minutes, MinutesWord(minutes));
    lines.emplace_back(line);
    sum += minutes;
  }
  // One batch, sorted once: a long log must not be placed line by line.
  ListBox->AddStrings(lines);
  char average[256] = "";
  if (count > 0) {
    const int mean = static_cast<int>(sum / count);
    std::snprintf(average, sizeof average, "Durchschnitt: %3d %s", mean, MinutesWord(mean));
  }
  AverageText->SetText(average);
}

void TListDialog::HandleListBox(TMessage& msg) {
  if (HIWORD(msg.LParam) == LBN_DBLCLK) ShowRunCurve();
  if (HIWORD(msg.LParam) != LBN_SELCHANGE) return;
  int selected = ListBox->GetSelCount();
  EnableWindow(DeleteButton->HWindow, selected >= 1 && selected <= kMaxDeletions);
}

void TListDialog::HandleDelete(TMessage&) {
  int indexes[kMaxDeletions];
  int k = ListBox->GetSelIndexes(indexes, kMaxDeletions);
  if (k == 0) return;
  char question[128];
  if (k == 1) {
    std::snprintf(question, sizeof question, "Soll der markierte Eintrag gelöscht werden?");
  } else {
    std::snprintf(question, sizeof question, "Sollen die %d markierten Einträge gelöscht werden?",
                  k);
  }
  if (MessageBox(HWindow, question, "Einträge löschen", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;

  // The entry number starts each line; removing from the highest number down leaves the
  // numbers still to remove in place.
  std::vector<long> numbers;
  for (int i = 0; i < k; ++i) {
    char line[256];
    if (ListBox->GetString(line, indexes[i], sizeof line) >= 0) numbers.push_back(std::atol(line));
  }
  const std::vector<size_t> shown = Shown();
  for (long number : numbers) {
    if (number >= 1 && number <= static_cast<long>(shown.size()))
      kept_[shown[static_cast<size_t>(number - 1)]] = false;
  }

  FillList();
  EnableWindow(DeleteButton->HWindow, FALSE);
  Changed = true;
}

bool TListDialog::SaveDeletions() {
  const std::vector<LogEntryKey> before = LoadedKeys();
  // The file as it is now: a run that ended while the dialog was open is in it and stays.
  LoadRunLog(CurrentMode);
  const std::vector<LogEntryKey> now = LogEntryKeys(*RunLog);
  const std::vector<bool> deleted = DeletedEntries(before, kept_, now);
  for (size_t i = deleted.size(); i-- > 0;) {
    if (deleted[i]) RunLog->Destroy(static_cast<int>(i));
  }
  const bool saved = SaveRunLog(CurrentMode) != -2;
  ShowKeptAsideLogs(HWindow);
  if (saved) ForgetDeletedRuns(HWindow, CurrentMode, now, deleted);
  return saved;
}

void TListDialog::Ok(TMessage& msg) {
  if (Changed) {
    if (!SaveDeletions()) {
      const std::string path = LogFilePath(CurrentMode);
      ShowFileError(HWindow, "Minutendatei schreiben", path.c_str());
      return;
    }
    if (ChartWindowHandle != 0) {
      // The chart shows the old log: close it and have the main window open it afresh.
      SendMessage(ChartWindowHandle, WM_CLOSE, 0, 0);
      SendMessage(MainWindow->HWindow, WM_COMMAND, CM_CHART, 0);
    }
  }
  TDialog::Ok(msg);
}

void TListDialog::ShowRunCurve() {
  // Without a history a double click only selects, as it always has.
  HistoryStore* store = HistoryToRead();
  int line;
  if (!store || ListBox->GetSelIndexes(&line, 1) != 1 || ListBox->GetSelCount() != 1) return;
  char text[256];
  if (ListBox->GetString(text, line, sizeof text) < 0) return;
  const long index = std::atol(text) - 1;
  // The curve belongs to the line's entry; the pairing sees the whole log as loaded, so that
  // entries the user has deleted meanwhile do not shift it.
  const std::vector<size_t> shown = Shown();
  if (index < 0 || index >= static_cast<long>(shown.size())) return;
  const std::vector<LoggedRun> runs = MatchLoggedRuns(CurrentMode, LoadedKeys(), store);
  const LoggedRun& run = runs[shown[static_cast<size_t>(index)]];
  char caption[96];
  std::snprintf(caption, sizeof caption, "Verlauf vom %02d.%02d.%04d, %d %s", run.Entry.Day,
                run.Entry.Month, run.Entry.Year, run.Entry.Minutes, MinutesWord(run.Entry.Minutes));
  std::vector<MinuteSample> samples;
  std::vector<int> sleeps;
  std::string range;
  std::optional<int> emptyAt;
  if (run.Run) {
    samples = store->MinuteSamples(run.Run->Id);
    for (const RunSleep& sleep : store->Sleeps(run.Run->Id)) sleeps.push_back(sleep.Minute);
    if (run.Run->RanToEmpty) emptyAt = run.Run->Minutes;
    // A run need not start full nor end empty: the curve says how much of the charge it used.
    if (run.Run->PercentStart && (run.Run->PercentEnd || run.Run->RanToEmpty)) {
      char text[64];
      if (run.Run->RanToEmpty) {
        std::snprintf(text, sizeof text, "von %.0f %% bis leer", *run.Run->PercentStart);
      } else {
        std::snprintf(text, sizeof text, "von %.0f %% bis %.0f %%", *run.Run->PercentStart,
                      *run.Run->PercentEnd);
      }
      range = text;
    }
  }
  GetApplication()->MakeWindow(new TRunCurveWindow(this, caption, std::move(samples),
                                                   std::move(sleeps), std::move(range), emptyAt));
}

void TListDialog::HandleHelp(TMessage&) {
  WinHelp(Parent ? Parent->HWindow : 0, "zellwart.hlp", HELP_CONTEXT, CM_LIST);
}
