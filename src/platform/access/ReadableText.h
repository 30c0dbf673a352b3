#pragma once

#include <QAccessible>
#include <QString>

// The text interface of an object whose text is only read: a screen reader can go through it by
// character, word and line and select parts of it to copy. The text comes from Content.
class ReadableText : public QAccessibleTextInterface {
 public:
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override { return cursor_; }
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(Content().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 protected:
  virtual QString Content() const = 0;

 private:
  int Clamp(int offset) const;

  int cursor_ = 0;
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
};
