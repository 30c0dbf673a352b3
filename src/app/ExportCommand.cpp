#include "app/ExportCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/ProgramStart.h"
#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "log/ExportRuns.h"

namespace {

// An option's argument, given as the next word or after "=".
bool TakeArgument(const std::vector<std::string>& arguments, size_t& i, const std::string& name,
                  std::string& value) {
  const std::string& word = arguments[i];
  if (word.size() > name.size() && word.compare(0, name.size() + 1, name + "=") == 0) {
    value = word.substr(name.size() + 1);
    return true;
  }
  if (word != name || i + 1 == arguments.size()) return false;
  value = arguments[++i];
  return true;
}

bool Named(const std::string& word, const std::string& name) {
  return word == name || word.compare(0, name.size() + 1, name + "=") == 0;
}

}  // namespace

ExportRequest ParseExportArguments(const std::vector<std::string>& arguments) {
  ExportRequest request;
  bool modeGiven = false;
  for (size_t i = 0; i < arguments.size() && request.Error.empty(); ++i) {
    const std::string& word = arguments[i];
    std::string value;
    if (Named(word, "--export-csv")) {
      request.Asked = true;
      if (!TakeArgument(arguments, i, "--export-csv", value) || value.empty()) {
        request.Error = "der Option „--export-csv“ fehlt der Name der Datei";
      }
      request.Path = value;
    } else if (Named(word, "--mode")) {
      modeGiven = true;
      if (!TakeArgument(arguments, i, "--mode", value)) {
        request.Error = "der Option „--mode“ fehlt countdown oder discharge";
      } else if (value == "countdown") {
        request.Modes = {Countdown};
      } else if (value == "discharge") {
        request.Modes = {Discharge};
      } else {
        request.Error = "„--mode“ kennt nur countdown und discharge, nicht „" + value + "“";
      }
    }
  }
  if (request.Error.empty() && modeGiven && !request.Asked) {
    request.Error = "„--mode“ gilt nur zusammen mit „--export-csv“";
  }
  return request;
}

int RunExportCommand(const ExportRequest& request) {
  if (!request.Error.empty()) {
    std::fprintf(stderr, "zellwart: %s\n", request.Error.c_str());
    return 2;
  }
  ProgramDir = StartFolder();
  // Only an existing history is read; the export never makes one.
  HistoryStore store;
  const std::string database = ProgramDir + "zellwart.db";
  std::error_code error;
  if (std::filesystem::exists(database, error)) {
    store.Open(database, false, RunHistory::kDefaultBusyTimeoutMs);
  }
  if (!ExportRuns(request.Path, request.Modes, store.IsOpen() ? &store : nullptr)) {
    std::fprintf(stderr, "zellwart: die Datei %s konnte nicht geschrieben werden\n",
                 request.Path.c_str());
    return 1;
  }
  return 0;
}
