#pragma once

#include "platform/kernel/TMessage.h"

// What the kernel delivers to: a window, seen only as a receiver of messages with a part that
// may wait to be painted. The kernel's handle table holds these, so it needs nothing of the
// window system above it.
class MessageTarget {
 public:
  virtual void Dispatch(TMessage& msg) = 0;
  // Whether a part of the target waits for WM_PAINT.
  virtual bool NeedsPaint() const = 0;
  // Forgets the waiting part (a paint handler that did not validate it).
  virtual void DropPaint() = 0;

 protected:
  ~MessageTarget() = default;
};
