#include "runs/DeletedEntries.h"

#include <algorithm>

std::vector<bool> DeletedEntries(const std::vector<LogEntryKey>& before,
                                 const std::vector<bool>& kept,
                                 const std::vector<LogEntryKey>& now) {
  std::vector<bool> deleted(now.size(), false);
  // Both lists in log order: each entry now is the next one of before that equals it, or one
  // that came since.
  auto next = before.begin();
  for (size_t i = 0; i < now.size(); ++i) {
    const auto found = std::find(next, before.end(), now[i]);
    if (found == before.end()) continue;
    const size_t index = static_cast<size_t>(found - before.begin());
    deleted[i] = index < kept.size() && !kept[index];
    next = found + 1;
  }
  return deleted;
}
