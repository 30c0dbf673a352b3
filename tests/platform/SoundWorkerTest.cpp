// The sound worker against a sound server that hangs: the caller never waits, and what cannot
// be played in time is dropped with the bell in its place. The plays are held by a gate the test
// opens; time is a number the test moves.

#include "platform/sound/SoundWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What the worker did, and a gate that holds its plays until the test opens it.
struct Server {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  bool answers = true;
  std::vector<std::string> played;
  int entered = 0;
  int bells = 0;
  int reconnects = 0;
  bool reachable = true;

  bool Play(const std::string& id) {
    std::unique_lock lock(mutex);
    ++entered;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    played.push_back(id);
    return answers;
  }
  bool Reconnect() {
    std::lock_guard lock(mutex);
    ++reconnects;
    return reachable;
  }
  void Bell() {
    std::lock_guard lock(mutex);
    ++bells;
    changed.notify_all();
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  template <typename Done>
  void WaitFor(Done done) {
    std::unique_lock lock(mutex);
    changed.wait(lock, done);
  }
};

class SoundWorkerTest : public ::testing::Test {
 protected:
  std::unique_ptr<SoundWorker> Make(size_t capacity = 4, std::int64_t burstAfterMs = -1) {
    return std::make_unique<SoundWorker>(SoundWorker::Options{
        .play = [s = server](const std::string& id) { return s->Play(id); },
        .reconnect = [s = server] { return s->Reconnect(); },
        .bell = [s = server] { s->Bell(); },
        .nowMs = [n = now] { return n->load(); },
        .capacity = capacity,
        .timeoutMs = 1000,
        .gapMs = 0,
        .burstAfterMs = burstAfterMs,
    });
  }
  int Bells() {
    std::lock_guard lock(server->mutex);
    return server->bells;
  }

  std::shared_ptr<Server> server = std::make_shared<Server>();
  std::shared_ptr<std::atomic<std::int64_t>> now = std::make_shared<std::atomic<std::int64_t>>(0);
};

TEST_F(SoundWorkerTest, AHungServerNeverHoldsTheCallerAndTheBellStandsIn) {
  auto worker = Make();
  worker->Play("bell");
  server->WaitFor([&] { return server->entered == 1; });
  // While the first play hangs within the timeout, sounds wait their turn.
  for (int i = 0; i < 3; ++i) worker->Play("bell");
  EXPECT_EQ(Bells(), 0);
  // Past the timeout the server counts as hung: each sound is the bell at once.
  now->store(1500);
  worker->Play("bell");
  worker->Play("bell");
  EXPECT_EQ(Bells(), 2);
  // When the play comes back at last, the sounds that waited are too late and are dropped;
  // the next sound is played again.
  now->store(31000);
  server->Open();
  worker->WaitUntilIdle();
  EXPECT_EQ(server->played, (std::vector<std::string>{"bell"}));
  worker->Play("dialog-warning");
  worker->WaitUntilIdle();
  EXPECT_EQ(server->played, (std::vector<std::string>{"bell", "dialog-warning"}));
  EXPECT_EQ(Bells(), 2);
  // ... once the server has been reached afresh, so that it would not keep the sound for later.
  EXPECT_EQ(server->reconnects, 1);
}

TEST_F(SoundWorkerTest, AfterAHangNothingIsSentToAServerThatCannotBeReached) {
  auto worker = Make();
  worker->Play("bell");
  server->WaitFor([&] { return server->entered == 1; });
  now->store(5000);
  {
    std::lock_guard lock(server->mutex);
    server->reachable = false;
  }
  server->Open();
  worker->WaitUntilIdle();
  // The next sounds each try to reach it; none is sent, the bell stands in while they are due.
  worker->Play("bell");
  worker->Play("bell");
  worker->WaitUntilIdle();
  EXPECT_EQ(server->entered, 1);
  EXPECT_EQ(server->reconnects, 2);
  EXPECT_EQ(Bells(), 2);
  {
    std::lock_guard lock(server->mutex);
    server->reachable = true;
  }
  worker->Play("bell");
  worker->WaitUntilIdle();
  EXPECT_EQ(server->played.size(), 2u);
  EXPECT_EQ(Bells(), 2);
}

TEST_F(SoundWorkerTest, EachBurstReachesTheServerAfreshBeforeItsFirstSound) {
  auto worker = Make(4, 2000);
  server->Open();
  worker->Play("a");
  worker->WaitUntilIdle();
  now->store(1000);
  worker->Play("b");
  worker->WaitUntilIdle();
  EXPECT_EQ(server->reconnects, 1);
  now->store(5000);
  worker->Play("c");
  worker->WaitUntilIdle();
  EXPECT_EQ(server->reconnects, 2);
  EXPECT_EQ(server->played, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SoundWorkerTest, ASoundWhoseMomentHasPassedMakesNoNoise) {
  auto worker = Make();
  worker->Play("a");
  server->WaitFor([&] { return server->entered == 1; });
  worker->Play("b");
  worker->Play("c");
  // Cancelled (the minute is over, the run has ended): the waiting sounds are dropped, and the
  // play under way, when it fails at last, rings no bell.
  worker->Cancel();
  {
    std::lock_guard lock(server->mutex);
    server->answers = false;
  }
  server->Open();
  worker->WaitUntilIdle();
  EXPECT_EQ(server->played, (std::vector<std::string>{"a"}));
  EXPECT_EQ(Bells(), 0);

  // A play that fails only after the timeout (a sound library's own timeout of many seconds)
  // rings no bell either: it would come long after what it sounded for.
  {
    std::lock_guard lock(server->mutex);
    server->open = false;
  }
  worker->Play("d");
  server->WaitFor([&] { return server->entered == 2; });
  now->store(30000);
  server->Open();
  worker->WaitUntilIdle();
  EXPECT_EQ(Bells(), 0);
  // Sounds asked for after a cancel play as ever.
  now->store(60000);
  {
    std::lock_guard lock(server->mutex);
    server->answers = true;
  }
  worker->Play("e");
  worker->WaitUntilIdle();
  EXPECT_EQ(server->played.back(), "e");
}

TEST_F(SoundWorkerTest, AFullQueueAndAFailedPlayRingTheBell) {
  auto worker = Make(2);
  worker->Play("a");
  server->WaitFor([&] { return server->entered == 1; });
  worker->Play("b");
  worker->Play("c");
  worker->Play("d");  // the queue holds two
  EXPECT_EQ(Bells(), 1);
  {
    std::lock_guard lock(server->mutex);
    server->answers = false;
  }
  server->Open();
  worker->WaitUntilIdle();
  // Each play that fails rings the bell in its place.
  EXPECT_EQ(Bells(), 4);
  EXPECT_EQ(server->played, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SoundWorkerTest, TheEndDoesNotWaitForAPlayThatHangs) {
  auto worker = Make();
  worker->Play("bell");
  server->WaitFor([&] { return server->entered == 1; });
  worker.reset();  // returns although the play has not
  server->Open();  // the worker ends on its own, with its own share of the state
}

}  // namespace
