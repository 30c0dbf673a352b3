#include "app/TMainWindow.h"

#include <cstdio>

#include "app/LogPaths.h"
#include "app/ProgramState.h"
#include "app/RunLogLoader.h"
#include "app/RunNotices.h"
#include "display/ActivityWindow.h"
#include "display/DrawDotRow.h"
#include "display/DrawPixelNoise.h"
#include "display/DrawRandomRectangle.h"
#include "display/DrawVerse.h"
#include "display/TClockWindow.h"
#include "history/History.h"
#include "history/RunHistory.h"
#include "log/LogFile.h"
#include "log/RunLog.h"
#include "log/TChartWindow.h"
#include "log/TListDialog.h"
#include "log/TPerformanceArray.h"
#include "platform/Api.h"
#include "platform/MenuApi.h"
#include "platform/TApplication.h"
#include "ui/TAboutDialog.h"
#include "ui/TSettingsDialog.h"
#include "ui/TStatusBar.h"
#include "ui/TToolBar.h"
#include "ui/TToolItem.h"

namespace {

// The toolbar's buttons, in the order they are added.
struct ButtonSpec {
  const char* picture;
  int command;
  int left;
  int enabled;
};
constexpr ButtonSpec kButtons[] = {
    {"EXIT", 119, -1, 1},  {"START", 121, 53, 1},  {"STOP", 122, 107, 0},
    {"LIST", 131, 161, 1}, {"CHART", 132, 215, 1}, {"SETTINGS", 141, 269, 1},
};

}  // namespace

TMainWindow::TMainWindow(TWindow* parent, const char* title) : TWindow(parent, title) {
  Attr.Menu = "COMMANDS";
  Attr.Style = 0x00CA0000;  // caption, system menu, minimise box; no sizing, no maximise
  Attr.X = 130;
  Attr.Y = 50;
  Attr.W = 325;
  Attr.H = 200;
  ToolBar = new TToolBar(this, 34, 1);
  StatusBar = new TStatusBar(this, "");
  ReadyText = " bereit";
}

TMainWindow::~TMainWindow() {
  delete ToolBar;
  delete StatusBar;
}

const ResponseTable& TMainWindow::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {
                                       OnCommand(111, &TMainWindow::CMCountdownMode),
                                       OnCommand(112, &TMainWindow::CMDischargeMode),
                                       OnCommand(121, &TMainWindow::CMStart),
                                       OnCommand(122, &TMainWindow::CMStop),
                                       OnCommand(131, &TMainWindow::CMList),
                                       OnCommand(132, &TMainWindow::CMChart),
                                       OnCommand(141, &TMainWindow::CMSettings),
                                       OnCommand(142, &TMainWindow::CMHideMainWindow),
                                       OnCommand(191, &TMainWindow::CMHelpContents),
                                       OnCommand(192, &TMainWindow::CMAbout),
                                       OnMessage(WM_MENUSELECT, &TMainWindow::WMMenuSelect),
                                       OnMessage(WM_TIMER, &TMainWindow::WMTimer),
                                   });
  return table;
}

void TMainWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hIcon = LoadIcon(0, "ZELLWART");
}

void TMainWindow::SetupWindow() {
  TWindow::SetupWindow();
  MenuHandle = GetMenu(HWindow);
  UINT modeItem = CurrentMode == Countdown ? 111 : 112;
  EnableMenuItem(MenuHandle, modeItem, MF_BYCOMMAND | MF_GRAYED);
  CheckMenuItem(MenuHandle, modeItem, MF_BYCOMMAND | MF_CHECKED);

  for (const ButtonSpec& b : kButtons) {
    ToolBar->Items.Add(
        new TToolItem(this, 1, b.command, b.left, -1, 55, 35, b.picture, nullptr, 1, 1, b.enabled));
  }
  StatusBar->SetSeparator(0, -3);
  StatusBar->SetText(0, ReadyText.c_str());
}

std::string TMainWindow::HintOf(int commandId) {
  char hint[256];
  LoadString(0, static_cast<UINT>(commandId), hint, sizeof hint);
  return hint;
}

