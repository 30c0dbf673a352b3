#include "app/TMainWindow.h"

#include <algorithm>
#include <cstdio>

#include "app/RunNotices.h"
#include "commands/CommandIds.h"
#include "display/ActivityWindow.h"
#include "display/DrawDotRow.h"
#include "display/DrawPixelNoise.h"
#include "display/DrawRandomRectangle.h"
#include "display/DrawVerse.h"
#include "display/TClockWindow.h"
#include "history/EarlierDischarges.h"
#include "history/History.h"
#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "load/LoadMeter.h"
#include "load/SteadyLoadRun.h"
#include "log/DamagedLogs.h"
#include "log/LogFile.h"
#include "log/LogPaths.h"
#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "metrics/MetricsExport.h"
#include "metrics/RemainingEstimateSource.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/file/ProgramFolder.h"
#include "platform/filedialog/FileDialogApi.h"
#include "platform/instance/InstanceApi.h"
#include "platform/kernel/TimeApi.h"
#include "platform/menu/MenuApi.h"
#include "platform/sleep/SleepApi.h"
#include "platform/tray/TrayApi.h"
#include "platform/window/TApplication.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"
#include "power/TBatteryDialog.h"
#include "report/ReportMenuItem.h"
#include "report/SaveReport.h"
#include "runs/ExportRuns.h"
#include "runs/LoggedRuns.h"
#include "state/ProgramState.h"
#include "ui/TAboutDialog.h"
#include "ui/TSettingsDialog.h"
#include "ui/TStatusBar.h"
#include "ui/TToolBar.h"
#include "ui/TToolItem.h"
#include "views/LogViews.h"
#include "views/TBatteryDayWindow.h"
#include "views/TChartWindow.h"
#include "views/TListDialog.h"
#include "views/TStatisticsDialog.h"

