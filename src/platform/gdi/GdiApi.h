#pragma once

#include "platform/kernel/WinTypes.h"

// Drawing functions of the platform. Device contexts and drawing objects are handles that the
// platform hands out; 0 means none, and a function given an unknown handle fails harmlessly
// (returns 0 or FALSE and draws nothing).

// Stock objects. They always exist, cannot be deleted and are not counted as live objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;

// Pen styles. Every style but PS_NULL draws solid lines here.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Brush styles, as GetObject reports them.
inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;

// Text alignment: one horizontal and one vertical flag.
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Raster operations for BitBlt and PatBlt (P pattern = selected brush, S source, D destination).
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// GetDeviceCaps indices.
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// Font weights and pitch and family bits of LOGFONT.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr int LF_FACESIZE = 32;

// System colours for GetSysColor: the standard desktop scheme of 16-colour screens.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

// A font description. A positive lfHeight is the cell height in pixels, a negative one the
// character height (cell height less internal leading); 0 asks for a default size.
struct LOGFONT {
  int lfHeight = 0;
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

struct LOGPEN {
  UINT lopnStyle = 0;
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  UINT lbStyle = 0;
  COLORREF lbColor = 0;
  int lbHatch = 0;
};

// What GetObject reports for a bitmap. Pixels are not reachable through it (bmBits is null).
struct BITMAP {
  int bmType = 0;
  int bmWidth = 0;
  int bmHeight = 0;
  int bmWidthBytes = 0;
  BYTE bmPlanes = 0;
  BYTE bmBitsPixel = 0;
  void* bmBits = nullptr;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
  bool operator==(const SIZE&) const = default;
};

// Live drawing objects and device contexts, stock objects excluded; tests use it to show that
// a drawing call leaves nothing behind.
struct GdiCounts {
  int pens = 0;
  int brushes = 0;
  int fonts = 0;
  int bitmaps = 0;
  int dcs = 0;
  bool operator==(const GdiCounts&) const = default;
};
GdiCounts LiveGdiObjects();

// Objects.
HGDIOBJ GetStockObject(int index);
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* font);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Loads a picture compiled into the program, by name ("START") or by number, given as
// MAKEINTRESOURCE(2103) or as the text "2103".
HBITMAP LoadBitmap(HINSTANCE instance, const char* name);
// Icons are shared: loading the same name again gives the same handle; they live as long as
// the platform context.
HICON LoadIcon(HINSTANCE instance, const char* name);
// Returns the previous object of the same kind, or 0 on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Refuses (FALSE) stock objects and objects selected into a device context.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (BITMAP, LOGPEN, LOGBRUSH or LOGFONT) into buffer; returns
// the bytes copied, 0 on failure.
int GetObject(HGDIOBJ object, int size, void* buffer);

// A resource number in place of a resource name.
inline const char* MAKEINTRESOURCE(int id) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}

// Device contexts (a window's own are in WindowApi.h).
// A memory device context with a 1 x 1 default bitmap selected.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);

// Device context state. Each setter returns the previous value (0 on failure).
UINT SetTextAlign(HDC dc, UINT align);
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
// The previous position, x in the low word and y in the high word.
DWORD MoveTo(HDC dc, int x, int y);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);

// Drawing. Boxes are exclusive on the right and bottom; with the null pen they shrink by one
// pixel there.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// A sector of the ellipse in the box, counter-clockwise from the radial through (x1, y1) to the
// radial through (x2, y2); radials that coincide give the whole ellipse.
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
// Returns the colour set, or 0xFFFFFFFF when the point lies outside the drawing area.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
// Draws from the current position to the point, leaving out the point itself.
BOOL LineTo(HDC dc, int x, int y);
// Text is UTF-8; a string that is not valid UTF-8 is read as single-byte Western text.
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
// Width in the low word and height in the high word.
DWORD GetTextExtent(HDC dc, const char* text, int length);
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

COLORREF GetSysColor(int index);

// Arithmetic and rectangles.
// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0 or the result
// does not fit in 32 bits.
int MulDiv(int a, int b, int c);
BOOL PtInRect(const RECT* rect, POINT point);
void SetRect(RECT* rect, int left, int top, int right, int bottom);
