/*
 * Holds the file layer's two test switches as function-local statics: a flag refusing hard links,
 * and a hook that FileStep calls when set.
 */
#include "platform/file/FileFaults.h"

#include <utility>

namespace {

bool& LinksRefused() {
  static bool refused = false;
  return refused;
}

std::function<void()>& StepHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void SetHardLinksRefused(bool refused) {
  LinksRefused() = refused;
}

bool HardLinksRefused() {
  return LinksRefused();
}

void SetFileStepHook(std::function<void()> hook) {
  StepHook() = std::move(hook);
}

void FileStep() {
  if (StepHook()) StepHook()();
}
