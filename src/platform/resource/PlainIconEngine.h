#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

// An icon of one picture, read at its first use and handed out as it is (scaled down where a
// smaller size is asked for). Qt's own engine keeps every size it hands out in the pixmap cache,
// whose flush then wakes the program half a minute after the window's icon was set; this one
// keeps nothing beside its picture.
class PlainIconEngine : public QIconEngine {
 public:
  explicit PlainIconEngine(QString path) : path_(std::move(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override { return new PlainIconEngine(*this); }
  QString key() const override { return QStringLiteral("PlainIconEngine"); }
  bool isNull() override { return Picture().isNull(); }

 private:
  const QPixmap& Picture();

  QString path_;
  QPixmap picture_;
  bool read_ = false;
};
