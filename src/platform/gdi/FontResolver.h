#pragma once

#include <QFont>
#include <QString>

#include "platform/gdi/GdiApi.h"

// Turns font descriptions into Qt fonts: the usual face names map to the metric-compatible
// Liberation faces, heights are pixel heights at 96 dots per inch, and glyphs are drawn
// without antialiasing so that text keeps exact colours.
class FontResolver {
 public:
  static QFont Resolve(const LOGFONT& description);
  // The family that stands in for a face name (and the pitch and family bits when it is empty).
  static QString Family(const char* faceName, BYTE pitchAndFamily);
  // Program text to Qt: UTF-8, or single-byte Western text when it is not valid UTF-8. A
  // multi-byte character cut off at the end is left out.
  static QString Decode(const char* text, int length);
};