void TMainWindow::BeginCommand(int commandId) {
  StatusBar->SetText(0, HintOf(commandId).c_str());
}

void TMainWindow::EndCommand() {
  StatusBar->SetText(0, ReadyText.c_str());
}

void TMainWindow::ShowMenuHint(int commandId, int show) {
  if (show) {
    StatusBar->SetHintText(HintOf(commandId).c_str());
    StatusBar->SetMode(1);
  } else {
    StatusBar->ClearHintText();
    StatusBar->SetMode(0);
  }
}

void TMainWindow::WMMenuSelect(TMessage& msg) {
  const WORD flags = LOWORD(msg.LParam);
  const WORD menu = HIWORD(msg.LParam);
  if (flags == 0xFFFF && menu == 0) ShowMenuHint(0, 0);
  if (!(flags & (MF_POPUP | MF_SYSMENU))) ShowMenuHint(static_cast<int>(msg.WParam), 1);
  if ((flags & MF_POPUP) && !(flags & MF_SYSMENU)) {
    UINT first = GetMenuItemID(reinterpret_cast<HMENU>(msg.WParam), 0);
    ShowMenuHint(static_cast<int>(first) - 1, 1);
  }
}

namespace {

std::string TimeText(int hours, int minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
  return text;
}

bool Consent(HWND owner, const char* text, const char* caption) {
  return MessageBox(owner, text, caption, 0x14) == IDYES;
}

}  // namespace

RECT TMainWindow::ActivityArea() const {
  RECT area;
  GetClientRect(HWindow, &area);
  area.top += ToolBar->GetHeight();
  area.bottom -= StatusBar->GetHeight();
  return area;
}

BOOL TMainWindow::CanClose() {
  if (!Stopwatch.IsRunning()) return TRUE;
  const char* text = CurrentMode == Countdown
                         ? "Ein Countdown läuft.\nWollen Sie den Zellwart trotzdem beenden?"
                         : "Eine Entladung läuft.\nWollen Sie den Zellwart trotzdem beenden?";
  return Consent(HWindow, text, "Zellwart beenden") ? TRUE : FALSE;
}

void TMainWindow::CMCountdownMode() {
  BeginCommand(111);
  SwitchMode(Countdown);
  EndCommand();
}

void TMainWindow::CMDischargeMode() {
  BeginCommand(112);
  SwitchMode(Discharge);
  EndCommand();
}

