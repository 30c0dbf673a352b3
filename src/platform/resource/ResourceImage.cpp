#include "platform/resource/ResourceImage.h"

#include <QFile>
#include <QImageReader>
#include <cstdint>

QString ResourceImage::Stem(const char* name) {
  auto value = reinterpret_cast<std::uintptr_t>(name);
  if (value == 0) return {};
  // Resource numbers travel in place of a name, as values below 65536.
  if (value < 0x10000) return QString::number(value);
  return QString::fromUtf8(name);
}

QStringList ResourceImage::BitmapPaths(const QString& stem) {
  return {":/res/" + stem + ".png", ":/res/" + stem + ".bmp"};
}

QStringList ResourceImage::IconPaths(const QString& stem) {
  return {":/res/" + stem + ".ico", ":/res/" + stem + ".png"};
}

QImage ResourceImage::LoadBitmap(const QString& stem) {
  if (stem.isEmpty()) return {};
  for (const QString& path : BitmapPaths(stem)) {
    if (!QFile::exists(path)) continue;
    // Read by the format its name gives: asked to guess, the reader would load and ask every
    // image format plug-in first.
    QImageReader reader(path, path.endsWith(".png") ? "png" : "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) continue;
    return image.convertToFormat(QImage::Format_RGB32);
  }
  return {};
}

QIcon ResourceImage::LoadIcon(const QString& stem) {
  if (stem.isEmpty()) return {};
  for (const QString& path : IconPaths(stem)) {
    if (QFile::exists(path)) {
      QIcon icon(path);
      if (!icon.isNull()) return icon;
    }
  }
  return {};
}
