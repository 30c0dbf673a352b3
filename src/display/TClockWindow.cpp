/*
 * Shows a run's time as caption text, plus either a round face of minute and hour sectors or a
 * filled bar. SetTime stores the text, hours and minutes and redraws at once, and Paint replays
 * the stored values through SetTime. While open, the window is recorded in ClockWindowHandle and
 * keeps the main window's menu and visibility in step with its own system menu.
 */
#include "display/TClockWindow.h"

#include <cmath>
#include <numbers>

#include "commands/CommandIds.h"
#include "platform/context/Api.h"
#include "platform/menu/MenuApi.h"
#include "state/ProgramState.h"

namespace {

struct FaceColours {
  COLORREF minute;
  COLORREF hour;
};

FaceColours ColoursFor(RunMode mode) {
  // Countdown draws in reds and every other mode in blues; the darker shade fills the minute
  // sector and the brighter one the hour sector.
  if (mode == Countdown) return {RGB(128, 0, 0), RGB(255, 0, 0)};
  return {RGB(0, 0, 128), RGB(0, 0, 255)};
}

}  // namespace

TClockWindow::TClockWindow(TWindow* mainWindow, int size)
    : TWindow(mainWindow, ""), MainWindow(mainWindow) {
  Margin = CurrentMode == Countdown ? 1 : 10;
  Attr.Style = WS_VISIBLE | WS_SYSMENU;
  Attr.X = 0;
  Attr.Y = 0;
  if (RoundClock) {
    FaceSize = static_cast<std::int16_t>(size);
    // The width adds 2 border pixels and the height adds 21 for the caption; size 100 with margin
    // 10 gives a 122 by 141 window.
    Attr.W = FaceSize + 2 * Margin + 2;
    Attr.H = FaceSize + 2 * Margin + 21;
  } else {
    FaceSize = 100;
    Attr.W = 102;
    Attr.H = 39;
  }
  Radius = static_cast<std::int16_t>(FaceSize / 2);
  HourInset = static_cast<std::int16_t>(FaceSize / 4.0 + 1);
  // TopX/TopY is the face's 12 o'clock point, where both sectors end; size 100 with margin 10
  // gives centre (60, 60) and top (60, 10).
  CenterX = CenterY = static_cast<std::int16_t>(Margin + Radius);
  TopX = static_cast<std::int16_t>(Margin + Radius);
  TopY = Margin;
}

TClockWindow::~TClockWindow() {
  ClockWindowHandle = 0;
  EnableMenuItem(GetMenu(MainWindow->HWindow), CM_HIDEMAINWINDOW, MF_BYCOMMAND | MF_GRAYED);
  ShowWindow(MainWindow->HWindow, SW_SHOW);
}

const ResponseTable& TClockWindow::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {OnMessage(WM_SYSCOMMAND, &TClockWindow::WMSysCommand)});
  return table;
}

void TClockWindow::GetWindowClass(WNDCLASS& wndClass) {
  MainWindow->GetWindowClass(wndClass);
}

const char* TClockWindow::GetClassName() {
  return MainWindow->GetClassName();
}

void TClockWindow::SetupWindow() {
  // The base setup comes first because the system menu and the handle used below need the created
  // window.
  TWindow::SetupWindow();
  HMENU system = GetSystemMenu(HWindow, FALSE);
  for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_TASKLIST}) {
    DeleteMenu(system, command, MF_BYCOMMAND);
  }
  DeleteMenu(system, 1, MF_BYPOSITION);
  AppendMenu(system, MF_STRING, SC_HIDEMAIN, "Hauptfenster verbergen");
  ClockWindowHandle = HWindow;
  EnableMenuItem(GetMenu(MainWindow->HWindow), CM_HIDEMAINWINDOW, MF_BYCOMMAND | MF_ENABLED);
}

BOOL TClockWindow::CanClose() {
  // The window never closes itself: closing asks the main window to stop the run with CM_STOP and
  // leaves the rest to that command.
  SendMessage(MainWindow->HWindow, WM_COMMAND, CM_STOP, 0);
  return FALSE;
}