void TMainWindow::SwitchMode(RunMode mode) {
  const RunMode other = mode == Countdown ? Discharge : Countdown;
  if (Stopwatch.IsRunning() && CurrentMode == other) {
    const char* text = mode == Countdown ? "Eine Entladung läuft.\nWollen Sie trotzdem fortfahren?"
                                         : "Ein Countdown läuft.\nWollen Sie trotzdem fortfahren?";
    const char* caption = mode == Countdown ? "Countdown-Modus" : "Entladungs-Modus";
    if (!Consent(HWindow, text, caption)) return;
    StopRun();
  }
  const UINT newItem = mode == Countdown ? 111 : 112;
  const UINT oldItem = mode == Countdown ? 112 : 111;
  EnableMenuItem(MenuHandle, newItem, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(MenuHandle, oldItem, MF_BYCOMMAND | MF_ENABLED);
  CheckMenuItem(MenuHandle, newItem, MF_BYCOMMAND | MF_CHECKED);
  CheckMenuItem(MenuHandle, oldItem, MF_BYCOMMAND | MF_UNCHECKED);
  CurrentMode = mode;
  // No entry of the other mode may remain when neither file of this mode opens.
  if (LoadRunLog(mode) == -1) RunLog->Flush();
}

void TMainWindow::CMStart() {
  BeginCommand(121);
  LastMinute = 0;
  LastMinutesNoticed = false;
  ActivityIndex = static_cast<std::int16_t>(static_cast<std::int32_t>(Random()) * 4 / 32768);
  ActivityRestart = 1;
  TimerId = static_cast<std::uint16_t>(SetTimer(HWindow, 0, 1000, nullptr));
  if (TimerId == 0) {
    if (CurrentMode == Countdown) {
      MessageBox(HWindow,
                 "Es wurde kein freier Systemtimer gefunden.\nDer Countdown kann daher nicht "
                 "gestartet werden.",
                 "Countdown starten", 0x30);
    } else {
      MessageBox(HWindow,
                 "Es wurde kein freier Systemtimer gefunden.\nDie Entladung kann daher nicht "
                 "gestartet werden.",
                 "Entladung starten", 0x30);
    }
    EndCommand();
    return;
  }

  int hours = 0;
  int minutes = 0;
  if (CurrentMode == Countdown) {
    const int count = RunLog->GetItemsInContainer();
    if (Automatic && count > 0) {
      long sum = 0;
      for (int i = 0; i < count; ++i) {
        std::int16_t entryMinutes;
        LogDate date;
        RunLog->GetRecord(i, entryMinutes, date);
        sum += entryMinutes;
      }
      CountdownMinutes = static_cast<std::int16_t>(sum / count);
    } else if (Automatic) {
      CountdownMinutes = 300;
    } else {
      // A hand-edited value outside what the settings dialog offers is taken to its nearest end.
      CountdownMinutes = static_cast<std::int16_t>(Downtime < 1     ? 1
                                                   : Downtime > 999 ? 999
                                                                    : Downtime);
    }
    hours = CountdownMinutes / 60;
    minutes = CountdownMinutes % 60;
  }

  RunRecordsWritten = 0;
  auto* clock = new TClockWindow(this, 101);
  ClockWindow = static_cast<TClockWindow*>(GetApplication()->MakeWindow(clock));
  if (ClockWindow) {
    ClockWindow->SetTime(TimeText(hours, minutes).c_str(), static_cast<std::int16_t>(hours),
                         static_cast<std::int16_t>(minutes));
  }
  SetFocus(HWindow);
  Stopwatch.Start();
  EnableMenuItem(MenuHandle, 121, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(MenuHandle, 122, MF_BYCOMMAND | MF_ENABLED);
  ToolBar->EnableItem(121, 0);
  ToolBar->EnableItem(122, 1);
  if (RunHistory* history = CurrentHistory()) history->RunStarted(HWindow, CurrentMode);
  EndCommand();
}

void TMainWindow::CMStop() {
  BeginCommand(122);
  const bool countdown = CurrentMode == Countdown;
  if (Consent(HWindow,
              countdown ? "Wollen Sie den Countdown wirklich abbrechen?"
                        : "Wollen Sie die Entladung wirklich abbrechen?",
              countdown ? "Countdown stoppen" : "Entladung stoppen")) {
    StopRun();
  }
  EndCommand();
}

void TMainWindow::StopRun() {
  KillTimer(HWindow, 0);
  Stopwatch.Stop();
  delete ClockWindow;
  ClockWindow = nullptr;
  RECT area = ActivityArea();
  InvalidateRect(HWindow, &area, TRUE);
  EnableMenuItem(MenuHandle, 121, MF_BYCOMMAND | MF_ENABLED);
  EnableMenuItem(MenuHandle, 122, MF_BYCOMMAND | MF_GRAYED);
  ToolBar->EnableItem(121, 1);
  ToolBar->EnableItem(122, 0);
  if (RunHistory* history = CurrentHistory()) history->RunEnded(HWindow, RunEnd::Stopped);
  // The stopped run's last minute record is in the file; it becomes an ordinary entry now, so
  // that the next run's first record keeps it.
  if (RunRecordsWritten > 0) {
    RunRecordsWritten = 0;
    LoadRunLog(CurrentMode);
  }
}

void TMainWindow::CMHideMainWindow() {
  BeginCommand(142);
  ShowWindow(HWindow, SW_HIDE);
  ModifyMenu(GetSystemMenu(ClockWindowHandle, FALSE), SC_HIDEMAIN, MF_BYCOMMAND | MF_STRING,
             SC_SHOWMAIN, "Hauptfenster zeigen");
  EndCommand();
}

void TMainWindow::CMHelpContents() {
  BeginCommand(191);
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTENTS, 0);
  EndCommand();
}

void TMainWindow::CMChart() {
  BeginCommand(132);
  // The menu item and the button are blocked while a chart is open; a command that comes
  // anyway brings the open chart forward instead of making a second one.
  if (ChartWindowHandle && IsWindow(ChartWindowHandle)) {
    BringWindowToTop(ChartWindowHandle);
  } else {
    const char* caption =
        CurrentMode == Countdown ? "bisherige Countdowns" : "bisherige Entladungen";
    GetApplication()->MakeWindow(new TChartWindow(this, caption));
  }
  EndCommand();
}

void TMainWindow::WMTimer(TMessage&) {
  if (CurrentMode == Countdown) {
    CountdownTick();
  } else {
    DischargeTick();
  }
}

void TMainWindow::CountdownTick() {
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  if (m == LastMinute) return;
  LastMinute = m;
  const int remaining = CountdownMinutes - (h * 60 + m);
  if (remaining >= 0) {
    if (remaining <= 10) {
      for (int i = 0; i < 11 - remaining; ++i) MessageBeep(0);
      if (!LastMinutesNoticed) NoticeLastMinutes(remaining);
      LastMinutesNoticed = true;
    }
    if (ClockWindow) {
      ClockWindow->SetTime(TimeText(remaining / 60, remaining % 60).c_str(),
                           static_cast<std::int16_t>(remaining / 60),
                           static_cast<std::int16_t>(remaining % 60));
    }
  }
  WriteMinuteRecord(h, m);
}

void TMainWindow::DischargeTick() {
  RunActivity();
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  if (m == LastMinute) return;
  LastMinute = m;
  if (ClockWindow) ClockWindow->SetTime(TimeText(h, m).c_str(), h, m);
  RECT area = ActivityArea();
  ActivityIndex = static_cast<std::int16_t>((ActivityIndex + 1) % 4);
  InvalidateRect(HWindow, &area, TRUE);
  ActivityRestart = 1;
  WriteMinuteRecord(h, m);
}

void TMainWindow::RunActivity() {
  using Activity = void (*)(const ActivityWindow&, std::int16_t&);
  static constexpr Activity kActivities[] = {DrawPixelNoise, DrawDotRow, DrawRandomRectangle,
                                             DrawVerse};
  if (ActivityIndex < 0 || ActivityIndex > 3) return;
  const ActivityWindow target{HWindow, ToolBar->GetHeight(), StatusBar->GetHeight()};
  kActivities[ActivityIndex](target, ActivityRestart);
}

void TMainWindow::WriteMinuteRecord(std::int16_t hours, std::int16_t minutes) {
  const std::string log = LogFilePath(CurrentMode);
  CopyLogFile(log.c_str(), BackupFilePath(CurrentMode).c_str());
  if (SaveMinuteRecord(static_cast<std::int16_t>(hours * 60 + minutes)) == -2) {
    NoticeWriteFailure(log);
    ShowFileError(HWindow, "Minutendatei schreiben", log.c_str());
    StopRun();
  } else if (RunHistory* history = CurrentHistory()) {
    history->MinuteRecorded(HWindow, hours * 60 + minutes);
  }
}

void TMainWindow::CMList() {
  BeginCommand(131);
  const char* caption = CurrentMode == Countdown ? "bisherige Countdowns" : "bisherige Entladungen";
  GetApplication()->ExecDialog(new TListDialog(this, "LISTDIALOG", caption));
  EndCommand();
}

void TMainWindow::CMSettings() {
  BeginCommand(141);
  GetApplication()->ExecDialog(new TSettingsDialog(this, "SETTINGSDIALOG"));
  EndCommand();
}

void TMainWindow::CMAbout() {
  BeginCommand(192);
  GetApplication()->ExecDialog(new TAboutDialog(this, "ABOUTDIALOG"));
  EndCommand();
}
