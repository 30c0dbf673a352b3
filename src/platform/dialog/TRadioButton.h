#pragma once

#include "platform/dialog/TCheckBox.h"

// A radio button. The automatic kind (BS_AUTORADIOBUTTON) checks itself when clicked and
// unchecks the other radio buttons of its group (the controls from the last WS_GROUP one up to
// the next).
class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int id);

 protected:
  void Clicked() override;
  bool IsAutomatic() const override;
  void PaintMark(HDC dc, int size, int top) override;
};
