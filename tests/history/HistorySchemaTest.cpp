// A new database gets the latest tables from one script; a file of an older program gets them
// step by step. Both must end with the same tables, or a program reading one of them would
// find other columns, keys or constraints than in the other.

#include "history/HistorySchema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "history/SqliteConnection.h"
#include "support/TempFolder.h"

namespace {

// Runs of white space as one space, so that the layout of a statement does not count.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The rows of a query (its one parameter bound to name) as lines of '|'-separated values.
std::string Rows(SqliteConnection& db, const char* sql, const std::string& name = "") {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db.Handle(), sql, -1, &query, nullptr) != SQLITE_OK) return "(error)";
  if (sqlite3_bind_parameter_count(query) > 0)
    sqlite3_bind_text(query, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  std::string rows;
  while (sqlite3_step(query) == SQLITE_ROW) {
    for (int column = 0; column < sqlite3_column_count(query); ++column) {
      const unsigned char* value = sqlite3_column_text(query, column);
      rows += column > 0 ? "|" : "  ";
      rows += value ? Collapsed(reinterpret_cast<const char*>(value)) : "NULL";
    }
    rows += "\n";
  }
  sqlite3_finalize(query);
  return rows;
}

std::vector<std::string> Names(SqliteConnection& db, const char* type) {
  std::vector<std::string> names;
  const std::string rows =
      Rows(db, "SELECT name FROM sqlite_schema WHERE type = ? ORDER BY name", type);
  size_t start = 0;
  for (size_t end; (end = rows.find('\n', start)) != std::string::npos; start = end + 1)
    names.push_back(rows.substr(start + 2, end - start - 2));
  return names;
}

// The CHECK constraints of a CREATE TABLE text, sorted: an added column's stand at the end of
// the text, a new table's where the column is.
std::string Checks(const std::string& createTable) {
  std::string upper = createTable;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  std::vector<std::string> checks;
  for (size_t at = upper.find("CHECK"); at != std::string::npos; at = upper.find("CHECK", at)) {
    const size_t open = upper.find('(', at);
    size_t close = open;
    for (int depth = 0; close < upper.size(); ++close) {
      depth += upper[close] == '(' ? 1 : upper[close] == ')' ? -1 : 0;
      if (depth == 0) break;
    }
    checks.push_back(Collapsed(createTable.substr(open, close + 1 - open)));
    at = close;
  }
  std::sort(checks.begin(), checks.end());
  std::string text;
  for (const std::string& check : checks) text += "  check " + check + "\n";
  return text;
}

// What counts of a database's tables: each table's columns (name, type, not null, default,
// key), its row ids, foreign keys and checks, and each index with its columns and condition.
std::string SchemaOf(SqliteConnection& db) {
  std::string schema = "version" + Rows(db, "PRAGMA user_version");
  for (const std::string& table : Names(db, "table")) {
    schema += "table " + table + "\n";
    schema += Rows(db, "SELECT wr, strict FROM pragma_table_list WHERE name = ?", table);
    schema += Rows(db,
                   "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) "
                   "ORDER BY cid",
                   table);
    schema += Rows(db,
                   "SELECT \"table\", \"from\", \"to\", on_update, on_delete FROM "
                   "pragma_foreign_key_list(?) ORDER BY id, seq",
                   table);
    schema += Checks(Rows(db, "SELECT sql FROM sqlite_schema WHERE name = ?", table));
  }
  for (const std::string& index : Names(db, "index")) {
    schema += "index " + index + "\n";
    schema += Rows(db, "SELECT tbl_name, sql FROM sqlite_schema WHERE name = ?", index);
    schema += Rows(db,
                   "SELECT seqno, cid, name, desc, coll, key FROM pragma_index_xinfo(?) "
                   "ORDER BY seqno",
                   index);
  }
  return schema;
}

TEST(HistorySchemaTest, ANewFileHasTheTablesTheStepsGiveAFileOfEveryEarlierVersion) {
  TempFolder folder;
  SqliteConnection fresh;
  ASSERT_TRUE(fresh.Open(folder.File("new.db"), true, 0));
  ASSERT_TRUE(HistorySchema::Migrate(fresh));
  const std::string expected = SchemaOf(fresh);
  // What the description must see, so that it cannot pass by seeing nothing.
  for (const char* part :
       {"runs|CREATE INDEX runs_unfinished ON runs (ended_at) WHERE ended_at IS NULL",
        "minute_deviation_w|REAL", "check (load_kind IN (0, 1))", "table run_sleeps\n  1|0",
        "runs|run_id|id|NO ACTION|CASCADE"}) {
    EXPECT_NE(expected.find(part), std::string::npos) << part << "\n" << expected;
  }

  // From a new file by the steps alone (the latest version), and from every version before.
  for (int version = 1; version <= HistorySchema::LatestVersion(); ++version) {
    SCOPED_TRACE(version);
    SqliteConnection older;
    ASSERT_TRUE(older.Open(folder.File("v" + std::to_string(version) + ".db"), true, 0));
    ASSERT_TRUE(HistorySchema::StepTo(older, version));
    EXPECT_EQ(older.QueryInt("PRAGMA user_version", -1), version);
    ASSERT_TRUE(HistorySchema::Migrate(older));
    EXPECT_EQ(SchemaOf(older), expected);
  }
}

}  // namespace
