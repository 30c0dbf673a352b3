/*
 * Checks the image resources. Every image in the table must load at its listed size, use only the
 * 16 standard colours, and follow the alpha rules of its kind. LoadBitmap must reproduce each
 * picture exactly from the stored pixel form made at build time. Each button's pressed and focused
 * states must differ from its normal state. Finally, LoadIcon must offer the program's icon at its
 * own size only, scaling down for smaller requests.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QResource>
#include <QString>
#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "platform/context/Platform.h"
#include "platform/resource/ResourceImage.h"

namespace {

// The 16 standard VGA colours, the only ones the bitmaps and icons may use.
constexpr std::array<QRgb, 16> kStandardColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// qRgb sets alpha to 255, so this compares equal to an opaque pixel read from a picture.
constexpr QRgb kLightGrey = qRgb(192, 192, 192);

enum class Kind {
  Picture,  // opaque, light grey ground in the top left corner
  Strip,    // opaque, no ground colour of its own
  Icon,     // transparent ground, alpha only 0 or 255
};

struct ImageCase {
  const char* name;
  int width;
  int height;
  Kind kind;
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) {
  *os << c.name;
}

// Both parameterized tests run every row. A new image needs a row here with its exact width and
// height.
const ImageCase kImages[] = {
    {"EXIT", 50, 30, Kind::Picture},
    {"START", 50, 30, Kind::Picture},
    {"STOP", 50, 30, Kind::Picture},
    {"LIST", 50, 30, Kind::Picture},
    {"CHART", 50, 30, Kind::Picture},
    {"SETTINGS", 50, 30, Kind::Picture},
    {"STATUSBARSEPARATOR", 6, 18, Kind::Strip},
    {"ZELLWART", 32, 32, Kind::Icon},
    {"ZCHART", 32, 32, Kind::Icon},
    {"2103", 63, 39, Kind::Picture},
    {"4103", 63, 39, Kind::Picture},
    {"6103", 63, 39, Kind::Picture},
    {"OKBUTTON", 63, 39, Kind::Picture},
    {"OKBUTTON_PRESSED", 63, 39, Kind::Picture},
    {"OKBUTTON_FOCUSED", 63, 39, Kind::Picture},
    {"CANCELBUTTON", 63, 39, Kind::Picture},
    {"CANCELBUTTON_PRESSED", 63, 39, Kind::Picture},
    {"CANCELBUTTON_FOCUSED", 63, 39, Kind::Picture},
    {"HELPBUTTON", 63, 39, Kind::Picture},
    {"HELPBUTTON_PRESSED", 63, 39, Kind::Picture},
    {"HELPBUTTON_FOCUSED", 63, 39, Kind::Picture},
};

bool IsStandardColour(QRgb pixel) {
  // Alpha is stripped before the lookup, so only the colour is compared. Opacity is checked
  // separately by the caller.
  return std::find(kStandardColours.begin(), kStandardColours.end(),
                   qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))) != kStandardColours.end();
}

class ResourceImages : public testing::TestWithParam<ImageCase> {};

TEST_P(ResourceImages, HaveTheirSizeAndOnlyStandardColours) {
  const ImageCase& c = GetParam();
  const QImage image(QString(":/res/%1.png").arg(c.name));
  ASSERT_FALSE(image.isNull()) << "missing resource image";
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);

  int transparent = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int alpha = qAlpha(pixel);
      // In icons, fully transparent pixels are counted and their colour ignored. Any other alpha,
      // including partial, fails the check for 255, which keeps icon alpha to 0 or 255.
      if (c.kind == Kind::Icon && alpha == 0) {
        ++transparent;
        continue;
      }
      // ASSERT stops at the first bad pixel, so a broken image reports one position instead of
      // thousands.
      ASSERT_EQ(alpha, 255) << "at " << x << ", " << y;
      ASSERT_TRUE(IsStandardColour(pixel)) << "at " << x << ", " << y << ": " << std::hex << pixel;
    }
  }
  if (c.kind == Kind::Icon) {
    EXPECT_GT(transparent, 0) << "an icon needs a transparent ground";
  }
  if (c.kind == Kind::Picture) {
    EXPECT_EQ(image.pixel(0, 0), kLightGrey);
  }
}

// The bitmaps are loaded from a stored form made at build time: pixel for pixel the picture.
TEST_P(ResourceImages, LoadAsBitmapsPixelForPixel) {
  const ImageCase& c = GetParam();
  // The stored form's presence is checked on its own, so a missing file shows up as its own
  // failure.
  EXPECT_TRUE(QResource(QString(":/res/%1.pixels").arg(c.name)).isValid());
  const QImage loaded = ResourceImage::LoadBitmap(c.name);
  // The PNG is converted to RGB32 before comparing, because QImage equality also takes the format
  // into account.
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded,
            QImage(QString(":/res/%1.png").arg(c.name)).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(All, ResourceImages, testing::ValuesIn(kImages),
                         [](const testing::TestParamInfo<ImageCase>& info) {
                           // Names each instance by its resource, for example
                           // "ImageOKBUTTON_PRESSED", so a failure names the image.
                           return std::string("Image") + info.param.name;
                         });

// A pressed or focused state must look different from the normal one, or the button would
// give no feedback.
TEST(ResourceButtonImages, StatesDiffer) {
  // Each row is normal, pressed, focused. Only a difference from the normal state is required:
  // pressed and focused may be equal.
  const char* const kButtons[][3] = {
      {"2103", "4103", "6103"},
      {"OKBUTTON", "OKBUTTON_PRESSED", "OKBUTTON_FOCUSED"},
      {"CANCELBUTTON", "CANCELBUTTON_PRESSED", "CANCELBUTTON_FOCUSED"},
      {"HELPBUTTON", "HELPBUTTON_PRESSED", "HELPBUTTON_FOCUSED"}};
  for (const auto& states : kButtons) {
    const QImage normal(QString(":/res/%1.png").arg(states[0]));
    const QImage pressed(QString(":/res/%1.png").arg(states[1]));
    const QImage focused(QString(":/res/%1.png").arg(states[2]));
    EXPECT_NE(normal, pressed) << states[1];
    EXPECT_NE(normal, focused) << states[2];
  }
}

}  // namespace

namespace {

// The program's icon is its one picture as it is, and a smaller one scaled from it.
TEST(ResourceIcon, GivesItsPictureAtItsSizeAndScalesDownOnly) {
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  const QIcon icon = ResourceImage::LoadIcon("ZELLWART");
  ASSERT_FALSE(icon.isNull());
  const QImage picture(":/res/ZELLWART.png");
  // The icon offers only the picture's own size, here 32 by 32, with no extra sizes added.
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{picture.size()});
  // A 64 by 64 request gives back the 32 by 32 picture unchanged, because QIcon does not scale up.
  // A 16 by 16 request is scaled down.
  EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32),
            picture.convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
  // An unknown name yields a null icon rather than an error.
  EXPECT_TRUE(ResourceImage::LoadIcon("NOSUCHICON").isNull());
}

}  // namespace
