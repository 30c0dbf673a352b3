/*
 * The main window holds the program's run machinery and routes the window's messages to it.
 * SetupWindow builds the toolbar and status bar, then creates the battery panel, the RunEngine and
 * the BatteryFollower. All of these share the history that start-up opened and the Options member,
 * which ReadInputs refreshes with each battery reading. Menu and toolbar commands reach the CM
 * handlers through the response table, and each handler is framed by BeginCommand and EndCommand,
 * so the status bar shows the command's hint while it works. Timers and power messages take one
 * reading each and pass it to the engine, panel, follower, history or metrics. The window hands
 * itself to the engine and follower as their RunView, and methods such as OpenClock, ShowRunning
 * and NextActivity show what a run draws.
 */
#include "app/TMainWindow.h"

#include <iterator>

#include "app/BatteryPanel.h"
#include "app/ExportRunsAsked.h"
#include "app/ProgramRunOptions.h"
#include "app/RunTrayIcon.h"
#include "app/TimeText.h"

#include "commands/CommandIds.h"
#include "commands/ControlIds.h"
#include "display/ActivityWindow.h"
#include "display/DrawDotRow.h"
#include "display/DrawPixelNoise.h"
#include "display/DrawRandomRectangle.h"
#include "display/DrawVerse.h"
#include "display/TClockWindow.h"
#include "history/History.h"
#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "metrics/MetricsExport.h"
#include "metrics/RemainingEstimateSource.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/file/ProgramFolder.h"
#include "platform/instance/InstanceApi.h"
#include "platform/menu/MenuApi.h"
#include "platform/sleep/SleepApi.h"
#include "platform/tray/TrayApi.h"
#include "platform/window/TApplication.h"
#include "power/BatteryOptions.h"
#include "power/TBatteryDialog.h"
#include "report/ReportMenuItem.h"
#include "report/SaveReport.h"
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

// Where the main window opens, and its outer size, which stays.
constexpr int kFirstX = 130;
constexpr int kFirstY = 50;
constexpr int kWidth = 325;
constexpr int kHeight = 200;
// Caption, system menu, minimise box; no sizing, no maximise.
constexpr DWORD kStyle = 0x00CA0000;
// The toolbar's height and its buttons' size.
constexpr int kToolBarHeight = 34;
constexpr int kButtonWidth = 55;
constexpr int kButtonHeight = 35;
// The clock window's identifier among the main window's children.
constexpr int kClockWindowId = 101;
// The load activities a discharge run takes turns with, a minute each.
using Activity = void (*)(const ActivityWindow&, std::int16_t&);
// StartTicks picks a random entry to begin with, and NextActivity steps on through them in turn,
// wrapping to the first after the last.
constexpr Activity kActivities[] = {DrawPixelNoise, DrawDotRow, DrawRandomRectangle, DrawVerse};
constexpr int kActivityCount = static_cast<int>(std::size(kActivities));

// The toolbar's buttons, in the order they are added.
struct ButtonSpec {
  const char* picture;
  int command;
  // Passed to TToolItem as the button's left edge; the buttons sit 54 apart, starting at -1.
  int left;
  // 1 for enabled and 0 for disabled when the window opens.
  int enabled;
};
// Only STOP starts disabled, since no run is active when the window opens; ShowRunning swaps START
// and STOP as runs begin and end.
constexpr ButtonSpec kButtons[] = {
    {"EXIT", CM_EXIT, -1, 1},  {"START", CM_START, 53, 1},  {"STOP", CM_STOP, 107, 0},
    {"LIST", CM_LIST, 161, 1}, {"CHART", CM_CHART, 215, 1}, {"SETTINGS", CM_SETTINGS, 269, 1},
};

}  // namespace

