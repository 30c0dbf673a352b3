#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colours of the help's headings and links, kept readable on the palette the help is shown
// on: each at least 4.5 : 1 against the page's ground (the contrast of the web's accessibility
// guidelines), moved from its own blue or green towards the palette's text colour only as far
// as that needs.
namespace HelpColours {

// The contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);
// wanted, or the first blend of it towards text that reads on ground.
QColor Readable(const QColor& wanted, const QColor& ground, const QColor& text);
// The topic pages' style sheet for the palette.
QString StyleSheet(const QPalette& palette);

}  // namespace HelpColours
