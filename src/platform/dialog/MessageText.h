#pragma once

class QDialog;
class QLabel;
class QScreen;
class QString;
class QWidget;

// The text of a message box: as wide as it needs up to two thirds of the screen, wrapped
// beyond that. A long run without blanks (a deep folder's path) may break after its separators
// and every few characters; one of thousands of characters keeps only its start and its end.
class MessageText {
 public:
  // The text with its break opportunities, and very long runs shortened.
  static QString Shown(const QString& text);
  static void Fit(QLabel* label, const QString& text, const QScreen* screen);
  // The widest the text may be on a screen of this width.
  static int MaxWidth(int screenWidth);
  // Centres the box over its owner (or the screen) and keeps it wholly on the screen.
  static void KeepOnScreen(QDialog& box, const QWidget* owner);
};