// Only the window attributes and the two bars are set here; the run machinery waits for
// SetupWindow, which uses HWindow.
TMainWindow::TMainWindow(TWindow* parent, const char* title) : TWindow(parent, title) {
  Attr.Menu = "COMMANDS";
  Attr.Style = kStyle;
  Attr.X = kFirstX;
  Attr.Y = kFirstY;
  Attr.W = kWidth;
  Attr.H = kHeight;
  ToolBar = new TToolBar(this, kToolBarHeight, 1);
  StatusBar = new TStatusBar(this, "");
  ReadyText = " bereit";
}

TMainWindow::~TMainWindow() {
  // A quit during a run ends its load here, while the history is still open.
  Follower.reset();
  // The engine goes after the follower, which was built on *Engine.
  Engine.reset();
  // This window stops being the target of battery and sleep notices and the source of the exported
  // remaining time.
  SetBatteryNotifyWindow(0);
  SetSleepNotifyWindow(0);
  SetRemainingEstimateSource(nullptr);
  delete ToolBar;
  delete StatusBar;
}

const ResponseTable& TMainWindow::Table() {
  // Built once, on the first call; commands and messages not listed here fall through to TWindow's
  // table, which is given as the base.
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
  // The current mode's item is greyed and checked so that it cannot be chosen again; SwitchMode
  // swaps the two items later.
  UINT modeItem = CurrentMode == Countdown ? CM_COUNTDOWNMODE : CM_DISCHARGEMODE;
  EnableMenuItem(MenuHandle, modeItem, MF_BYCOMMAND | MF_GRAYED);
  CheckMenuItem(MenuHandle, modeItem, MF_BYCOMMAND | MF_CHECKED);

  for (const ButtonSpec& b : kButtons) {
    ToolBar->Items.Add(new TToolItem(this, 1, b.command, b.left, -1, kButtonWidth, kButtonHeight,
                                     b.picture, nullptr, 1, 1, b.enabled));
  }
  StatusBar->SetSeparator(0, -3);
  StatusBar->SetText(0, ReadyText.c_str());

  // The history is the one the start-up opened; the run and the follower are handed it.
  History = CurrentHistory();
  RunView& view = *this;
  Battery = std::make_unique<BatteryPanel>(HWindow, *StatusBar, kEstimateTimer);
  // The order matters: the engine takes the panel's remaining estimate and the follower takes the
  // engine, so each must exist before the next.
  Engine = std::make_unique<RunEngine>(HWindow, view, History, Battery->Remaining(), Options);
  Follower = std::make_unique<BatteryFollower>(*Engine, view, Options);
  SetBatteryNotifyWindow(HWindow);
  SetSleepNotifyWindow(HWindow);
  // A first reading straight away fills the panel, history, charge keeper, follower and tray
  // before any timer fires.
  FollowBattery(ReadInputs());
  // WM_FIRSTPAINTED starts the history once the window has been painted.
  PostAfterFirstPaint(HWindow, WM_FIRSTPAINTED);
  if (ProgramFolder::Current()) {
    OfferThisCopy(ProgramFolder::Current()->Path(), HWindow);
  }

  // The export's remaining time is the time to empty that the status bar shows.
  SetRemainingEstimateSource([this]() -> std::optional<double> {
    // The engine's whole minutes become a double for the export; when there is no figure, the
    // result is nullopt.
    const std::optional<int> minutes = Engine->ShownMinutesToEmpty();
    return minutes ? std::optional<double>(*minutes) : std::nullopt;
  });
  // The metrics timer runs only when a metrics file is set; the first refresh uses Reading, which
  // FollowBattery filled just above.
  Metrics = MetricsRefresh(MetricsFileSetting(), History);
  if (Metrics.Enabled()) {
    SetTimer(HWindow, kMetricsTimer, MetricsRefresh::kRefreshMilliseconds, nullptr);
    Metrics.Refresh(HWindow, Reading);
  }
}

std::string TMainWindow::HintOf(int commandId) {
  // Each command's hint is the string resource of the same id, cut to fit 256 bytes.
  char hint[256];
  LoadString(0, static_cast<UINT>(commandId), hint, sizeof hint);
  return hint;
}

