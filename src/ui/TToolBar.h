#pragma once

#include <cstdint>

#include "platform/container/Array.h"
#include "platform/window/TWindow.h"

class TToolItem;

// Sent to the toolbar's owner when a button goes down (lParam 1: show the hint of the command in
// wParam) and when it comes up again (lParam 0: take the hint away).
inline constexpr UINT WM_TOOLBARHINT = WM_USER + 1;

// The strip of bitmap buttons across the top of the main window. A click on a push button
// posts its command on release; holding a button down shows its hint through the owner.
class TToolBar : public TWindow {
 public:
  TToolBar(TWindow* parent, int height, int shown);
  ~TToolBar() override;

  void GetWindowClass(WNDCLASS& wndClass) override;
  const char* GetClassName() override { return "TToolBar"; }
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  virtual void Hide();
  virtual void Show();
  virtual void EnableItem(int commandId, int enable);
  virtual int GetHeight() const { return Height; }

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

  Array Items{5, 0, 5};
  TWindow* Owner;

 protected:
  void WMLButtonDown(TMessage& msg);
  void WMMouseMove(TMessage& msg);
  void WMLButtonUp(TMessage& msg);

 private:
  TToolItem* Item(int index) const;
  TToolItem* FindItem(int commandId) const;
  void RedrawItem(TToolItem* item);
  void Hint(TToolItem* item);
  void PostCommand(const TToolItem* item);
  // Tells assistive technology where the buttons are, what they do and whether they work.
  void Describe();

  std::int16_t Height;
  HPEN ShadowPen;
  HBRUSH FaceBrush;
  std::int16_t Captured = 0;
  std::int16_t Shown;
  TToolItem* Current = nullptr;
};
