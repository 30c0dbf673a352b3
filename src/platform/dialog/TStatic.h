#pragma once

#include "platform/dialog/TControl.h"

// A static text: one or more lines ("\n" breaks them) aligned by SS_LEFT, SS_CENTER or
// SS_RIGHT, in the dialog font. With SS_ICON it shows the icon its text names.
class TStatic : public TControl {
 public:
  // textLength bounds the text, terminator included, as GetText's buffer would.
  TStatic(TWindow* parent, int id, int textLength);

  int TextLen;

  void SetText(const char* text);
  // Copies the text into buffer (at most size − 1 bytes and a terminator); returns its length.
  int GetText(char* buffer, int size) const;
  const std::string& Text() const { return Title; }

  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};
