#include "platform/gdi/OverstrikeGlyphs.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>
#include <tuple>

namespace {

// The characters looked at. Lines such as "-" or "·" are one pixel thick in both weights by
// design and stay as they are.
constexpr char16_t kCandidates[] = u"%";

// How many pixels the character covers when drawn alone in the font.
int Ink(const QFont& font, QChar character) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(character) + metrics.height(), metrics.height() * 2,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(metrics.height() / 2, metrics.ascent() + metrics.height() / 2,
                   QString(character));
  painter.end();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) count += qRed(row[x]) < 128 ? 1 : 0;
  }
  return count;
}

bool Aliased(const QFont& font) {
  return (font.styleStrategy() & QFont::NoAntialias) != 0;
}

bool Candidate(QChar character) {
  for (char16_t candidate : kCandidates) {
    if (candidate && character == QChar(candidate)) return true;
  }
  return false;
}

// The answer for each face, size and character, kept for the life of the process (measuring
// draws the character twice).
using ThinKey = std::tuple<QString, int, bool, char16_t>;

std::map<ThinKey, bool>& Answers() {
  static std::map<ThinKey, bool> answers;
  return answers;
}

}  // namespace

bool OverstrikeGlyphs::Thin(const QFont& font, QChar character) {
  if (font.weight() < QFont::DemiBold || !Aliased(font)) return false;
  const ThinKey key{font.family(), font.pixelSize(), font.italic(), character.unicode()};
  auto found = Answers().find(key);
  if (found != Answers().end()) return found->second;
  QFont regular = font;
  regular.setWeight(QFont::Normal);
  // Bold strokes are at least a pixel wider than regular ones, so a real bold glyph has
  // clearly more ink; a fifth more is taken as the least.
  const bool thin = Ink(font, character) * 5 < Ink(regular, character) * 6;
  Answers().emplace(key, thin);
  return thin;
}

std::vector<OverstrikeGlyphs::Glyph> OverstrikeGlyphs::Find(const QFont& font,
                                                            const QString& text) {
  std::vector<Glyph> glyphs;
  if (font.weight() < QFont::DemiBold || !Aliased(font)) return glyphs;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!Candidate(text[i]) || !Thin(font, text[i])) continue;
    glyphs.push_back({QFontMetrics(font).horizontalAdvance(text.left(i)), text[i]});
  }
  return glyphs;
}
