#pragma once

#include "platform/dialog/TControl.h"

// A push button. In a template with the class "PictureButton" it shows pictures for its
// normal, pressed and focused states (OK, Cancel and Help have their own; any other button
// those numbered its identifier + 1000, + 3000 and + 5000), takes the size of its picture and
// looks dimmed when disabled. A "BUTTON" is a plain raised button with its text. A click sends
// BN_CLICKED to the dialog.
class TButton : public TControl {
 public:
  TButton(TWindow* parent, int id);

  BOOL Create() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  bool IsPicture() const;
  // Presses and releases the button, as a click or the space bar does.
  void Click();

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void WMLButtonDown(TMessage& msg);
  void WMMouseMove(TMessage& msg);
  void WMLButtonUp(TMessage& msg);
  void WMKeyDown(TMessage& msg);

 private:
  // The picture's resource name for a state: 0 normal, 1 pressed, 2 focused.
  std::string PictureName(int state) const;
  void PaintPicture(HDC dc);
  void PaintPlain(HDC dc);
  bool Inside(LPARAM point) const;
  void SetPressed(bool pressed);

  bool tracking_ = false;
  bool pressed_ = false;
};
