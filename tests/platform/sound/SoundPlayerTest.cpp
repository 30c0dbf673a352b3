// The sound player where libcanberra cannot be used: the bell rings in place of the sound.

#include "platform/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

struct Case {
  const char* name;
  const char* library;
};

class SoundPlayerTest : public ::testing::TestWithParam<Case> {};

TEST_P(SoundPlayerTest, RingsTheBellInstead) {
  std::mutex mutex;
  std::condition_variable rung;
  int bells = 0;
  {
    SoundPlayer player({.library = GetParam().library, .bell = [&] {
                          std::lock_guard lock(mutex);
                          ++bells;
                          rung.notify_all();
                        }});
    player.Play("dialog-warning");
    std::unique_lock lock(mutex);
    rung.wait(lock, [&] { return bells > 0; });
  }
  EXPECT_EQ(bells, 1);
}

INSTANTIATE_TEST_SUITE_P(Libraries, SoundPlayerTest,
                         ::testing::Values(Case{"NoSuchLibrary",
                                                "libzellwart-no-such-sound-library.so.0"},
                                           // A library that opens but has none of the sound calls.
                                           Case{"LibraryWithoutTheCalls", "libm.so.6"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
