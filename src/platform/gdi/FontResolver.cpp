#include "platform/gdi/FontResolver.h"

#include <QRawFont>
#include <QStringDecoder>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace {

// Cell height of a font asked for with height 0.
constexpr int kDefaultCellHeight = 16;

bool SameName(const char* a, const char* b) {
  return qstricmp(a, b) == 0;
}

// Length of text without a trailing, incomplete UTF-8 sequence.
int WithoutCutCharacter(const char* text, int length) {
  int start = length;
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80 &&
         length - start < 3) {
    --start;
  }
  if (start == 0) return length;
  unsigned char lead = static_cast<unsigned char>(text[start - 1]);
  int need = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  int have = length - start + 1;
  return (need > 0 && have < need) ? start - 1 : length;
}

// The em size that a cell height comes to, per face and style: each answer is kept for the life
// of the process (the fonts installed do not change under a running program).
using CellKey = std::tuple<QString, int, bool, int>;  // family, weight, italic, cell height

std::map<CellKey, int>& EmSizes() {
  static std::map<CellKey, int> sizes;
  return sizes;
}

// A cell a little taller than the em size, as most faces have it: the first guess at the size.
constexpr double kUsualCellPerEm = 1.15;

int CellAt(QRawFont& face, int pixels) {
  face.setPixelSize(pixels);
  return qRound(face.ascent()) + qRound(face.descent());
}

int EmSizeForCell(QFont font, int cell) {
  // The font is loaded once, at the size that a usual face would need: that is its final size
  // for most faces, so the drawing that follows loads nothing more. Other sizes are measured on
  // copies of that face at another size, which need no lookup of the face. The cell (ascent +
  // descent) is a fixed share of the em size for a given face: measured at a large size, it
  // gives the largest em size whose cell fits, stepped down where the hinted cell is taller.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / kUsualCellPerEm))));
  QRawFont face = QRawFont::fromFont(font);
  if (!face.isValid()) return font.pixelSize();
  face.setPixelSize(100);
  const double ratio = (face.ascent() + face.descent()) / 100.0;
  int pixels = std::max(1, static_cast<int>(std::lround(cell / ratio)));
  while (pixels > 1 && CellAt(face, pixels) > cell) --pixels;
  return pixels;
}

}  // namespace

QString FontResolver::Family(const char* faceName, BYTE pitchAndFamily) {
  if (faceName && faceName[0]) {
    if (SameName(faceName, "Courier New") || SameName(faceName, "Courier")) {
      return "Liberation Mono";
    }
    if (SameName(faceName, "Times New Roman") || SameName(faceName, "Times")) {
      return "Liberation Serif";
    }
    if (SameName(faceName, "Arial") || SameName(faceName, "Helvetica") ||
        SameName(faceName, "MS Sans Serif") || SameName(faceName, "System")) {
      return "Liberation Sans";
    }
    return QString::fromUtf8(faceName);
  }
  if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) {
    return "Liberation Mono";
  }
  if ((pitchAndFamily & 0xF0) == FF_ROMAN) return "Liberation Serif";
  return "Liberation Sans";
}

QFont FontResolver::Resolve(const LOGFONT& description) {
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, description.lfFaceName, LF_FACESIZE);
  QFont font(Family(face, description.lfPitchAndFamily));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setWeight(description.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(description.lfItalic != 0);
  font.setUnderline(description.lfUnderline != 0);
  font.setStrikeOut(description.lfStrikeOut != 0);

  int height = description.lfHeight;
  if (height < 0) {
    // The character height is the em size.
    font.setPixelSize(std::max(1, -height));
    return font;
  }
  const int cell = height == 0 ? kDefaultCellHeight : height;
  const CellKey key{font.family(), font.weight(), font.italic(), cell};
  auto found = EmSizes().find(key);
  if (found == EmSizes().end()) found = EmSizes().emplace(key, EmSizeForCell(font, cell)).first;
  font.setPixelSize(found->second);
  return font;
}

QString FontResolver::Decode(const char* text, int length) {
  if (!text || length <= 0) return {};
  length = WithoutCutCharacter(text, length);
  QByteArrayView bytes(text, length);
  auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = toUtf16(bytes);
  if (!toUtf16.hasError()) return decoded;
  return QString::fromLatin1(text, length);
}
