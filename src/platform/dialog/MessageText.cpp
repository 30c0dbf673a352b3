#include "platform/dialog/MessageText.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace {

// Room left for the icon, the margins and the frame beside the text.
constexpr int kBesideText = 80;

// A run without blanks longer than any ordinary message line (a deep folder's path).
constexpr int kLongestRun = 120;
// A run longer than this keeps only its start and its end, so that the box fits on the screen.
constexpr int kMostShown = 480;
// Inside a long run, the most characters between two break opportunities.
constexpr int kLongestPiece = 20;

// One run without blanks as shown: shortened if very long; a long run may break after each path
// separator and, where there is none, at least every few characters.
QString ShownRun(QString run) {
  if (run.size() > kMostShown) {
    run = run.left(kMostShown / 2) + QChar(0x2026) + run.right(kMostShown / 2);
  }
  QString out;
  out.reserve(run.size() + run.size() / 8);
  int piece = 0;
  for (QChar c : run) {
    out += c;
    ++piece;
    const bool separator = c == u'/' || c == u'\\';
    if (separator || (run.size() > kLongestRun && piece >= kLongestPiece)) {
      out += QChar(0x200B);
      piece = 0;
    }
  }
  return out;
}

}  // namespace

QString MessageText::Shown(const QString& text) {
  QString shown;
  QString run;
  for (QChar c : text) {
    if (c.isSpace()) {
      shown += ShownRun(run);
      run.clear();
      shown += c;
    } else {
      run += c;
    }
  }
  shown += ShownRun(run);
  return shown;
}

int MessageText::MaxWidth(int screenWidth) {
  return std::max(200, screenWidth * 2 / 3 - kBesideText);
}

void MessageText::Fit(QLabel* label, const QString& text, const QScreen* screen) {
  const int screenWidth = screen ? screen->availableGeometry().width() : 640;
  const QString shown = Shown(text);
  label->setText(shown);
  label->setTextFormat(Qt::PlainText);
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : shown.split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  const int limit = MaxWidth(screenWidth);
  if (widest > limit) {
    label->setWordWrap(true);
    label->setFixedWidth(limit);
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
