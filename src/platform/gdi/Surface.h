#pragma once

#include <QImage>
#include <functional>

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

 private:
  QImage image_;
  std::function<void()> changed_;
};
