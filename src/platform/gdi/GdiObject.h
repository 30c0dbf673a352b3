#pragma once

#include <QFont>
#include <QImage>

#include "platform/gdi/GdiApi.h"

// One drawing object behind an HGDIOBJ. Only the fields of its kind are used.
struct GdiObject {
  enum class Kind { Pen, Brush, Font, Bitmap };

  Kind kind = Kind::Pen;
  bool stock = false;
  // Device contexts this object is selected into; it cannot be deleted meanwhile.
  int selections = 0;

  // Pen and brush. A null pen or brush draws nothing.
  bool null = false;
  int penWidth = 1;
  int penStyle = PS_SOLID;
  COLORREF color = 0;

  // Font: the description it was made from and the font it resolved to.
  LOGFONT logFont;
  QFont font;

  // Bitmap: its pixels (32-bit RGB).
  QImage image;
};
