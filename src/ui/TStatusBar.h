#pragma once

#include <cstdint>
#include <string>

#include "platform/window/TWindow.h"

// The status bar along the bottom of the main window: one line of text in a sunken panel. In
// section mode it shows its section (with a separator picture at its left edge); in hint mode a
// single hint text instead, without losing the section's text.
class TStatusBar : public TWindow {
 public:
  static constexpr std::int16_t NoSeparator = 32767;

  TStatusBar(TWindow* parent, const char* title);
  ~TStatusBar() override;

  void GetWindowClass(WNDCLASS& wndClass) override;
  const char* GetClassName() override { return "TStatusBar"; }
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // Paints the bar at once through a window device context.
  virtual void Redraw();
  virtual int SetSeparator(int index, int x);
  virtual int SetText(int index, const char* text);
  virtual int ClearText(int index);
  virtual void SetMode(int mode);
  virtual int GetMode() const { return Mode; }
  virtual void SetHintText(const char* text);
  virtual void ClearHintText();
  virtual int GetHeight() const { return Height; }
  // A short text at the right end of the bar, in a panel of its own, shown in section mode
  // (the battery's state). Empty, the bar looks as it would without it.
  void SetStateText(const char* text);

  // What the bar shows, for tests: the section text and the hint text.
  const std::string& SectionText() const { return SectionTexts; }
  const std::string& Hint() const { return HintText; }
  const std::string& State() const { return StateText; }

 private:
  void FitToParent();
  void PaintBar(HDC dc);
  void DrawTexts();
  void DrawStatePanel(HDC dc);
  void InvalidateIfMode(int mode);

  std::int16_t Mode = 0;
  HBITMAP SeparatorBitmap = 0;
  std::string SectionTexts;
  std::string HintText;
  std::string StateText;
  std::int16_t SectionStarts = NoSeparator;
  std::int16_t SeparatorHeight = 18;
  std::int16_t SeparatorWidth = 6;
  std::int16_t Height = 19;
};
