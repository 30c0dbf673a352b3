/*
 * Implements ShellExecute by recording each request in the context's ShellScript, then letting a
 * test's responder answer for a scripted user or handing the file to QDesktopServices.
 */
#include "platform/shell/ShellApi.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <string>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/shell/ShellScript.h"

namespace {

// The smallest value above 32, which callers read as the desktop having taken the file.
constexpr int kTaken = 33;

}  // namespace

int ShellExecute(HWND owner, const char* operation, const char* file, const char*, const char*,
                 int) {
  const std::string what = operation ? operation : "open";
  ShellScript& script = ServiceSlot<ShellScript>::Get();
  const ShellRequest request{owner, what, file ? file : ""};
  // Recorded before any check, so tests also see requests that fail or ask another operation.
  script.Record(request);
  if (what != "open" || request.File.empty()) return SE_ERR_NOASSOC;
  if (Kernel::Current().ScriptedUser()) {
    // With no responder a scripted user gets kTaken; the desktop is never asked.
    return script.GetResponder() ? script.GetResponder()(request) : kTaken;
  }
  // A file:// address, so that a name with spaces or a '#' reaches the handler as that file.
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(request.File));
  return QDesktopServices::openUrl(url) ? kTaken : SE_ERR_NOASSOC;
}
