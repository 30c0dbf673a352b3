/*
 * Sets a battery's charge limit by the route its control kind names, and always reports through
 * done from the event loop. UPower gets a D-Bus call on the system bus. The kernel route runs the
 * helper through pkexec, and HelperOutcome turns the helper's exit code and output into an
 * outcome. The watcher or process made for each request deletes itself once it has reported.
 */
#include "platform/battery/WriteChargeLimit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <sstream>

namespace {

// Long enough for a person to type a password into polkit's dialog.
constexpr int kAskTimeoutMs = 5 * 60 * 1000;
constexpr size_t kMostMessageChars = 300;

// Keeps text up to its first newline, then cuts it to kMostMessageChars; text without a newline
// gets find's npos, so substr keeps all of it up to the cap.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (line.size() > kMostMessageChars) line.resize(kMostMessageChars);
  return line;
}

void AskUPower(const ChargeLimitRequest& request, ChargeLimitDone done) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.UPower"), QString::fromStdString(request.Battery.Battery),
      QStringLiteral("org.freedesktop.UPower.Device"), QStringLiteral("EnableChargeThreshold"));
  call << request.On;
  // The watcher has no parent: the finished handler deletes it, and done lives in that handler's
  // lambda until the reply comes.
  auto* watcher = new QDBusPendingCallWatcher(
      QDBusConnection::systemBus().asyncCall(call, kAskTimeoutMs), nullptr);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                   [done = std::move(done)](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     QDBusPendingReply<> reply = *w;
                     ChargeLimitOutcome outcome;
                     // A refusal can come back under several error names, so it is matched by
                     // error type and by name fragments; any other error reports the first line of
                     // UPower's message.
                     if (!reply.isError()) {
                       outcome.Done = true;
                     } else if (reply.error().type() == QDBusError::AccessDenied ||
                                reply.error().name().contains(QStringLiteral("NotAuthorized")) ||
                                reply.error().name().contains(QStringLiteral("Denied"))) {
                       outcome.Message = "Das Setzen der Ladegrenze wurde nicht erlaubt.";
                     } else {
                       outcome.Message = "UPower hat die Ladegrenze nicht gesetzt: " +
                                         FirstLine(reply.error().message().toStdString());
                     }
                     done(outcome);
                   });
}

void RunHelper(const ChargeLimitRequest& request, ChargeLimitDone done) {
  auto* process = new QProcess();
  // Off is sent as the full range 0 to 100, so the helper gets the same three arguments either
  // way.
  const int start = request.On ? request.StartPercent : 0;
  const int end = request.On ? request.EndPercent : 100;
  process->setProgram(QStringLiteral("pkexec"));
  process->setArguments({QStringLiteral(ZELLWART_CHARGE_HELPER_PATH),
                         QString::fromStdString(request.Battery.Battery), QString::number(start),
                         QString::number(end)});
  // Both handlers hold the same done. A process that fails to start gets errorOccurred but no
  // finished, so only one handler reports for it.
  auto shared = std::make_shared<ChargeLimitDone>(std::move(done));
  QObject::connect(process, &QProcess::finished, [process, shared](int code, QProcess::ExitStatus) {
    process->deleteLater();
    (*shared)(HelperOutcome(code, process->readAllStandardOutput().toStdString(),
                            process->readAllStandardError().toStdString()));
  });
  QObject::connect(process, &QProcess::errorOccurred, [process, shared](QProcess::ProcessError e) {
    // Other errors, such as a crash, are followed by finished, which reports them; answering here
    // too would call done twice.
    if (e != QProcess::FailedToStart) return;
    process->deleteLater();
    (*shared)({false, "pkexec fehlt: die Ladegrenze kann nicht gesetzt werden.", {}, {}});
  });
  process->start();
}

}  // namespace

ChargeLimitOutcome HelperOutcome(int exitCode, const std::string& out, const std::string& err) {
  ChargeLimitOutcome outcome;
  if (exitCode == 0) {
    outcome.Done = true;
    std::istringstream numbers(out.substr(0, out.find('\n')));
    std::string start, end;
    numbers >> start >> end;
    // Accepts one to three digits with a value of at most 100: "080" gives 80, while "101", "-5"
    // or "" give no value. The length check also keeps stoi from overflowing.
    auto percent = [](const std::string& text) -> std::optional<int> {
      if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
      const int value = std::stoi(text);
      if (value > 100) return std::nullopt;
      return value;
    };
    outcome.StartPercent = percent(start);
    outcome.EndPercent = percent(end);
    const size_t second = out.find('\n');
    if (second != std::string::npos) outcome.Message = FirstLine(out.substr(second + 1));
    return outcome;
  }
  if (exitCode == 126) {
    outcome.Message = "Die Anmeldung als Administrator wurde abgebrochen.";
  } else if (exitCode == 127) {
    outcome.Message = "Das Setzen der Ladegrenze wurde nicht erlaubt.";
  } else if (!err.empty()) {
    outcome.Message = FirstLine(err);
  } else {
    outcome.Message =
        "Die Ladegrenze ließ sich nicht setzen (Fehler " + std::to_string(exitCode) + ").";
  }
  return outcome;
}

void WriteChargeLimit(const ChargeLimitRequest& request, ChargeLimitDone done) {
  switch (request.Battery.Control) {
    case ChargeLimitControl::UPower:
      AskUPower(request, std::move(done));
      return;
    case ChargeLimitControl::Kernel:
      RunHelper(request, std::move(done));
      return;
    case ChargeLimitControl::None:
      break;
  }
  // With no control the refusal still arrives on a zero timer and never inside this call, the same
  // as with the other two routes.
  QTimer::singleShot(0, [done = std::move(done)] {
    done({false, "Dieser Akku lässt keine Ladegrenze einstellen.", {}, {}});
  });
}