void TMainWindow::BeginCommand(int commandId) {
  // The hint stays in the status bar for as long as the command runs, including any modal dialog
  // it opens; EndCommand puts back " bereit".
  StatusBar->SetText(0, HintOf(commandId).c_str());
}

void TMainWindow::EndCommand() {
  StatusBar->SetText(0, ReadyText.c_str());
}

void TMainWindow::ShowMenuHint(int commandId, int show) {
  // A non-zero show puts the hint in the bar and switches it to mode 1; zero clears the hint and
  // returns to mode 0.
  if (show) {
    StatusBar->SetHintText(HintOf(commandId).c_str());
    StatusBar->SetMode(1);
  } else {
    StatusBar->ClearHintText();
    StatusBar->SetMode(0);
  }
}

void TMainWindow::WMToolBarHint(TMessage& msg) {
  // The toolbar sends the command id in WParam and whether to show or clear its hint in LParam.
  ShowMenuHint(static_cast<int>(msg.WParam), static_cast<int>(msg.LParam));
}

void TMainWindow::WMMenuSelect(TMessage& msg) {
  // LParam's low word holds the item's flags and its high word the menu; flags of 0xFFFF with no
  // menu mean the menu closed, which clears the hint.
  const WORD flags = LOWORD(msg.LParam);
  const WORD menu = HIWORD(msg.LParam);
  if (flags == 0xFFFF && menu == 0) ShowMenuHint(0, 0);
  // A plain item, neither a popup nor a system-menu item, shows the hint of its own command id.
  if (!(flags & (MF_POPUP | MF_SYSMENU))) ShowMenuHint(static_cast<int>(msg.WParam), 1);
  if ((flags & MF_POPUP) && !(flags & MF_SYSMENU)) {
    // For a popup, WParam is its menu handle, and its hint is the string one below its first
    // item's id: a popup whose first item is 201 shows string 200.
    UINT first = GetMenuItemID(reinterpret_cast<HMENU>(msg.WParam), 0);
    ShowMenuHint(static_cast<int>(first) - 1, 1);
  }
}

namespace {}  // namespace

ActivityWindow TMainWindow::ActivityTarget() const {
  // The activities draw between the toolbar and the status bar, and the two heights bound that
  // area.
  return {HWindow, ToolBar->GetHeight(), StatusBar->GetHeight()};
}

RECT TMainWindow::ActivityArea() const {
  return ActivityTarget().Area();
}