void TClockWindow::WMSysCommand(TMessage& msg) {
  // The system uses the low four bits of the command code, so they are masked off before
  // comparing.
  const UINT code = static_cast<UINT>(msg.WParam & 0xFFF0);
  HMENU system = GetSystemMenu(HWindow, FALSE);
  if (code == SC_HIDEMAIN) {
    ShowWindow(MainWindow->HWindow, SW_HIDE);
    ModifyMenu(system, SC_HIDEMAIN, MF_BYCOMMAND | MF_STRING, SC_SHOWMAIN, "Hauptfenster zeigen");
  } else if (code == SC_SHOWMAIN) {
    ShowWindow(MainWindow->HWindow, SW_SHOW);
    ModifyMenu(system, SC_SHOWMAIN, MF_BYCOMMAND | MF_STRING, SC_HIDEMAIN,
               "Hauptfenster verbergen");
  }
  DefWndProc(msg);
}

void TClockWindow::Paint(HDC, PAINTSTRUCT&) {
  // The text is copied so that the pointer handed to SetTime does not point into CaptionText while
  // CaptionText is being reassigned.
  std::string text = CaptionText;
  SetTime(text.c_str(), Hours, Minutes);
}

void TClockWindow::SetTime(const char* text, std::int16_t hours, std::int16_t minutes) {
  CaptionText = text ? text : "";
  SetWindowText(HWindow, CaptionText.c_str());
  Hours = hours;
  Minutes = minutes;
  if (RoundClock) {
    DrawFace();
  } else {
    DrawBar();
  }
  if (AlwaysOnTop) BringWindowToTop(HWindow);
}

void TClockWindow::DrawFace() {
  // Twelve hours or sixty minutes fold to 0 and draw no sector.
  Hours = static_cast<std::int16_t>(Hours % 12);
  Minutes = static_cast<std::int16_t>(Minutes % 60);

  HBRUSH minuteBrush;
  HBRUSH hourBrush;
  if (Color) {
    FaceColours colours = ColoursFor(CurrentMode);
    minuteBrush = CreateSolidBrush(colours.minute);
    hourBrush = CreateSolidBrush(colours.hour);
  } else {
    minuteBrush = GetStockObject(LTGRAY_BRUSH);
    hourBrush = GetStockObject(WHITE_BRUSH);
  }

  HDC dc = GetDC(HWindow);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  const int edge = Margin + FaceSize;
  Ellipse(dc, Margin, Margin, edge, edge);

  constexpr double pi = std::numbers::pi;
  // A zero sector is skipped because Pie with equal start and end points draws the whole ellipse.
  if (Minutes != 0) {
    // The angle runs clockwise from 12 o'clock because y grows downward, and Pie runs
    // counterclockwise from (x, y) to the top point. At 15 minutes the angle is 0, the point sits
    // at 3 o'clock, and the top-right quarter is filled.
    double a = Minutes / 60.0 * 2.0 * pi - pi / 2;
    int x = static_cast<int>(Radius * std::cos(a) + CenterX);
    int y = static_cast<int>(Radius * std::sin(a) + CenterY);
    SelectObject(dc, minuteBrush);
    Pie(dc, Margin, Margin, edge, edge, x, y, TopX, TopY);
  }
  if (Hours != 0) {
    double a = Hours / 12.0 * 2.0 * pi - pi / 2;
    int x = static_cast<int>(HourInset * std::cos(a) + CenterX);
    int y = static_cast<int>(HourInset * std::sin(a) + CenterY);
    SelectObject(dc, hourBrush);
    const int inner = Margin + HourInset;
    Pie(dc, inner, inner, inner + Radius, inner + Radius, x, y, TopX, TopY);
  }

  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  ReleaseDC(HWindow, dc);
  if (Color) {
    DeleteObject(minuteBrush);
    DeleteObject(hourBrush);
  }
}

void TClockWindow::DrawBar() {
  const int barHeight = Attr.H - 21;
  HDC dc = GetDC(HWindow);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
  Rectangle(dc, 0, 0, FaceSize, barHeight);

  HBRUSH barBrush;
  if (Color) {
    barBrush = CreateSolidBrush(CurrentMode == Countdown ? RGB(255, 0, 0) : RGB(0, 0, 255));
  } else {
    barBrush = GetStockObject(BLACK_BRUSH);
  }
  HGDIOBJ oldBrush = SelectObject(dc, barBrush);
  const int denominator = CurrentMode == Countdown ? CountdownMinutes : 300;
  // A countdown of 0 minutes has nothing to show: the bar stays empty.
  const int right = denominator > 0 ? MulDiv(FaceSize, Hours * 60 + Minutes, denominator) : 0;
  if (right > 0) Rectangle(dc, 0, 0, right, barHeight);

  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  ReleaseDC(HWindow, dc);
  if (Color) DeleteObject(barBrush);
}
