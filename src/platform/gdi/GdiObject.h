#pragma once

#include <QFont>
#include <QImage>

#include "platform/gdi/FontResolver.h"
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

  // Font: the description it was made from. Resolved when first drawn or measured, so that a
  // font made but never used (a stock font, a font made before the first paint) costs no load.
  LOGFONT logFont;
  const QFont& Font() const {
    if (!fontResolved) {
      font = FontResolver::Resolve(logFont);
      fontResolved = true;
    }
    return font;
  }

  // Bitmap: its pixels (32-bit RGB).
  QImage image;

 private:
  mutable QFont font;
  mutable bool fontResolved = false;
};
