#include "platform/resource/ResourceImage.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace {

// A bitmap in its stored form (tools/PackBitmap.cpp): width and height, then 32-bit RGB
// pixels. Used where it lies in the binary; drawing into it makes a copy.
QImage FromPacked(const QString& path) {
  QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  const uchar* data = resource.data();
  const qint64 size = resource.size();
  if (!data || size < 8) return {};
  const quint32 width = qFromLittleEndian<quint32>(data);
  const quint32 height = qFromLittleEndian<quint32>(data + 4);
  if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000 ||
      size != 8 + qint64{width} * height * 4) {
    return {};
  }
  const uchar* pixels = data + 8;
  QImage image(pixels, static_cast<int>(width), static_cast<int>(height),
               static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
  // Rows that do not start on a 32-bit boundary are copied, as a pixel must.
  if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) != 0) return image.copy();
  return image;
}

}  // namespace

QString ResourceImage::Stem(const char* name) {
  auto value = reinterpret_cast<std::uintptr_t>(name);
  if (value == 0) return {};
  // Resource numbers travel in place of a name, as values below 65536.
  if (value < 0x10000) return QString::number(value);
  return QString::fromUtf8(name);
}

QStringList ResourceImage::BitmapPaths(const QString& stem) {
  return {":/res/" + stem + ".pixels", ":/res/" + stem + ".png", ":/res/" + stem + ".bmp"};
}

QStringList ResourceImage::IconPaths(const QString& stem) {
  return {":/res/" + stem + ".ico", ":/res/" + stem + ".png"};
}

QImage ResourceImage::LoadBitmap(const QString& stem) {
  if (stem.isEmpty()) return {};
  for (const QString& path : BitmapPaths(stem)) {
    if (!QFile::exists(path)) continue;
    if (path.endsWith(".pixels")) {
      QImage image = FromPacked(path);
      if (image.isNull()) continue;
      return image;
    }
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
