#pragma once

#include <QFont>
#include <QString>
#include <vector>

// Glyphs that a bold face's own hinting draws no heavier than its regular weight when text is
// drawn without antialiasing: at the dialogs' size Liberation Sans Bold's "%" comes out in
// one-pixel strokes and looks like a thin face among bold digits. Such a glyph is drawn a second
// time one pixel to the right, the way bold was made from a regular face on pixel screens.
class OverstrikeGlyphs {
 public:
  struct Glyph {
    int offset;  // the glyph's left edge, in pixels from the start of the text
    QChar character;
  };
  // The glyphs of the text to draw once more.
  static std::vector<Glyph> Find(const QFont& font, const QString& text);
  // Whether the character, drawn in this bold font, is no heavier than in the regular weight.
  static bool Thin(const QFont& font, QChar character);
};
