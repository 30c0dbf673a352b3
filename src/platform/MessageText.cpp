/*
 * Sizes message-box text and places the box: Fit lets short text keep its natural width and wraps
 * only text wider than MaxWidth, and KeepOnScreen moves the centred box into the screen's free
 * area.
 */
#include "platform/MessageText.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace {

// Room left for the icon, the margins and the frame beside the text.
constexpr int kBesideText = 80;

// A break opportunity after each path separator, so a long path wraps inside itself.
QString BreakablePaths(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (QChar c : text) {
    out += c;
    if (c == u'/' || c == u'\\') out += QChar(0x200B);
  }
  return out;
}

}  // namespace

int MessageText::MaxWidth(int screenWidth) {
  // Two thirds of the screen less the room beside the text, never under 200: 1920 gives 1200, and
  // 300 gives 200.
  return std::max(200, screenWidth * 2 / 3 - kBesideText);
}

void MessageText::Fit(QLabel* label, const QString& text, const QScreen* screen) {
  const int screenWidth = screen ? screen->availableGeometry().width() : 640;
  const QString shown = BreakablePaths(text);
  label->setText(shown);
  label->setTextFormat(Qt::PlainText);
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  const int limit = MaxWidth(screenWidth);
  if (widest > limit) {
    label->setWordWrap(true);
    label->setFixedWidth(limit);
    // The minimum height follows the wrapped height at that width, so no wrapped line is cut off.
    label->setMinimumHeight(label->heightForWidth(limit));
  }
}

void MessageText::KeepOnScreen(QDialog& box, const QWidget* owner) {
  const QScreen* screen = owner ? owner->screen() : box.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect around = owner ? owner->frameGeometry() : area;
  QRect frame(QPoint(), box.size());
  frame.moveCenter(around.center());
  frame.moveLeft(
      std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
  frame.moveTop(
      std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
  box.move(frame.topLeft());
}
