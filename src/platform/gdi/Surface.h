#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

// The retained client surface of a window: every drawing call paints into this image, and the
// window's widget only shows it. A test can read any pixel of it.
class Surface {
 public:
  Surface(int width, int height);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  void Resize(int width, int height);
  // Tells the widget that shows the surface that pixels changed.
  void Changed();
  void SetChangedCallback(std::function<void()> callback) { changed_ = std::move(callback); }

  // The texts drawn on the surface and still to be seen, so that what a window shows can also
  // be read out. A text drawn over another replaces it; a fill or copy that covers a text
  // wholly takes it away.
  void AddText(const QRect& box, const QString& text);
  void Cover(const QRect& area);
  // The texts in reading order: lines from the top, each from the left; words on one line are
  // joined with a space, lines with a line break.
  QString Text() const;

 private:
  struct TextRun {
    QRect box;
    QString text;
  };
  std::vector<TextRun> texts_;
  QImage image_;
  std::function<void()> changed_;
};
