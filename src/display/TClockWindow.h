#pragma once

#include <cstdint>
#include <string>

#include "platform/TWindow.h"

class TMainWindow;

inline constexpr UINT SC_HIDEMAIN = 3216;
inline constexpr UINT SC_SHOWMAIN = 3232;

// The small window that shows a run's time: in its caption as text, and in its client area as a
// round face (minute and hour sectors) or as a bar. Closing it asks to stop the run.
class TClockWindow : public TWindow {
 public:
  TClockWindow(TMainWindow* mainWindow, int size);
  ~TClockWindow() override;

  // The main window's class: its icon, cursor and background.
  void GetWindowClass(WNDCLASS& wndClass) override;
  const char* GetClassName() override;
  BOOL CanClose() override;
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Shows a new time: caption text, hours and minutes.
  virtual void SetTime(const char* text, std::int16_t hours, std::int16_t minutes);

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void WMSysCommand(TMessage& msg);

 private:
  void DrawFace();
  void DrawBar();

  TMainWindow* MainWindow;
  std::string CaptionText;
  std::int16_t Margin;
  std::int16_t FaceSize;
  std::int16_t Radius;
  std::int16_t HourInset;
  std::int16_t Hours = 0;
  std::int16_t Minutes = 0;
  std::int16_t CenterX;
  std::int16_t CenterY;
  std::int16_t TopX;
  std::int16_t TopY;
};
