/*
 * Serves one picture read lazily from path_, returning it as it is when it fits the asked size and
 * a smoothly scaled-down copy otherwise; every method reaches the picture through Picture().
 */
#include "platform/resource/PlainIconEngine.h"

#include <QImage>
#include <QPainter>

const QPixmap& PlainIconEngine::Picture() {
  if (!read_) {
    // Set before reading, so a missing or unreadable file is tried only once and the picture then
    // stays null.
    read_ = true;
    // Through an image: a pixmap read from a file goes into the pixmap cache as well.
    picture_ = QPixmap::fromImage(QImage(path_));
  }
  return picture_;
}

QSize PlainIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  const QSize own = Picture().size();
  // Never scaled up: 16x16 asked as 32x32 stays 16x16, while 64x64 asked as 32x48 becomes 32x32; a
  // null picture's empty size passes through.
  if (own.isEmpty() || (own.width() <= size.width() && own.height() <= size.height())) return own;
  return own.scaled(size, Qt::KeepAspectRatio);
}

QPixmap PlainIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  const QSize fit = actualSize(size, mode, state);
  // A fitting picture is handed out as it is, with no scaled copy made.
  if (fit == Picture().size()) return Picture();
  return Picture().scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QList<QSize> PlainIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  if (Picture().isNull()) return {};
  return {Picture().size()};
}

void PlainIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
  painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}
