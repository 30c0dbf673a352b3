/*
 * Builds a GDI font of a face and point size, turning points into pixels by the context's vertical
 * resolution.
 */
#include "display/PointFont.h"

#include <cstring>

#include "platform/gdi/GdiApi.h"

HFONT CreatePointFont(HDC dc, const char* face, int points) {
  LOGFONT description;
  std::strncpy(description.lfFaceName, face, LF_FACESIZE - 1);
  description.lfHeight = MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return CreateFontIndirect(&description);
}
