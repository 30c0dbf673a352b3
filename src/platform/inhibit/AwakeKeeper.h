#pragma once

#include <memory>

class IdleInhibitor;

// What the program last asked of the desktop's idle locks, and the locks themselves, made on
// first use. A scripted user's program only records the wish.
class AwakeKeeper {
 public:
  explicit AwakeKeeper(bool scriptedUser);
  ~AwakeKeeper();
  AwakeKeeper(const AwakeKeeper&) = delete;
  AwakeKeeper& operator=(const AwakeKeeper&) = delete;

  void Keep(const char* reason);
  void Allow();
  bool Keeping() const { return keeping_; }

 private:
  bool scriptedUser_;
  bool keeping_ = false;
  std::unique_ptr<IdleInhibitor> inhibitor_;
};
