#pragma once

#include <cstdint>

#include "platform/container/Object.h"
#include "platform/kernel/WinTypes.h"

class TWindow;

// One toolbar button: a picture, its face rectangle, the command it issues and its state.
class TToolItem : public Object {
 public:
  TToolItem(TWindow* owner, int actOnRelease, int commandId, int left, int top, int width,
            int height, const char* bitmapName, const char* pressedBitmapName, int frame3D,
            int outline, int enabled);
  ~TToolItem() override;

  // The first number after those of the program's other classes (257 to 261).
  int IsA() const override { return 262; }
  const char* NameOf() const override { return "TToolItem"; }
  unsigned HashValue() const override { return 0; }
  bool IsEqual(const Object&) const override { return false; }
  void PrintOn(std::ostream&) const override {}

  virtual void Draw(HDC dc, HBRUSH faceBrush, HPEN shadowPen);
  virtual BOOL HitTest(POINT point) const;

  HBITMAP Bitmap = 0;
  HBITMAP PressedBitmap = 0;
  std::int16_t Down = 0;
  std::int16_t ActOnRelease;
  std::int16_t Outline;
  std::int16_t Frame3D;
  std::int16_t Enabled;
  RECT Rect;
  std::int16_t CommandId;
};
