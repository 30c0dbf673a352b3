/*
 * Picks heading and link colours for the help's style sheet by measuring contrast against the
 * palette's base colour and blending towards the text colour in twentieths until the ratio reaches
 * 4.5.
 */
#include "platform/help/HelpColours.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWanted = 4.5;
const QColor kHeading(0x00, 0x3c, 0x78);
const QColor kLink(0x00, 0x70, 0x3c);

double Luminance(const QColor& colour) {
  // Each sRGB channel is linearised, then red, green and blue are weighted into relative
  // luminance.
  auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  // share 0 gives from and 1 gives to; each channel is rounded to the nearest integer.
  auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

}  // namespace

namespace HelpColours {

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Adding 0.05 to both keeps the ratio finite: white against black gives 1.05 / 0.05 = 21, equal
  // colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& wanted, const QColor& ground, const QColor& text) {
  // Twenty-one tries run from the wanted colour itself to the text colour; the first that reaches
  // the ratio is used.
  for (int step = 0; step <= 20; ++step) {
    const QColor colour = Blend(wanted, text, step / 20.0);
    if (Contrast(colour, ground) >= kWanted) return colour;
  }
  // A palette whose text itself does not read: black or white, whichever reads better.
  return Contrast(Qt::black, ground) >= Contrast(Qt::white, ground) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}

QString StyleSheet(const QPalette& palette) {
  const QColor ground = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  const QString heading = Readable(kHeading, ground, text).name();
  const QString link = Readable(kLink, ground, text).name();
  // %1 fills both heading rules and %2 the link rule.
  return QStringLiteral(
             "h2 { color: %1; margin-bottom: 6px; } h3 { color: %1; margin-top: 10px; } "
             "p { margin-top: 4px; margin-bottom: 4px; } a { color: %2; }")
      .arg(heading, link);
}

}  // namespace HelpColours
