#include "platform/resource/ResourceImage.h"

#include "platform/resource/PlainIconEngine.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstdint>

namespace {

// A bitmap in its stored form (tools/PackBitmap.cpp): width, height and the number of colours,
// the colours, then a byte per pixel that picks its colour. A few kilobytes, read where they lie
// in the binary.
QImage FromPacked(const QString& path) {
  QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  const uchar* data = resource.data();
  const qint64 size = resource.size();
  if (!data || size < 12) return {};
  const quint32 width = qFromLittleEndian<quint32>(data);
  const quint32 height = qFromLittleEndian<quint32>(data + 4);
  const quint32 count = qFromLittleEndian<quint32>(data + 8);
  if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000 || count == 0 || count > 256 ||
      size != 12 + qint64{count} * 4 + qint64{width} * height) {
    return {};
  }
  QRgb colours[256];
  for (quint32 i = 0; i < count; ++i) colours[i] = qFromLittleEndian<quint32>(data + 12 + i * 4);
  std::fill(colours + count, colours + 256, colours[0]);
  const uchar* index = data + 12 + count * 4;
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = colours[*index++];
  }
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
    if (path.endsWith(".pixels")) {
      // A stored form that is missing or damaged reads as null: the picture itself follows.
      QImage image = FromPacked(path);
      if (image.isNull()) continue;
      return image;
    }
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
      QIcon icon(new PlainIconEngine(path));
      if (!icon.isNull()) return icon;
    }
  }
  return {};
}
