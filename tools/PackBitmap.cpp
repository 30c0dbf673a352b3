// Turns a picture of res/ into the stored form the program reads at start-up without decoding:
// width, height and the number of colours (32-bit, little-endian), the colours (32-bit RGB),
// then one byte per pixel, the pixel's colour, row by row. The colours are those the program
// would get from the picture itself; a picture of more than 256 colours cannot be stored.
//
//   zellwart_pack_bitmap PICTURE OUTPUT

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

void AppendNumber(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian<quint32>(value, bytes);
  out.append(bytes, 4);
}

}  // namespace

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
  std::vector<QRgb> colours;
  QHash<QRgb, int> indexOf;
  QByteArray indices;
  indices.reserve(qsizetype{image.width()} * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      auto found = indexOf.constFind(row[x]);
      if (found == indexOf.cend()) {
        if (colours.size() == 256) {
          std::fprintf(stderr, "%s: more than 256 colours\n", argv[1]);
          return 1;
        }
        found = indexOf.insert(row[x], static_cast<int>(colours.size()));
        colours.push_back(row[x]);
      }
      indices.append(static_cast<char>(*found));
    }
  }
  QByteArray packed;
  AppendNumber(packed, static_cast<quint32>(image.width()));
  AppendNumber(packed, static_cast<quint32>(image.height()));
  AppendNumber(packed, static_cast<quint32>(colours.size()));
  for (QRgb colour : colours) AppendNumber(packed, colour);
  packed.append(indices);
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size() || !out.commit()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
