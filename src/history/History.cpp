#include "history/History.h"

#include <memory>

#include "history/RunHistory.h"

namespace {

std::unique_ptr<RunHistory>& TheHistory() {
  static std::unique_ptr<RunHistory> history;
  return history;
}

}  // namespace

void OpenHistory(const std::string& path) {
  TheHistory() = std::make_unique<RunHistory>(path);
  TheHistory()->ProgramStarted();
}

void CloseHistory() {
  if (TheHistory()) TheHistory()->ProgramEnded();
  TheHistory().reset();
}

RunHistory* CurrentHistory() {
  return TheHistory().get();
}
