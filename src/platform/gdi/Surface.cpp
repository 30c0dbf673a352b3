/*
 * Holds a window's image, white at first and never smaller than 1 x 1, with a list of the text
 * runs drawn on it. Resize keeps the old pixels at the top left, paints new area white and calls
 * the changed callback; AddText and Cover keep the run list in step with what stays visible, and
 * Text sorts it into lines.
 */
#include "platform/gdi/Surface.h"

#include <QPainter>
#include <algorithm>

Surface::Surface(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

void Surface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // An unchanged size does nothing and does not call the callback.
  if (width == image_.width() && height == image_.height()) return;
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::white);
  QPainter painter(&resized);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(resized);
  Changed();
}

void Surface::Changed() {
  if (changed_) changed_();
}

void Surface::AddText(const QRect& box, const QString& text) {
  if (box.isEmpty() || text.trimmed().isEmpty()) return;
  // Any overlap, even a partial one, removes the older run before the new one is added.
  std::erase_if(texts_, [&](const TextRun& run) { return run.box.intersects(box); });
  texts_.push_back({box, text});
}

void Surface::Cover(const QRect& area) {
  // Only runs wholly inside the area go; a partly covered run stays.
  std::erase_if(texts_, [&](const TextRun& run) { return area.contains(run.box); });
}

QString Surface::Text() const {
  std::vector<const TextRun*> runs;
  for (const TextRun& run : texts_) runs.push_back(&run);
  // One line is the runs whose middles lie within the first run's height.
  std::sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) {
    return a->box.top() != b->box.top() ? a->box.top() < b->box.top()
                                        : a->box.left() < b->box.left();
  });
  QString text;
  for (size_t i = 0; i < runs.size();) {
    const QRect line = runs[i]->box;
    size_t end = i;
    while (end < runs.size() && runs[end]->box.center().y() <= line.bottom()) ++end;
    std::sort(runs.begin() + static_cast<std::ptrdiff_t>(i),
              runs.begin() + static_cast<std::ptrdiff_t>(end),
              [](const TextRun* a, const TextRun* b) { return a->box.left() < b->box.left(); });
    if (!text.isEmpty()) text += QLatin1Char('\n');
    for (size_t k = i; k < end; ++k) {
      if (k > i) text += QLatin1Char(' ');
      // Each run is trimmed, so only the single joining blank separates words.
      text += runs[k]->text.trimmed();
    }
    i = end;
  }
  return text;
}
