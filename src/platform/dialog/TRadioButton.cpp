/*
 * Turns the check box into a radio button. The constructor forces the automatic radio kind into
 * the low four style bits. A click on the automatic kind unchecks the group's other radio buttons
 * before checking this one, and the mark is a circle that is filled when checked.
 */
#include "platform/dialog/TRadioButton.h"

#include "platform/dialog/TDialog.h"
#include "platform/gdi/GdiApi.h"

TRadioButton::TRadioButton(TWindow* parent, int id) : TCheckBox(parent, id) {
  Attr.Style = (Attr.Style & ~0x0FU) | BS_AUTORADIOBUTTON;
}

bool TRadioButton::IsAutomatic() const {
  return (ControlStyle() & 0x0F) == BS_AUTORADIOBUTTON;
}

void TRadioButton::Clicked() {
  if (!IsAutomatic()) return;
  if (TDialog* dialog = Dialog()) {
    for (TControl* neighbour : dialog->Group(this)) {
      auto* radio = dynamic_cast<TRadioButton*>(neighbour);
      if (radio && radio != this) radio->Uncheck();
    }
  }
  Check();
}

void TRadioButton::PaintMark(HDC dc, int size, int top) {
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Ellipse(dc, 0, top, size, top + size);
  if (GetCheck() == BF_CHECKED) {
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // The filled dot sits 3 pixels inside the outline.
    Ellipse(dc, 3, top + 3, size - 3, top + size - 3);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}
