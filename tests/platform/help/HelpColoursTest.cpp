#include "platform/help/HelpColours.h"

#include <gtest/gtest.h>

#include <QPalette>

namespace {

// On the light page the help has always had, its own blue and green stay; on a dark palette's
// page (#3D3D3D, as a dark desktop theme gives) both are moved until they read at 4.5 : 1.
TEST(HelpColoursTest, HeadingsAndLinksReadOnLightAndDarkPages) {
  struct Case {
    QColor ground;
    QColor text;
    const char* heading;
    const char* link;
  };
  const Case cases[] = {
      {QColor(Qt::white), QColor(Qt::black), "#003c78", "#00703c"},
      {QColor(0x3d, 0x3d, 0x3d), QColor(0xe0, 0xe0, 0xe0), nullptr, nullptr},
      {QColor(Qt::black), QColor(Qt::white), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    QPalette palette;
    palette.setColor(QPalette::Base, c.ground);
    palette.setColor(QPalette::Text, c.text);
    const QString sheet = HelpColours::StyleSheet(palette);
    for (const QColor wanted : {QColor(0x00, 0x3c, 0x78), QColor(0x00, 0x70, 0x3c)}) {
      const QColor shown = HelpColours::Readable(wanted, c.ground, c.text);
      EXPECT_GE(HelpColours::Contrast(shown, c.ground), 4.5) << shown.name().toStdString();
      EXPECT_TRUE(sheet.contains(shown.name())) << sheet.toStdString();
    }
    if (c.heading) {
      EXPECT_TRUE(sheet.contains(QString("h2 { color: ") + c.heading));
      EXPECT_TRUE(sheet.contains(QString("a { color: ") + c.link));
    }
  }
  EXPECT_NEAR(HelpColours::Contrast(Qt::black, Qt::white), 21.0, 1e-9);
}

}  // namespace
