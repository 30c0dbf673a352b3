/*
 * Tests DrawDotRow on a 320 x 150 canvas with a 34-pixel tool bar and a 20-pixel status bar, on a
 * platform with a manual clock and a scripted user. Each test passes one restart flag through a
 * series of calls. The fixture's flag starts at 1, so the first call opens a period and clears the
 * flag. Pixels are judged by DotsIn, which counts teal runs per pixel row. File activity is judged
 * by FolderWatch, which reads inotify create and delete events in the temporary folder.
 * DotCallCount is the program's own call counter, read after the calls.
 */
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/DrawDotRow.h"
#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "support/ActivityCanvas.h"
#include "support/TempFolder.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTeal = RGB(0, 128, 128);

// The dots of a row: the most separate runs of teal pixels that any pixel row holds.
int DotsIn(const PixelGrid& grid) {
  // Taking the maximum over rows means a row that crosses every dot decides the count, even when
  // other rows cut through fewer dots.
  int most = 0;
  for (int y = 0; y < grid.Height; ++y) {
    int runs = 0;
    for (int x = 0; x < grid.Width; ++x) {
      // A run begins at a teal pixel in column 0, or at one whose left neighbour is not teal. For
      // example, teal at x 3 to 5 and at x 9 counts as 2.
      if (grid.At(x, y) == kTeal && (x == 0 || grid.At(x - 1, y) != kTeal)) ++runs;
    }
    most = std::max(most, runs);
  }
  return most;
}

// Files created and deleted in a folder, as "+name" and "-name", in order.
class FolderWatch {
 public:
  // IN_NONBLOCK makes read fail once the queue is empty, so Take returns instead of waiting. Only
  // create and delete events in the folder are queued.
  explicit FolderWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, path.c_str(), IN_CREATE | IN_DELETE);
  }
  ~FolderWatch() { close(fd_); }
  std::vector<std::string> Take() {
    std::vector<std::string> events;
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    // One read can carry several events, and more may be queued than one buffer holds, so reads go
    // on until one returns nothing.
    while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        // Only IN_CREATE and IN_DELETE are watched, so any event without the create bit is a
        // deletion.
        events.push_back(std::string(event->mask & IN_CREATE ? "+" : "-") + event->name);
        // Each record is a fixed header followed by len bytes of name, so stepping by both reaches
        // the next record.
        p += sizeof(inotify_event) + event->len;
      }
    }
    return events;
  }

 private:
  int fd_;
};

class DrawDotRowTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  ActivityCanvas canvas{320, 150, 34, 20};
  // The flag is shared by all the calls of one test; it is reset only where a test wants a new
  // period.
  std::int16_t restart = 1;
};

TEST_F(DrawDotRowTest, EverySecondCallDrawsTheGrowingRowAndWritesTheScratchFile) {
  FolderWatch watch(folder.Path());
  const GdiCounts before = LiveGdiObjects();
  // Drawing happens on the even-numbered calls (counting from 0), and their dot count is call / 4
  // + 1: call 0 gives 1, call 4 gives 2, call 8 gives 3. Odd calls leave the freshly whitened area
  // blank.
  const int expectedDots[] = {1, 0, 1, 0, 2, 0, 2, 0, 3, 0};
  for (int call = 0; call < 10; ++call) {
    // Whitening before each call means DotsIn sees only what this call drew.
    canvas.Fill(canvas.Area(), kWhite);
    DrawDotRow(canvas.Target(), restart);
    EXPECT_EQ(DotsIn(canvas.Pixels()), expectedDots[call]) << "call " << call;
    const std::vector<std::string> fileWork = {"+dummy.txt", "-dummy.txt"};
    EXPECT_EQ(watch.Take(), call % 2 == 0 ? fileWork : std::vector<std::string>{})
        << "call " << call;
    EXPECT_EQ(DotCallCount, call + 1);
  }
  EXPECT_EQ(restart, 0);
  EXPECT_FALSE(folder.Exists("dummy.txt"));
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(DrawDotRowTest, TheRowIsCentredOnTheAreaWithItsBaselineBelowTheMiddle) {
  for (int call = 0; call < 9; ++call) DrawDotRow(canvas.Target(), restart);
  // Area 320 x 96 from y 34: centre x 160, baseline y 34 + 48 + 2 = 84.
  const RECT dots = canvas.Pixels().Bounds(kTeal);
  EXPECT_NEAR((dots.left + dots.right) / 2.0, 160.0, 1.5);
  EXPECT_NEAR(dots.bottom, 84, 1);
}

TEST_F(DrawDotRowTest, ANewPeriodStartsTheRowAgain) {
  for (int call = 0; call < 9; ++call) DrawDotRow(canvas.Target(), restart);
  // Setting the flag back to 1 in mid-period makes the next call start over, with the counter at 1
  // and a single dot.
  restart = 1;
  canvas.Fill(canvas.Area(), kWhite);
  DrawDotRow(canvas.Target(), restart);
  EXPECT_EQ(DotsIn(canvas.Pixels()), 1);
  EXPECT_EQ(DotCallCount, 1);
}

TEST_F(DrawDotRowTest, AScratchFileThatIsAlreadyThereIsLeftAloneAndTheDotsAreStillDrawn) {
  folder.Write("dummy.txt", "not ours\n");
  FolderWatch watch(folder.Path());
  for (int call = 0; call < 60; ++call) DrawDotRow(canvas.Target(), restart);
  canvas.Fill(canvas.Area(), kWhite);
  // Call index 60 is even, so it draws, with 60 / 4 + 1 = 16 dots.
  DrawDotRow(canvas.Target(), restart);  // the 61st call of a long period
  EXPECT_EQ(DotsIn(canvas.Pixels()), 16);
  EXPECT_EQ(folder.Read("dummy.txt"), "not ours\n");
  // The file already exists, so across all 61 calls nothing is created or deleted in the folder,
  // and its content stays the same.
  EXPECT_TRUE(watch.Take().empty());
}

}  // namespace