BOOL TMainWindow::CanClose() {
  // With no run going, the window closes at once; during a run, the engine's ConfirmQuit decides.
  return !Running() || Engine->ConfirmQuit() ? TRUE : FALSE;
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
  // Only a run of the other mode needs confirmation and a stop; switching to the mode already
  // running leaves the run alone.
  if (Running() && CurrentMode == other) {
    if (!Engine->ConfirmSwitch(mode)) return;
    // Running() is asked again after the confirmation, so Stop is only called on a run that is
    // still going.
    if (Running()) Engine->Stop(ReadInputs());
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
  Engine->Start(ReadInputs());
  EndCommand();
}

void TMainWindow::StartRunOnBattery(const BatteryState& battery) {
  BeginCommand(CM_START);
  Engine->Start(battery, true);
  EndCommand();
}

bool TMainWindow::StartTicks() {
  // Random() gives 0 to 32767: its range falls into kActivityCount equal parts.
  ActivityIndex =
      static_cast<std::int16_t>(static_cast<std::int32_t>(Random()) * kActivityCount / 32768);
  // The activity functions take this flag by reference; 1 makes the first drawing start afresh.
  ActivityRestart = 1;
  TimerId = static_cast<std::uint16_t>(SetTimer(HWindow, kTickTimer, kTickEveryMs, nullptr));
  // SetTimer gives 0 when it fails, and false then tells the caller that the ticks did not start.
  return TimerId != 0;
}

void TMainWindow::StopTicks() {
  KillTimer(HWindow, kTickTimer);
}

void TMainWindow::OpenClock(int hours, int minutes) {
  auto* clock = new TClockWindow(this, kClockWindowId);
  // MakeWindow creates the clock as a child with id 101; focus then returns to the main window.
  ClockWindow = static_cast<TClockWindow*>(GetApplication()->MakeWindow(clock));
  ShowClock(hours, minutes);
  SetFocus(HWindow);
}

void TMainWindow::ShowClock(int hours, int minutes) {
  // Does nothing while no clock is open, so a call before OpenClock or after a run has ended does
  // nothing.
  if (!ClockWindow) return;
  ClockWindow->SetTime(TimeText(hours, minutes).c_str(), static_cast<std::int16_t>(hours),
                       static_cast<std::int16_t>(minutes));
}

void TMainWindow::ShowRunning(bool running) {
  // When a run ends, the clock is deleted and the activity area is erased by invalidating it.
  // START and STOP, in both the menu and the toolbar, are each enabled only when they apply.
  if (!running) {
    delete ClockWindow;
    ClockWindow = nullptr;
    RECT area = ActivityArea();
    InvalidateRect(HWindow, &area, TRUE);
  }
  EnableMenuItem(MenuHandle, CM_START, MF_BYCOMMAND | (running ? MF_GRAYED : MF_ENABLED));
  EnableMenuItem(MenuHandle, CM_STOP, MF_BYCOMMAND | (running ? MF_ENABLED : MF_GRAYED));
  ToolBar->EnableItem(CM_START, running ? 0 : 1);
  ToolBar->EnableItem(CM_STOP, running ? 1 : 0);
}

void TMainWindow::DrawActivity() {
  RunActivity();
}

void TMainWindow::NextActivity() {
  RECT area = ActivityArea();
  // Steps to the next activity, wrapping after the last (3 goes to 0 with four), erases the area
  // and makes the next drawing start afresh.
  ActivityIndex = static_cast<std::int16_t>((ActivityIndex + 1) % kActivityCount);
  InvalidateRect(HWindow, &area, TRUE);
  ActivityRestart = 1;
}

void TMainWindow::ShowRunState() {
  UpdateTray();
}

void TMainWindow::ShowReading(const BatteryState& battery) {
  Battery->ShowState(battery, Engine->LoadNote());
}

void TMainWindow::RunEnded() {
  LearnFromHistory();
  // The chart and the statistics, where open, take the ended run in.
  TellLogViews();
}

void TMainWindow::StartCapacityMeasurement(const BatteryState& battery) {
  // A discharge run at the steady load, whatever the mode and load chosen: the chosen load
  // stays the user's for later runs.
  MeasureCapacityOnUnplug = false;
  if (CurrentMode != Discharge) SwitchMode(Discharge);
  const std::int16_t chosen = SteadyLoad;
  // Options is rebuilt around the start, so Start gets the steady load and later readings get the
  // user's own choice back.
  SteadyLoad = 1;
  Options = ProgramRunOptions();
  BeginCommand(CM_START);
  Engine->Start(battery);
  EndCommand();
  SteadyLoad = chosen;
  Options = ProgramRunOptions();
}

void TMainWindow::HoldSupply(bool hold) {
  if (hold) {
    // While the supply is held, kMainsTimer fires every kMainsHoldMs, and WMTimer passes each
    // reading to Follower->SupplyHeld.
    SetTimer(HWindow, kMainsTimer, BatteryFollower::kMainsHoldMs, nullptr);
  } else {
    KillTimer(HWindow, kMainsTimer);
  }
}

void TMainWindow::CMStop() {
  BeginCommand(CM_STOP);
  if (Engine->ConfirmStop()) Engine->Stop(ReadInputs());
  EndCommand();
}

void TMainWindow::CMHideMainWindow() {
  BeginCommand(CM_HIDEMAINWINDOW);
  HideMainWindow();
  EndCommand();
}

void TMainWindow::HideMainWindow() {
  ShowWindow(HWindow, SW_HIDE);
  // The clock's system menu item changes from hiding to showing the main window, so the clock can
  // bring it back.
  if (ClockWindowHandle) {
    ModifyMenu(GetSystemMenu(ClockWindowHandle, FALSE), SC_HIDEMAIN, MF_BYCOMMAND | MF_STRING,
               SC_SHOWMAIN, "Hauptfenster zeigen");
  }
}

void TMainWindow::ShowMainWindow() {
  // The clock's item is swapped back only when the window was hidden, which is when HideMainWindow
  // changed it.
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
  // With a tray icon, closing only hides the window; the program goes on, and clicking the icon
  // shows the window again.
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
  // Without StayInTray the icon is removed. Otherwise it is rebuilt on each call from the latest
  // Reading, with the elapsed minutes only during a run.
  if (!StayInTray) {
    RemoveTrayIcon();
    return;
  }
  const std::optional<int> minutes =
      Running() ? std::optional<int>(Engine->ElapsedMinutes()) : std::nullopt;
  ShowTrayIcon(HWindow, RunTrayIcon(Reading, Battery->Remaining().Shown(), minutes));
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
    GetApplication()->MakeWindow(new TChartWindow(this, caption, History));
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
  // The kernel's battery files are read on the remaining time's minute, not on a clock of
  // their own. Each tick is read once, and that reading goes to all who need it.
  if (msg.WParam == kEstimateTimer) PollBattery();
  // ReadInputs also refreshes Options, so every timer works with the current settings.
  const BatteryState battery = ReadInputs();
  if (msg.WParam == kMetricsTimer) {
    Metrics.Refresh(HWindow, battery);
  } else if (msg.WParam == kMainsTimer) {
    Follower->SupplyHeld(battery);
  } else if (msg.WParam == kEstimateTimer) {
    Battery->Read(battery, Engine->LoadNote());
  } else {
    // Any other timer, which is the tick timer that StartTicks sets, goes to the engine.
    Engine->Tick(battery);
  }
}

void TMainWindow::RunActivity() {
  // An index outside the table draws nothing.
  if (ActivityIndex < 0 || ActivityIndex >= kActivityCount) return;
  const ActivityWindow target = ActivityTarget();
  kActivities[ActivityIndex](target, ActivityRestart);
}

void TMainWindow::CMList() {
  BeginCommand(CM_LIST);
  const char* caption = CurrentMode == Countdown ? "bisherige Countdowns" : "bisherige Entladungen";
  // ExecDialog runs the list modally, so the ready text returns only after the dialog closes.
  GetApplication()->ExecDialog(
      new TListDialog(this, ListDialogControls::kTemplate, caption, History));
  EndCommand();
}

void TMainWindow::CMStatistics() {
  BeginCommand(CM_STATISTICS);
  const char* caption =
      CurrentMode == Countdown ? "Statistik der Countdowns" : "Statistik der Entladungen";
  GetApplication()->ExecDialog(
      new TStatisticsDialog(this, StatisticsDialogControls::kTemplate, caption, History));
  EndCommand();
}

void TMainWindow::CMExport() {
  BeginCommand(CM_EXPORT);
  ExportRunsAsked(HWindow, History);
  EndCommand();
}

void TMainWindow::CMReport() {
  BeginCommand(CM_REPORT);
  const BatteryState battery = ReadInputs();
  SaveReport(HWindow, HistoryToRead(History), battery, Options.LoadWatts);
  EndCommand();
}

void TMainWindow::CMSettings() {
  BeginCommand(CM_SETTINGS);
  GetApplication()->ExecDialog(new TSettingsDialog(this, SettingsDialogControls::kTemplate));
  EndCommand();
}

void TMainWindow::CMAbout() {
  BeginCommand(CM_ABOUT);
  GetApplication()->ExecDialog(new TAboutDialog(this, AboutDialogControls::kTemplate));
  EndCommand();
}

void TMainWindow::CMBattery() {
  BeginCommand(CM_BATTERY);
  auto* dialog =
      new TBatteryDialog(this, "BATTERYDIALOG", Battery->Remaining().Shown(), &ChargeKeeper);
  // The panel knows the dialog only while it is open; afterwards the tray is brought up to date.
  Battery->SetDialog(dialog);
  GetApplication()->ExecDialog(dialog);
  Battery->SetDialog(nullptr);
  UpdateTray();
  EndCommand();
}

void TMainWindow::WMPowerBroadcast(TMessage& msg) {
  const BatteryState battery = ReadInputs();
  // Before sleep, the engine and the history note it. On resume, the charge keeper, panel, engine
  // and history learn of it in that order. Any other power event is treated as an ordinary change
  // of the battery.
  if (msg.WParam == PBT_APMSUSPEND) {
    Engine->GoingToSleep(battery);
    if (History) History->MachineSleeps(HWindow, true, battery);
  } else if (msg.WParam == PBT_APMRESUMESUSPEND) {
    ChargeKeeper.Woke();
    Battery->Woke(battery, Engine->LoadNote());
    Engine->WokeUp(battery);
    if (History) History->MachineSleeps(HWindow, false, battery);
  } else {
    FollowBattery(battery);
  }
}

void TMainWindow::FollowBattery(const BatteryState& battery) {
  Battery->Read(battery, Engine->LoadNote());
  if (History) History->BatteryRead(HWindow, battery);
  ChargeKeeper.BatteryRead(battery);
  // seen is taken before Follow, so the metrics refresh below happens only on the reading that
  // first lets the follower see the battery.
  const bool seen = Follower->BatterySeen();
  Follower->Follow(battery);
  UpdateTray();
  // The first reading of the battery completes the metrics written at start.
  if (!seen && Follower->BatterySeen()) Metrics.Refresh(HWindow, battery);
}

void TMainWindow::WMFirstPainted(TMessage&) {
  // The history waits until the window shows. The remaining time reads the earlier runs when it
  // first needs them, for its first figure on battery.
  if (History) History->Start(HWindow, ReadInputs());
  LearnFromHistory();
  // The report item joins the menu only when there is a history to read.
  if (HistoryToRead(History)) AddReportItem(MenuHandle);
}

void TMainWindow::LearnFromHistory() {
  // The lambda captures the history pointer, not the window, and gives its store, or null when
  // there is no history.
  Battery->LearnFrom([history = History]() { return history ? history->Store() : nullptr; });
}

BatteryState TMainWindow::ReadInputs() {
  // Each reading first refreshes Options from the settings, and Reading keeps the last reading for
  // the tray and the metrics.
  Options = ProgramRunOptions();
  Reading = GetBatteryState();
  return Reading;
}

void TMainWindow::CMBatteryDay() {
  BeginCommand(CM_BATTERYDAY);
  // Times are in minutes; the readings span a month back, and the end of now + 1 reaches past the
  // current minute.
  const std::int64_t now = CurrentTime() / 60;
  const std::int64_t from = now - TBatteryDayWindow::SpanMinutes(TBatteryDayWindow::Span::Month);
  std::vector<DayReading> readings;
  std::vector<TBatteryDayWindow::RunSpan> runs;
  // Without a history, or without a store, the window opens with no readings or runs.
  if (History) {
    readings = History->DayReadings(from, now + 1);
    if (HistoryStore* store = History->Store())
      runs = BatteryDay::RunSpans(store->Connection(), from);
  }
  GetApplication()->MakeWindow(
      new TBatteryDayWindow(this, std::move(readings), std::move(runs), now));
  EndCommand();
}
