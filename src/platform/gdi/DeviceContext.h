#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

#include "platform/gdi/GdiApi.h"

class GdiRegistry;
class Surface;
struct GdiObject;

// The state behind an HDC: the selected objects, the current position and the text settings,
// and where it draws. A window or paint context draws on the window's surface (looked up by
// handle on every call, so a context that outlives its window draws nothing); a memory context
// draws into its selected bitmap.
class DeviceContext {
 public:
  enum class Kind { Window, Paint, Memory };

  DeviceContext(GdiRegistry& gdi, Kind kind, HWND window);
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  Kind kind;
  HWND window;
  // A paint context may touch only the paint rectangle.
  std::optional<QRect> paintClip;

  HGDIOBJ pen = 0;
  HGDIOBJ brush = 0;
  HGDIOBJ font = 0;
  HGDIOBJ bitmap = 0;
  POINT position;
  UINT textAlign = TA_LEFT | TA_TOP;
  int bkMode = OPAQUE;
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF textColor = RGB(0, 0, 0);

  // The image this context draws on and the part of it that it may touch; null when there is
  // nothing to draw on.
  QImage* Target(QRect& clip) const;
  // Tells the window's widget that its surface changed.
  void MarkChanged() const;
  // The window's surface this context draws on; null for a memory context.
  Surface* WindowSurface() const;

  // Rectangle outlines take the pen's width inward; ellipse and pie outlines are one pixel
  // wide whatever the pen (the program draws them with one-pixel pens only).
  bool DrawRectangle(int left, int top, int right, int bottom);
  bool DrawEllipse(int left, int top, int right, int bottom);
  bool DrawPie(int left, int top, int right, int bottom, POINT start, POINT end);
  bool FillWith(const RECT& rect, const GdiObject& brush);
  COLORREF DrawPixel(int x, int y, COLORREF color);
  COLORREF ReadPixel(int x, int y) const;
  bool DrawLineTo(int x, int y);
  bool DrawText(int x, int y, const QString& text);
  SIZE TextExtent(const QString& text) const;
  // Combines source (or no source) pixels, the brush colour and the destination per rop.
  bool Blit(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
            int sourceY, DWORD rop);

 private:
  const GdiObject* Selected(HGDIOBJ handle) const;
  std::optional<QRgb> PenColor() const;
  std::optional<QRgb> BrushColor() const;
  int PenWidth() const;

  GdiRegistry& gdi_;
};
