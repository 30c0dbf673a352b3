// Cost of the drawing calls the clock and the load activities make once a second, next to a
// baseline of writing the same number of pixels into plain memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"

namespace {

// A 400 by 300 popup window to draw into. The members are built in declaration order, so the
// Platform exists before the window is created, and the queued messages are processed before any
// benchmark draws.
class Canvas {
 public:
  Canvas()
      : platform_({.manualClock = true, .startSeconds = 0, .scriptedUser = true}),
        window_(nullptr, "Bench") {
    window_.Attr.Style = WS_POPUP;
    window_.Attr.W = 400;
    window_.Attr.H = 300;
    window_.Create();
    platform_.ProcessMessages();
  }
  HWND Handle() const { return window_.HWindow; }

 private:
  Platform platform_;
  TWindow window_;
};

// Runs 1000 pseudo-random writes per iteration, the same count and generator as PixelNoise, so the
// two figures differ only in where a pixel goes. DoNotOptimize keeps the writes from being
// dropped.
void BaselinePlainPixels(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(400 * 300);
  std::uint32_t r = 1;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // Unsigned arithmetic wraps modulo 2^32, so the sequence is well defined.
      r = r * 1103515245 + 12345;
      pixels[(r >> 8) % pixels.size()] = 0;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BaselinePlainPixels);

void PixelNoise(benchmark::State& state) {
  Canvas canvas;
  std::uint32_t r = 1;
  for (auto _ : state) {
    HDC dc = GetDC(canvas.Handle());
    for (int i = 0; i < 1000; ++i) {
      r = r * 1103515245 + 12345;
      // From r = 1 the first step gives r = 1103527590; (r >> 8) % 400 = 254 and (r >> 20) % 300 =
      // 152, so the first pixel lands at (254, 152).
      SetPixel(dc, (r >> 8) % 400, (r >> 20) % 300, RGB(0, 0, 0));
    }
    ReleaseDC(canvas.Handle(), dc);
  }
}
BENCHMARK(PixelNoise);

void ClockFace(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    HDC dc = GetDC(canvas.Handle());
    // The pen and brush that were selected before are kept and put back before ReleaseDC, so the
    // DC is returned as it was handed out.
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ brush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, 1, 1, 102, 102);
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Pie(dc, 1, 1, 102, 102, 1, 51, 51, 1);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Pie(dc, 27, 27, 77, 77, 77, 51, 51, 1);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    ReleaseDC(canvas.Handle(), dc);
  }
}
BENCHMARK(ClockFace);

void VerseLine(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    HDC dc = GetDC(canvas.Handle());
    LOGFONT description;
    // Converts 14 points to pixels for the device's vertical resolution: at 96 dpi MulDiv(14, 96,
    // 72) rounds 18.67 to 19.
    description.lfHeight = MulDiv(14, GetDeviceCaps(dc, LOGPIXELSY), 72);
    std::strcpy(description.lfFaceName, "Courier New");
    HFONT font = CreateFontIndirect(&description);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // 23 is the length of the string, which has no terminator.
    TextOut(dc, 8, 38, "Traurige Mitternacht...", 23);
    SelectObject(dc, old);
    ReleaseDC(canvas.Handle(), dc);
    // The font is deleted only after the old font is selected back, so it is no longer selected
    // when it goes.
    DeleteObject(font);
  }
}
BENCHMARK(VerseLine);

}  // namespace

BENCHMARK_MAIN();
