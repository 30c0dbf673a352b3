// Turns a picture of res/ into the stored form the program reads at start-up without decoding:
// its width and height (32-bit, little-endian), then its pixels as 32-bit RGB, row by row. The
// pixels are those the program would get from the picture itself.
//
//   zellwart_pack_bitmap PICTURE OUTPUT

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE OUTPUT\n", argv[0]);
    return 2;
  }
  QImageReader reader(QString::fromLocal8Bit(argv[1]));
  const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
    return 1;
  }
  QByteArray packed(8, '\0');
  qToLittleEndian<quint32>(static_cast<quint32>(image.width()), packed.data());
  qToLittleEndian<quint32>(static_cast<quint32>(image.height()), packed.data() + 4);
  for (int y = 0; y < image.height(); ++y) {
    packed.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  }
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size() || !out.commit()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
