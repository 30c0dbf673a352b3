#include "log/FailedBackups.h"

#include <map>

#include "log/LogFile.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/kernel/WinConstants.h"

namespace {

struct Failure {
  int error = 0;
  bool told = false;
};

// By the backup's path, for as long as its backups fail.
std::map<std::string, Failure>& Failures() {
  static std::map<std::string, Failure> failures;
  return failures;
}

}  // namespace

void NoteBackup(const std::string& backupPath, const WriteResult& result) {
  if (result) {
    Failures().erase(backupPath);
    return;
  }
  Failures().try_emplace(backupPath, Failure{result.Error().Error, false});
}

void ShowFailedBackups(HWND owner) {
  for (auto& [path, failure] : Failures()) {
    if (failure.told) continue;
    // Marked first: the timer goes on ticking while the message is open.
    failure.told = true;
    std::string text = "Die Sicherung " + path +
                       " konnte nicht angelegt werden. Die Logdatei wird weiter geschrieben, "
                       "ihre Sicherung aber ist älter.";
    const std::string reason = ReasonText(failure.error);
    if (!reason.empty()) text += "\n\nGrund: " + reason;
    MessageBox(owner, text.c_str(), "Sicherung anlegen", MB_OK | MB_ICONEXCLAMATION);
  }
}
