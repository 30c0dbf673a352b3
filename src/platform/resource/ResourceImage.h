#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

// Pictures compiled into the program, found under ":/res/" by resource name or number.
class ResourceImage {
 public:
  // The resource's name as a file name stem: the name itself, or the decimal number of a
  // resource given by number. Empty for no name.
  static QString Stem(const char* name);
  // The files that may hold the resource, in the order they are tried.
  static QStringList BitmapPaths(const QString& stem);
  static QStringList IconPaths(const QString& stem);
  // The picture as a 32-bit RGB image; null when there is none.
  static QImage LoadBitmap(const QString& stem);
  static QIcon LoadIcon(const QString& stem);
};
