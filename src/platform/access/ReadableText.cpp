/*
 * Implements a read-only text interface over whatever Content returns, keeping at most one
 * selection and a cursor, with all offsets clamped into 0..characterCount().
 */
#include "platform/access/ReadableText.h"

#include <algorithm>

int ReadableText::Clamp(int offset) const {
  return std::clamp(offset, 0, characterCount());
}

void ReadableText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  // Only index 0 can exist, and an empty range counts as no selection, so then both offsets read
  // 0.
  const bool any = selectionIndex == 0 && selectionStart_ != selectionEnd_;
  if (startOffset) *startOffset = any ? selectionStart_ : 0;
  if (endOffset) *endOffset = any ? selectionEnd_ : 0;
}

int ReadableText::selectionCount() const {
  return selectionStart_ != selectionEnd_ ? 1 : 0;
}

void ReadableText::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void ReadableText::removeSelection(int) {
  selectionStart_ = selectionEnd_ = 0;
}

void ReadableText::setSelection(int, int startOffset, int endOffset) {
  // Reversed ends are swapped before clamping, so setSelection(0, 8, 3) on a five-character text
  // stores 3 to 5.
  selectionStart_ = Clamp(std::min(startOffset, endOffset));
  selectionEnd_ = Clamp(std::max(startOffset, endOffset));
}

void ReadableText::setCursorPosition(int position) {
  cursor_ = Clamp(position);
}

QString ReadableText::text(int startOffset, int endOffset) const {
  const int start = Clamp(startOffset);
  // A negative end means the end of the text.
  const int end = endOffset < 0 ? characterCount() : Clamp(endOffset);
  return end > start ? Content().mid(start, end - start) : QString();
}

QString ReadableText::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run without attributes over the whole text.
  if (startOffset) *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
  if (endOffset) *endOffset = offset < 0 || offset > characterCount() ? -1 : characterCount();
  return QString();
}
