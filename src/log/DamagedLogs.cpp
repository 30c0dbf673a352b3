#include "log/DamagedLogs.h"

#include <set>
#include <vector>

#include "log/FailedBackups.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/file/KeepAside.h"
#include "platform/kernel/WinConstants.h"

namespace {

// The damaged logs not yet kept aside, by path.
std::set<std::string>& Damaged() {
  static std::set<std::string> paths;
  return paths;
}

struct KeptLog {
  std::string path;
  std::string keptAs;
};

// Kept aside, not yet told.
std::vector<KeptLog>& Untold() {
  static std::vector<KeptLog> kept;
  return kept;
}

}  // namespace

void NoteLogLoad(const std::string& path, bool damaged) {
  if (damaged) {
    Damaged().insert(path);
  } else {
    Damaged().erase(path);
  }
}

bool IsDamagedLog(const std::string& path) {
  return Damaged().contains(path);
}

bool KeepDamagedLogAside(const std::string& path) {
  if (!Damaged().contains(path)) return true;
  const std::optional<std::string> keptAs = KeepFileAside(path, "defekt");
  if (!keptAs) return false;
  // Kept, or gone meanwhile: nothing of it is left to lose.
  Damaged().erase(path);
  if (!keptAs->empty()) Untold().push_back({path, *keptAs});
  return true;
}

void ShowKeptAsideLogs(HWND owner) {
  // Taken first: the timer goes on ticking while the message is open.
  std::vector<KeptLog> kept;
  kept.swap(Untold());
  for (const KeptLog& log : kept) {
    const std::string text = "Die Logdatei " + log.path +
                             " war beschädigt; nicht alle Einträge konnten gelesen werden.\n"
                             "Sie wurde unverändert aufbewahrt als\n" +
                             log.keptAs;
    MessageBox(owner, text.c_str(), "Logdatei beschädigt", MB_OK | MB_ICONEXCLAMATION);
  }
  ShowFailedBackups(owner);
}
