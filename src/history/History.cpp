#include "history/History.h"

#include <memory>
#include <utility>

#include "history/RunHistory.h"
#include "platform/battery/BatteryApi.h"

namespace {

std::unique_ptr<RunHistory>& TheHistory() {
  static std::unique_ptr<RunHistory> history;
  return history;
}

// The history after the program's end, kept until the next one ends: windows that go after it
// may still hold it, and it writes nothing more.
std::unique_ptr<RunHistory>& EndedHistory() {
  static std::unique_ptr<RunHistory> history;
  return history;
}

}  // namespace

void OpenHistory(const std::string& path, RunHistory::Report report, RunHistory::Started started) {
  TheHistory() = std::make_unique<RunHistory>(path, std::move(report), std::move(started));
}

void CloseHistory() {
  // The end of the program is an event of its own, with its own reading of the battery.
  if (!TheHistory()) return;
  TheHistory()->ProgramEnded(GetBatteryState());
  EndedHistory() = std::move(TheHistory());
}

RunHistory* CurrentHistory() {
  return TheHistory().get();
}
