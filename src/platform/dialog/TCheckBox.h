#pragma once

#include "platform/dialog/TControl.h"

// A check box: a small box, checked or not, with its text beside it. The automatic kind
// (BS_AUTOCHECKBOX) changes its state when clicked; every click sends BN_CLICKED.
class TCheckBox : public TControl {
 public:
  TCheckBox(TWindow* parent, int id);

  int GetCheck() const { return check_; }
  void SetCheck(int state);
  void Check() { SetCheck(BF_CHECKED); }
  void Uncheck() { SetCheck(BF_UNCHECKED); }

  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  // What a click does to the state; radio buttons check themselves and clear their group.
  virtual void Clicked();
  virtual bool IsAutomatic() const;
  // Draws the box or circle that shows the state, in the square at the left.
  virtual void PaintMark(HDC dc, int size, int top);

  void WMLButtonDown(TMessage& msg);
  void WMLButtonUp(TMessage& msg);
  void WMKeyDown(TMessage& msg);
  void BMGetCheck(TMessage& msg);
  void BMSetCheck(TMessage& msg);

 private:
  void Press();

  int check_ = BF_UNCHECKED;
  bool tracking_ = false;
};
