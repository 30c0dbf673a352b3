// The battery report (--report) against the CSV export (--export-csv) of the same logs and
// history, of one year and of ten: both read the logs and the history, pair them and write one
// file atomically. The ratios follow the table.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchData.h"
#include "BenchHistory.h"
#include "RatioReporter.h"
#include "history/HistoryStore.h"
#include "report/WriteReport.h"
#include "runs/ExportRuns.h"
#include "state/ProgramState.h"

namespace {

std::string folder;

// The folder of `years` of history with the logs that go with it: an entry for every run, on
// the day of its last record. Every seventh discharge ran until the battery was empty and kept
// the remaining time it showed, so the report reads the minutes of the latest such runs.
std::string LogsOfYears(int years) {
  const std::string logs = folder + "/logs-" + std::to_string(years) + "/";
  if (std::filesystem::exists(logs + "zellwart.db")) return logs;
  std::filesystem::create_directory(logs);
  std::filesystem::copy_file(BenchHistoryOfYears(folder, years), logs + "zellwart.db");
  sqlite3* db = nullptr;
  sqlite3_open(std::string(logs + "zellwart.db").c_str(), &db);
  sqlite3_exec(db,
               "UPDATE runs SET ran_to_empty = 1 WHERE mode = 1 AND id % 7 = 0;"
               "UPDATE run_minutes SET estimate_minutes = 160 - minute;",
               nullptr, nullptr, nullptr);
  std::string text[2];
  int count[2] = {0, 0};
  sqlite3_stmt* runs = nullptr;
  sqlite3_prepare_v2(db, "SELECT mode, minutes, last_record_at FROM runs ORDER BY id", -1, &runs,
                     nullptr);
  while (sqlite3_step(runs) == SQLITE_ROW) {
    const int mode = sqlite3_column_int(runs, 0);
    int year, month, day;
    std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(runs, 2)), "%d-%d-%d", &year,
                &month, &day);
    char entry[64];
    std::snprintf(entry, sizeof entry, "%d\r\n%02d.%02d.%d\r\n", sqlite3_column_int(runs, 1), day,
                  month, year - 1900);
    text[mode] += entry;
    ++count[mode];
  }
  sqlite3_finalize(runs);
  sqlite3_close(db);
  const char* names[] = {"countdwn.txt", "dischrge.txt"};
  for (int mode = 0; mode < 2; ++mode) {
    std::ofstream(logs + names[mode], std::ios::binary) << count[mode] << "\r\n" << text[mode];
  }
  return logs;
}

// Opens the history of `years` for reading, with its folder as the program's.
bool OpenYears(benchmark::State& state, HistoryStore& store) {
  ProgramDir = LogsOfYears(static_cast<int>(state.range(0)));
  if (store.OpenForReading(ProgramDir + "zellwart.db", 0)) return true;
  state.SkipWithError("open failed");
  return false;
}

void BM_ExportCsv(benchmark::State& state) {
  HistoryStore store;
  if (!OpenYears(state, store)) return;
  for (auto _ : state) {
    if (!ExportRuns(folder + "/runs.csv", {Countdown, Discharge}, &store).Written)
      state.SkipWithError("export failed");
  }
}

void BM_Report(benchmark::State& state) {
  HistoryStore store;
  if (!OpenYears(state, store)) return;
  for (auto _ : state) {
    if (!WriteReport(folder + "/report.html", &store, kBenchNoon, {}, 10).Written)
      state.SkipWithError("report failed");
  }
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(folder + "/report.html"));
}

BENCHMARK(BM_ExportCsv)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 0);
  char pattern[] = "./zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  folder = std::filesystem::absolute(pattern).string();

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintRatio(reporter, "report 1 year / CSV export", "BM_Report/1", "BM_ExportCsv/1");
  PrintRatio(reporter, "report 10 years / CSV export", "BM_Report/10", "BM_ExportCsv/10");
  PrintRatio(reporter, "report 10 years / 1 year", "BM_Report/10", "BM_Report/1");
  benchmark::Shutdown();

  std::filesystem::remove_all(folder);
  return 0;
}