namespace {

// The run's tick is timer 0; the metrics file has a timer of its own.
constexpr UINT kMetricsTimerId = 3;

// The toolbar's buttons, in the order they are added.
struct ButtonSpec {
  const char* picture;
  int command;
  int left;
  int enabled;
};
// The timer that lets the remaining time count down between the battery's readings.
constexpr UINT kEstimateTimer = 1;
constexpr UINT kEstimateEveryMs = 60 * 1000;

constexpr ButtonSpec kButtons[] = {
    {"EXIT", CM_EXIT, -1, 1},  {"START", CM_START, 53, 1},  {"STOP", CM_STOP, 107, 0},
    {"LIST", CM_LIST, 161, 1}, {"CHART", CM_CHART, 215, 1}, {"SETTINGS", CM_SETTINGS, 269, 1},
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
  // A quit during a run ends its load here: the workers stop before the program goes, and the
  // history keeps the figures so far while it is still open.
  if (RunMeter) RecordRunLoad();
  SteadyLoadNow.reset();
  SetBatteryNotifyWindow(0);
  SetSleepNotifyWindow(0);
  SetRemainingEstimateSource(nullptr);
  delete ToolBar;
  delete StatusBar;
}

const ResponseTable& TMainWindow::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {
                                       OnCommand(CM_COUNTDOWNMODE, &TMainWindow::CMCountdownMode),
                                       OnCommand(CM_DISCHARGEMODE, &TMainWindow::CMDischargeMode),
                                       OnCommand(CM_START, &TMainWindow::CMStart),
                                       OnCommand(CM_STOP, &TMainWindow::CMStop),
                                       OnCommand(CM_LIST, &TMainWindow::CMList),
                                       OnCommand(CM_CHART, &TMainWindow::CMChart),
                                       OnCommand(CM_STATISTICS, &TMainWindow::CMStatistics),
                                       OnCommand(CM_EXPORT, &TMainWindow::CMExport),
                                       OnCommand(CM_REPORT, &TMainWindow::CMReport),
                                       OnCommand(CM_BATTERYDAY, &TMainWindow::CMBatteryDay),
                                       OnCommand(CM_SETTINGS, &TMainWindow::CMSettings),
                                       OnCommand(CM_HIDEMAINWINDOW, &TMainWindow::CMHideMainWindow),
                                       OnCommand(CM_BATTERY, &TMainWindow::CMBattery),
                                       OnCommand(CM_HELPCONTENTS, &TMainWindow::CMHelpContents),
                                       OnCommand(CM_ABOUT, &TMainWindow::CMAbout),
                                       OnCommand(CM_SHOWMAINWINDOW, &TMainWindow::CMShowMainWindow),
                                       OnMessage(WM_CLOSE, &TMainWindow::WMClose),
                                       OnMessage(WM_SHOWREQUEST, &TMainWindow::WMShowRequest),
                                       OnMessage(WM_MENUSELECT, &TMainWindow::WMMenuSelect),
                                       OnMessage(WM_TOOLBARHINT, &TMainWindow::WMToolBarHint),
                                       OnMessage(WM_CHARTSHOWN, &TMainWindow::WMChartShown),
                                       OnMessage(WM_FIRSTPAINTED, &TMainWindow::WMFirstPainted),
                                       OnMessage(WM_TIMER, &TMainWindow::WMTimer),
                                       OnMessage(WM_POWERBROADCAST, &TMainWindow::WMPowerBroadcast),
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
  UINT modeItem = CurrentMode == Countdown ? CM_COUNTDOWNMODE : CM_DISCHARGEMODE;
  EnableMenuItem(MenuHandle, modeItem, MF_BYCOMMAND | MF_GRAYED);
  CheckMenuItem(MenuHandle, modeItem, MF_BYCOMMAND | MF_CHECKED);

  for (const ButtonSpec& b : kButtons) {
    ToolBar->Items.Add(
        new TToolItem(this, 1, b.command, b.left, -1, 55, 35, b.picture, nullptr, 1, 1, b.enabled));
  }
  StatusBar->SetSeparator(0, -3);
  StatusBar->SetText(0, ReadyText.c_str());

  SetBatteryNotifyWindow(HWindow);
  SetSleepNotifyWindow(HWindow);
  FollowBattery();
  PostAfterFirstPaint(HWindow, WM_FIRSTPAINTED);
  if (ProgramFolder::Current() && ProgramFolder::Current()->Locked()) {
    OfferThisCopy(ProgramFolder::Current()->Path(), HWindow);
  }

  // The export's remaining time is the time to empty that the status bar shows.
  SetRemainingEstimateSource([this]() -> std::optional<double> {
    const std::optional<int> minutes = ShownMinutesToEmpty();
    return minutes ? std::optional<double>(*minutes) : std::nullopt;
  });
  Metrics = MetricsRefresh(MetricsFileSetting());
  if (Metrics.Enabled()) {
    SetTimer(HWindow, kMetricsTimerId, MetricsRefresh::kRefreshMilliseconds, nullptr);
    Metrics.Refresh(HWindow);
  }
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

void TMainWindow::WMToolBarHint(TMessage& msg) {
  ShowMenuHint(static_cast<int>(msg.WParam), static_cast<int>(msg.LParam));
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
  return MessageBox(owner, text, caption, MB_YESNO | MB_ICONSTOP) == IDYES;
}

}  // namespace

ActivityWindow TMainWindow::ActivityTarget() const {
  return {HWindow, ToolBar->GetHeight(), StatusBar->GetHeight()};
}

RECT TMainWindow::ActivityArea() const {
  return ActivityTarget().Area();
}

BOOL TMainWindow::CanClose() {
  if (!Stopwatch.IsRunning()) return TRUE;
  const char* text = CurrentMode == Countdown
                         ? "Ein Countdown läuft.\nWollen Sie den Zellwart trotzdem beenden?"
                         : "Eine Entladung läuft.\nWollen Sie den Zellwart trotzdem beenden?";
  // A run that ended while the question was open no longer stands in the way.
  return Consent(HWindow, text, "Zellwart beenden") || !Stopwatch.IsRunning() ? TRUE : FALSE;
}

void TMainWindow::CMCountdownMode() {
  BeginCommand(CM_COUNTDOWNMODE);
  SwitchMode(Countdown);
  EndCommand();
}

void TMainWindow::CMDischargeMode() {
  BeginCommand(CM_DISCHARGEMODE);
  SwitchMode(Discharge);
  EndCommand();
}

void TMainWindow::SwitchMode(RunMode mode) {
  const RunMode other = mode == Countdown ? Discharge : Countdown;
  if (Stopwatch.IsRunning() && CurrentMode == other) {
    const char* text = mode == Countdown ? "Eine Entladung läuft.\nWollen Sie trotzdem fortfahren?"
                                         : "Ein Countdown läuft.\nWollen Sie trotzdem fortfahren?";
    const char* caption = mode == Countdown ? "Countdown-Modus" : "Entladungs-Modus";
    if (!Consent(HWindow, text, caption) && Stopwatch.IsRunning()) return;
    if (Stopwatch.IsRunning()) StopRun();
  }
  const UINT newItem = mode == Countdown ? CM_COUNTDOWNMODE : CM_DISCHARGEMODE;
  const UINT oldItem = mode == Countdown ? CM_DISCHARGEMODE : CM_COUNTDOWNMODE;
  EnableMenuItem(MenuHandle, newItem, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(MenuHandle, oldItem, MF_BYCOMMAND | MF_ENABLED);
  CheckMenuItem(MenuHandle, newItem, MF_BYCOMMAND | MF_CHECKED);
  CheckMenuItem(MenuHandle, oldItem, MF_BYCOMMAND | MF_UNCHECKED);
  CurrentMode = mode;
  // No entry of the other mode may remain when neither file of this mode opens.
  if (LoadRunLog(mode) == -1) RunLog->Flush();
}

void TMainWindow::CMStart() {
  BeginCommand(CM_START);
  StartedByUnplug = false;
  LastMinute = 0;
  SleepSeen = 0;
  LastMinutesNoticed = false;
  ActivityIndex = static_cast<std::int16_t>(static_cast<std::int32_t>(Random()) * 4 / 32768);
  ActivityRestart = 1;
  TimerId = static_cast<std::uint16_t>(SetTimer(HWindow, 0, 1000, nullptr));
  if (TimerId == 0) {
    if (CurrentMode == Countdown) {
      MessageBox(HWindow,
                 "Es wurde kein freier Systemtimer gefunden.\nDer Countdown kann daher nicht "
                 "gestartet werden.",
                 "Countdown starten", MB_OK | MB_ICONEXCLAMATION);
    } else {
      MessageBox(HWindow,
                 "Es wurde kein freier Systemtimer gefunden.\nDie Entladung kann daher nicht "
                 "gestartet werden.",
                 "Entladung starten", MB_OK | MB_ICONEXCLAMATION);
    }
    EndCommand();
    return;
  }

  int hours = 0;
  int minutes = 0;
  if (CurrentMode == Countdown) {
    const int count = RunLog->GetItemsInContainer();
    if (Automatic && CountdownFromEstimate && Remaining.Shown().Kind == EstimateKind::ToEmpty) {
      CountdownMinutes = static_cast<std::int16_t>(Remaining.Shown().Minutes);
    } else if (Automatic && count > 0) {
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
  ++RunNumber;
  auto* clock = new TClockWindow(this, 101);
  ClockWindow = static_cast<TClockWindow*>(GetApplication()->MakeWindow(clock));
  if (ClockWindow) {
    ClockWindow->SetTime(TimeText(hours, minutes).c_str(), static_cast<std::int16_t>(hours),
                         static_cast<std::int16_t>(minutes));
  }
  SetFocus(HWindow);
  Stopwatch.Start();
  EnableMenuItem(MenuHandle, CM_START, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(MenuHandle, CM_STOP, MF_BYCOMMAND | MF_ENABLED);
  ToolBar->EnableItem(CM_START, 0);
  ToolBar->EnableItem(CM_STOP, 1);
  if (RunHistory* history = CurrentHistory()) history->RunStarted(HWindow, CurrentMode);
  UpdateTray();
  StartRunLoad();
  EndCommand();
}

void TMainWindow::StartRunLoad() {
  const BatteryState state = GetBatteryState();
  if (!state.Present) return;
  const bool steady = CurrentMode == Discharge && SteadyLoad;
  // A steady load's first minutes find the target; its spread counts from the fourth minute.
  RunMeter = std::make_unique<LoadMeter>(static_cast<double>(CurrentTime()), steady ? 180 : 0);
  if (steady) SteadyLoadNow = std::make_unique<SteadyLoadRun>(LoadWatts);
  MeasureRun();
  // The kind of load is known from the start, even for a run that ends within its first minute.
  RecordRunLoad();
}

void TMainWindow::EndRunLoad() {
  if (RunMeter) RecordRunLoad();
  RunMeter.reset();
  SteadyLoadNow.reset();
  ShowBatteryState(GetBatteryState());
}

void TMainWindow::MeasureRun() {
  const BatteryState state = GetBatteryState();
  if (SteadyLoadNow) {
    SteadyLoadNow->Follow(state);
    ShowBatteryState(state);
  }
  // Only the battery's own discharge counts; a reading on mains is the charge going in.
  if (RunMeter && state.Present && !state.OnMains && state.PowerW) {
    RunMeter->Add(static_cast<double>(CurrentTime()), *state.PowerW);
  }
}

void TMainWindow::RecordRunLoad() {
  RunHistory* history = CurrentHistory();
  if (!history || !RunMeter) return;
  RunLoad load;
  if (CurrentMode == Discharge) load.Kind = SteadyLoadNow ? LoadKind::Steady : LoadKind::Pictures;
  if (SteadyLoadNow) load.TargetW = SteadyLoadNow->TargetW();
  if (RunMeter->AveragePowerW()) {
    load.EnergyUsedWh = RunMeter->EnergyWh();
    load.MeasuredPowerW = RunMeter->AveragePowerW();
  }
  load.MinuteDeviationW = RunMeter->MinuteDeviationW();
  history->LoadMeasured(HWindow, load);
}

void TMainWindow::CMStop() {
  BeginCommand(CM_STOP);
  const bool countdown = CurrentMode == Countdown;
  if (Consent(HWindow,
              countdown ? "Wollen Sie den Countdown wirklich abbrechen?"
                        : "Wollen Sie die Entladung wirklich abbrechen?",
              countdown ? "Countdown stoppen" : "Entladung stoppen")) {
    StopRun();
  }
  EndCommand();
}

void TMainWindow::StopRun(RunEnd end) {
  KillTimer(HWindow, 0);
  Stopwatch.Stop();
  DropPendingBeeps();
  delete ClockWindow;
  ClockWindow = nullptr;
  RECT area = ActivityArea();
  InvalidateRect(HWindow, &area, TRUE);
  EnableMenuItem(MenuHandle, CM_START, MF_BYCOMMAND | MF_ENABLED);
  EnableMenuItem(MenuHandle, CM_STOP, MF_BYCOMMAND | MF_GRAYED);
  ToolBar->EnableItem(CM_START, 1);
  ToolBar->EnableItem(CM_STOP, 0);
  EndRunLoad();
  const bool tooShort = EndsTooShort();
  StartedByUnplug = false;
  if (RunHistory* history = CurrentHistory()) {
    if (tooShort) history->DiscardRun(HWindow);
    history->RunEnded(HWindow, end);
  }
  UpdateTray();
  LearnFromHistory();
  if (tooShort) {
    TakeOutRunningEntry();
  } else if (RunRecordsWritten > 0) {
    // The stopped run's last minute record is in the file; it becomes an ordinary entry now, so
    // that the next run's first record keeps it.
    RunRecordsWritten = 0;
    LoadRunLog(CurrentMode);
  }
  // The chart and the statistics, where open, take the ended run in.
  TellLogViews();
}

bool TMainWindow::EndsTooShort() {
  if (!StartedByUnplug) return false;
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  return h * 60 + m < MinimumMinutes;
}

void TMainWindow::TakeOutRunningEntry() {
  if (RunRecordsWritten == 0) return;
  RunRecordsWritten = 0;
  // RunLog holds the stored entries only; the file and its backup go back to them.
  const std::string log = LogFilePath(CurrentMode);
  if (SaveLogFile(log.c_str(), -1) == -2) {
    ShowFileError(HWindow, "Minutendatei schreiben", log.c_str());
    LoadRunLog(CurrentMode);
    return;
  }
  // The backup gets the same stored entries (the byte copy it was made with is gone).
  SaveLogFile(BackupFilePath(CurrentMode).c_str(), -1);
}

void TMainWindow::CMHideMainWindow() {
  BeginCommand(CM_HIDEMAINWINDOW);
  HideMainWindow();
  EndCommand();
}

void TMainWindow::HideMainWindow() {
  ShowWindow(HWindow, SW_HIDE);
  if (ClockWindowHandle) {
    ModifyMenu(GetSystemMenu(ClockWindowHandle, FALSE), SC_HIDEMAIN, MF_BYCOMMAND | MF_STRING,
               SC_SHOWMAIN, "Hauptfenster zeigen");
  }
}

void TMainWindow::ShowMainWindow() {
  if (!IsWindowVisible(HWindow) && ClockWindowHandle) {
    ModifyMenu(GetSystemMenu(ClockWindowHandle, FALSE), SC_SHOWMAIN, MF_BYCOMMAND | MF_STRING,
               SC_HIDEMAIN, "Hauptfenster verbergen");
  }
  ShowWindow(HWindow, SW_RESTORE);
  BringWindowToTop(HWindow);
  SetFocus(HWindow);
}

void TMainWindow::CMShowMainWindow() {
  ShowMainWindow();
}

void TMainWindow::WMShowRequest(TMessage&) {
  ShowMainWindow();
}

void TMainWindow::WMClose(TMessage& msg) {
  if (TrayIconShown()) {
    HideMainWindow();
    return;
  }
  // Asked to stay in the background while the desktop has no tray (yet): the task bar keeps it.
  if (StayInTray) {
    ShowWindow(HWindow, SW_MINIMIZE);
    return;
  }
  TWindow::WMClose(msg);
}

void TMainWindow::UpdateTray() {
  if (!StayInTray) {
    RemoveTrayIcon();
    return;
  }
  const bool running = Stopwatch.IsRunning();
  std::string tip = "Zellwart\n" + BatteryStatusText(GetBatteryState());
  if (running) {
    std::int16_t h, m, s;
    Stopwatch.GetElapsed(h, m, s);
    if (CurrentMode == Countdown) {
      const int left = std::max(0, CountdownMinutes - (h * 60 + m));
      tip += "\nCountdown läuft, noch " + TimeText(left / 60, left % 60);
    } else {
      tip += "\nEntladung läuft seit " + TimeText(h, m);
    }
  }
  TrayIcon icon;
  icon.ToolTip = tip;
  icon.ClickCommand = CM_SHOWMAINWINDOW;
  icon.Items = {{CM_SHOWMAINWINDOW, "Zellwart zeigen"},
                running ? TrayMenuItem{CM_STOP, "Stop"} : TrayMenuItem{CM_START, "Start"},
                {CM_EXIT, "Beenden"}};
  ShowTrayIcon(HWindow, icon);
}

void TMainWindow::CMHelpContents() {
  BeginCommand(CM_HELPCONTENTS);
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTENTS, 0);
  EndCommand();
}

void TMainWindow::CMChart() {
  BeginCommand(CM_CHART);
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

void TMainWindow::WMChartShown(TMessage& msg) {
  // While a chart is open its command is blocked and checked.
  const bool shown = msg.WParam != 0;
  HMENU menu = GetMenu(HWindow);
  EnableMenuItem(menu, CM_CHART, MF_BYCOMMAND | (shown ? MF_GRAYED : MF_ENABLED));
  CheckMenuItem(menu, CM_CHART, MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
  ToolBar->EnableItem(CM_CHART, shown ? 0 : 1);
}

void TMainWindow::WMTimer(TMessage& msg) {
  if (msg.WParam == kMainsTimer) {
    MainsSettled();
    return;
  }
  if (msg.WParam == kMetricsTimerId) {
    Metrics.Refresh(HWindow);
    return;
  }
  if (msg.WParam == kEstimateTimer) {
    const BatteryState state = GetBatteryState();
    Remaining.Feed(state, CurrentTime());
    ShowBattery(state);
    return;
  }
  NoteUnannouncedSleep();
  if (CurrentMode == Countdown) {
    CountdownTick();
  } else {
    DischargeTick();
  }
  if (Stopwatch.IsRunning()) MeasureRun();
}

void TMainWindow::CountdownTick() {
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  if (m == LastMinute) return;
  LastMinute = m;
  // The record first: the beeps go to the desktop's sound server, and however long that takes,
  // the minute is on the disk.
  WriteMinuteRecord(h, m);
  if (!Stopwatch.IsRunning()) return;
  const int remaining = CountdownMinutes - (h * 60 + m);
  if (remaining >= 0) {
    if (remaining <= 10) {
      DropPendingBeeps();  // the last minute's, should its sound server have held them up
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
  const ActivityWindow target = ActivityTarget();
  kActivities[ActivityIndex](target, ActivityRestart);
}

void TMainWindow::WriteMinuteRecord(std::int16_t hours, std::int16_t minutes) {
  // The timer goes on while the file error is shown; no record of that run is tried until it
  // is closed, so that one failure shows one message and the run ends when it is answered. A
  // run started meanwhile (the mains went and came) is another run: it records, and the answer
  // does not end it.
  if (TellingOfRecord == RunNumber) return;
  const std::string log = LogFilePath(CurrentMode);
  const bool saved = SaveMinuteRecord(static_cast<std::int16_t>(hours * 60 + minutes)) != -2;
  ShowKeptAsideLogs(HWindow);
  UpdateTray();
  if (saved) {
    if (RunHistory* history = CurrentHistory())
      history->MinuteRecorded(HWindow, hours * 60 + minutes, ShownMinutesToEmpty());
    RecordRunLoad();
    return;
  }
  NoticeWriteFailure(log);
  const std::uint32_t run = RunNumber;
  const std::uint32_t telling = TellingOfRecord;
  TellingOfRecord = run;
  ShowFileError(HWindow, "Minutendatei schreiben", log.c_str());
  TellingOfRecord = telling;
  if (Stopwatch.IsRunning() && RunNumber == run) {
    // The file cannot be written: a short run's entry could not be taken out of it either.
    StartedByUnplug = false;
    StopRun();
  }
}

void TMainWindow::CMList() {
  BeginCommand(CM_LIST);
  const char* caption = CurrentMode == Countdown ? "bisherige Countdowns" : "bisherige Entladungen";
  GetApplication()->ExecDialog(new TListDialog(this, "LISTDIALOG", caption));
  EndCommand();
}

void TMainWindow::CMStatistics() {
  BeginCommand(CM_STATISTICS);
  const char* caption =
      CurrentMode == Countdown ? "Statistik der Countdowns" : "Statistik der Entladungen";
  GetApplication()->ExecDialog(new TStatisticsDialog(this, "STATISTICSDIALOG", caption));
  EndCommand();
}

void TMainWindow::CMExport() {
  BeginCommand(CM_EXPORT);
  std::string suggested = ProgramDir + "zellwart.csv";
  char path[4096];
  std::snprintf(path, sizeof path, "%s", suggested.c_str());
  OPENFILENAME request;
  request.hwndOwner = HWindow;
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
  if (GetSaveFileName(&request)) {
    const ExportResult result =
        ExportRuns(path, {Countdown, Discharge}, HistoryToRead(),
                   request.nFilterIndex == 2 ? CsvStyle::German : CsvStyle::Standard);
    if (!result.Written) {
      const std::string text = "Die Datei " + std::string(path) +
                               " konnte nicht geschrieben werden.\nPrüfen Sie, ob der Datenträger "
                               "voll oder der Ordner schreibgeschützt ist.";
      MessageBox(HWindow, text.c_str(), "Entleerungen exportieren", MB_OK | MB_ICONEXCLAMATION);
    } else if (result.WithoutHistory) {
      const std::string text =
          "Die Datei " + std::string(path) + " wurde ohne Verlauf geschrieben: der Verlauf " +
          ProgramDir + "zellwart.db konnte nicht gelesen werden (" + result.HistoryError + ").";
      MessageBox(HWindow, text.c_str(), "Entleerungen exportieren", MB_OK | MB_ICONEXCLAMATION);
    }
  }
  EndCommand();
}

void TMainWindow::CMReport() {
  BeginCommand(CM_REPORT);
  SaveReport(HWindow, HistoryToRead(), GetBatteryState(), LoadWatts);
  EndCommand();
}

void TMainWindow::CMSettings() {
  BeginCommand(CM_SETTINGS);
  GetApplication()->ExecDialog(new TSettingsDialog(this, "SETTINGSDIALOG"));
  EndCommand();
}

void TMainWindow::CMAbout() {
  BeginCommand(CM_ABOUT);
  GetApplication()->ExecDialog(new TAboutDialog(this, "ABOUTDIALOG"));
  EndCommand();
}

void TMainWindow::CMBattery() {
  BeginCommand(CM_BATTERY);
  auto* dialog = new TBatteryDialog(this, "BATTERYDIALOG", Remaining.Shown(), &ChargeKeeper);
  BatteryDialog = dialog;
  GetApplication()->ExecDialog(dialog);
  BatteryDialog = nullptr;
  UpdateTray();
  EndCommand();
}

void TMainWindow::WMPowerBroadcast(TMessage& msg) {
  if (msg.WParam == PBT_APMSUSPEND) {
    GoingToSleep();
    if (RunHistory* history = CurrentHistory()) history->MachineSleeps(HWindow, true);
  } else if (msg.WParam == PBT_APMRESUMESUSPEND) {
    WokeUp();
    if (RunHistory* history = CurrentHistory()) history->MachineSleeps(HWindow, false);
  } else {
    FollowBattery();
  }
}

void TMainWindow::GoingToSleep() {
  if (!Stopwatch.IsRunning() || Stopwatch.Sleeping()) return;
  // The minute reached so far goes into the log before the machine sleeps: it may not wake.
  TMessage tick{HWindow, WM_TIMER, 0, 0, 0};
  WMTimer(tick);
  if (!Stopwatch.IsRunning()) return;  // the record could not be written
  Stopwatch.BeginSleep();
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  if (RunHistory* history = CurrentHistory()) history->SleepBegan(HWindow, h * 60 + m);
}

void TMainWindow::WokeUp() {
  ChargeKeeper.Woke();
  BatteryWoke();
  if (!Stopwatch.Sleeping()) return;
  Stopwatch.EndSleep();
  SleepSeen = Stopwatch.SleptMilliseconds();
  if (RunHistory* history = CurrentHistory()) history->SleepEnded(HWindow);
}

void TMainWindow::NoteUnannouncedSleep() {
  if (!Stopwatch.IsRunning() || Stopwatch.Sleeping()) return;
  const std::int64_t slept = Stopwatch.SleptMilliseconds();
  if (slept - SleepSeen < 1000) return;
  const std::int64_t now = CurrentTime();
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  if (RunHistory* history = CurrentHistory())
    history->SleptUnannounced(HWindow, h * 60 + m, now - (slept - SleepSeen) / 1000, now);
  SleepSeen = slept;
}

void TMainWindow::FollowBattery() {
  const BatteryState state = GetBatteryState();
  Remaining.Feed(state, CurrentTime());
  ShowBattery(state);
  if (RunHistory* history = CurrentHistory()) history->BatteryRead(HWindow);
  ChargeKeeper.BatteryRead(state);
  FollowWarning(state);
  UpdateTray();

  // Only a change of the supply counts, never the state found at start: a program started on
  // battery does not start a run by itself. A change counts once it has held for a few seconds,
  // so that a plug that flaps makes no runs.
  const std::optional<bool> now = state.Present ? std::optional<bool>(state.OnMains) : std::nullopt;
  if (!LastOnMains || !now) {
    // The first reading of the battery completes the metrics written at start.
    if (!LastOnMains && now) Metrics.Refresh(HWindow);
    LastOnMains = now;
    KillTimer(HWindow, kMainsTimer);
    MainsChanging = false;
    return;
  }
  if (*now == *LastOnMains) {
    if (MainsChanging) KillTimer(HWindow, kMainsTimer);
    MainsChanging = false;
    return;
  }
  if (!MainsChanging) {
    MainsChanging = true;
    SetTimer(HWindow, kMainsTimer, kMainsHoldMs, nullptr);
  }
}

void TMainWindow::MainsSettled() {
  KillTimer(HWindow, kMainsTimer);
  if (!MainsChanging) return;
  MainsChanging = false;
  const BatteryState state = GetBatteryState();
  if (!state.Present || !LastOnMains || state.OnMains == *LastOnMains) return;
  // The new state is kept first, because starting or stopping may wait in a message box while
  // further readings arrive.
  LastOnMains = state.OnMains;
  if (!state.OnMains && MeasureCapacityOnUnplug && !Stopwatch.IsRunning() && state.Percent &&
      *state.Percent >= 95) {
    StartCapacityMeasurement();
  } else if (!state.OnMains && StartOnBattery && !Stopwatch.IsRunning()) {
    CMStart();
    StartedByUnplug = Stopwatch.IsRunning();
  } else if (state.OnMains && StopOnMains && Stopwatch.IsRunning()) {
    StopRun(RunEnd::MainsBack);
    CloseRunQuestions();
  }
}

void TMainWindow::StartCapacityMeasurement() {
  // A discharge run at the steady load, whatever the mode and load chosen: the chosen load
  // stays the user's for later runs.
  MeasureCapacityOnUnplug = false;
  if (CurrentMode != Discharge) SwitchMode(Discharge);
  const std::int16_t chosen = SteadyLoad;
  SteadyLoad = 1;
  CMStart();
  SteadyLoad = chosen;
}

void TMainWindow::FollowWarning(const BatteryState& state) {
  const BatteryWarning warning =
      state.Present && !state.OnMains ? state.Warning : BatteryWarning::None;
  const BatteryWarning before = LastWarning;
  LastWarning = warning;
  if (warning <= before) return;
  if (warning >= BatteryWarning::Critical && Stopwatch.IsRunning()) {
    CutOffRun(state);
  } else {
    NoticeBatteryLow(warning >= BatteryWarning::Critical, state, Remaining.Shown());
  }
}

void TMainWindow::CutOffRun(const BatteryState& state) {
  // The last record holds the minutes so far, even when this minute has its record already.
  std::int16_t h, m, s;
  Stopwatch.GetElapsed(h, m, s);
  if (h * 60 + m > 0) {
    LastMinute = m;
    WriteMinuteRecord(h, m);
    if (!Stopwatch.IsRunning()) return;  // the record could not be written: the run has ended
  }
  // Within three minutes of empty at the power drawn now, or empty enough for the system to act.
  const bool empty = state.EnergyWh && state.PowerW && *state.PowerW > 0
                         ? *state.EnergyWh / *state.PowerW * 60 <= 3
                         : state.Warning == BatteryWarning::Action;
  if (empty) {
    if (RunHistory* history = CurrentHistory()) history->RanToEmpty(HWindow);
  }
  StopRun(RunEnd::CutOff);
  NoticeCutOff(h * 60 + m);
  CloseRunQuestions();
}

void TMainWindow::CloseRunQuestions() {
  for (const char* caption : {"Countdown stoppen", "Entladung stoppen", "Zellwart beenden",
                              "Countdown-Modus", "Entladungs-Modus"}) {
    CloseMessageBox(HWindow, caption);
  }
}

void TMainWindow::ShowBatteryState(const BatteryState& state) {
  std::string text = BatteryStatusText(state, Remaining.Shown());
  const std::string note = SteadyLoadNow ? SteadyLoadNow->Note() : "";
  if (!note.empty()) text = text.empty() ? note : text + " · " + note;
  StatusBar->SetStateText(text.c_str());
}

void TMainWindow::ShowBattery(const BatteryState& state) {
  ShowBatteryState(state);
  ShowBatteryItem(state.Present);
  if (BatteryDialog) BatteryDialog->ShowState(state, Remaining.Shown());
  // Only a remaining time that is shown or being worked out counts down between readings; a
  // machine without a battery, or with one full or held at a limit, sleeps until the next one.
  const bool counting = state.Present && Remaining.Shown().Kind != EstimateKind::None;
  if (counting && !EstimateTimerSet) {
    EstimateTimerSet = SetTimer(HWindow, kEstimateTimer, kEstimateEveryMs, nullptr) != 0;
  } else if (!counting && EstimateTimerSet) {
    KillTimer(HWindow, kEstimateTimer);
    EstimateTimerSet = false;
  }
}

void TMainWindow::WMFirstPainted(TMessage&) {
  // The history waits until the window shows: it opens, and the remaining time learns from the
  // earlier runs, well within the minutes its first figure takes to settle.
  if (RunHistory* history = CurrentHistory()) history->Start(HWindow);
  LearnFromHistory();
  if (HistoryToRead()) AddReportItem(MenuHandle);
}

void TMainWindow::LearnFromHistory() {
  RunHistory* history = CurrentHistory();
  if (HistoryStore* store = history ? history->Store() : nullptr) {
    Remaining.SetHistory(EarlierDischarges(*store));
  }
}

std::optional<int> TMainWindow::ShownMinutesToEmpty() const {
  const RemainingEstimate left = Remaining.Shown();
  if (left.Kind != EstimateKind::ToEmpty) return std::nullopt;
  return left.Minutes;
}

void TMainWindow::BatteryWoke() {
  Remaining.Restart(CurrentTime());
  ShowBattery(GetBatteryState());
}

void TMainWindow::ShowBatteryItem(bool show) {
  if (show == BatteryItemShown) return;
  BatteryItemShown = show;
  if (!show) {
    DeleteMenu(MenuHandle, CM_BATTERY, MF_BYCOMMAND);
    DeleteMenu(MenuHandle, CM_BATTERYDAY, MF_BYCOMMAND);
    return;
  }
  AddReportItem(MenuHandle);
  // "Akku…" in the pull-down menu of the settings, right after them; "Akkuverlauf" at the end
  // of the log's.
  for (int i = 0; i < GetMenuItemCount(MenuHandle); ++i) {
    HMENU popup = GetSubMenu(MenuHandle, i);
    if (popup && GetMenuItemID(popup, 0) == CM_SETTINGS) {
      InsertMenu(popup, 1, MF_BYPOSITION | MF_STRING, CM_BATTERY, "&Akku...");
    }
    if (popup && GetMenuItemID(popup, 0) == CM_LIST) {
      AppendMenu(popup, MF_STRING, CM_BATTERYDAY, "Akku&verlauf");
    }
  }
}

void TMainWindow::CMBatteryDay() {
  BeginCommand(CM_BATTERYDAY);
  const std::int64_t now = CurrentTime() / 60;
  const std::int64_t from = now - TBatteryDayWindow::SpanMinutes(TBatteryDayWindow::Span::Month);
  std::vector<DayReading> readings;
  std::vector<TBatteryDayWindow::RunSpan> runs;
  if (RunHistory* history = CurrentHistory()) {
    readings = history->DayReadings(from, now + 1);
    if (HistoryStore* store = history->Store())
      runs = BatteryDay::RunSpans(store->Connection(), from);
  }
  GetApplication()->MakeWindow(
      new TBatteryDayWindow(this, std::move(readings), std::move(runs), now));
  EndCommand();
}
