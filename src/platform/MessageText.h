#pragma once

class QDialog;
class QLabel;
class QScreen;
class QString;
class QWidget;

// The text of a message box: as wide as it needs up to two thirds of the screen, wrapped
// beyond that, with long paths broken after their separators.
class MessageText {
 public:
  static void Fit(QLabel* label, const QString& text, const QScreen* screen);
  // The widest the text may be on a screen of this width.
  static int MaxWidth(int screenWidth);
  // Centres the box over its owner (or the screen) and keeps it wholly on the screen.
  static void KeepOnScreen(QDialog& box, const QWidget* owner);
};
