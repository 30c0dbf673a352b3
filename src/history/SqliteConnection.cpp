/*
 * Wraps one sqlite3 handle. Both open calls go through OpenWith, which first closes any database
 * held before, and every failure goes through Fail, which keeps its code and text for LastCode and
 * LastError. The connection owns its handle and closes it when destroyed or moved onto; statements
 * use it through Handle and report their failures back through Fail.
 */
#include "history/SqliteConnection.h"

#include <utility>

SqliteConnection::~SqliteConnection() {
  Close();
}

bool SqliteConnection::Open(const std::string& path, bool create, int busyTimeoutMs) {
  return OpenWith(path, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), busyTimeoutMs);
}

bool SqliteConnection::OpenReadOnly(const std::string& path, int busyTimeoutMs) {
  return OpenWith(path, SQLITE_OPEN_READONLY, busyTimeoutMs);
}

bool SqliteConnection::OpenWith(const std::string& path, int flags, int busyTimeoutMs) {
  Close();
  // In this mode SQLite does not guard the connection itself, so it must not be used from two
  // threads at once.
  flags |= SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // sqlite3_open_v2 usually returns a handle even when it fails, so Fail reads its message
    // before Close releases it.
    Fail(code);
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  // On a locked database, calls wait up to this many milliseconds before they fail as busy.
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  return true;
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = other.db_;
    other.db_ = nullptr;
    lastCode_ = other.lastCode_;
    lastError_ = std::move(other.lastError_);
  }
  return *this;
}

void SqliteConnection::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteConnection::Exec(const char* sql) {
  if (!db_) return Fail(SQLITE_MISUSE);
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  // Fail returns false, so a failure yields false with its code and text noted.
  return code == SQLITE_OK || Fail(code);
}

long long SqliteConnection::QueryInt(const char* sql, long long fallback) {
  if (!db_) return fallback;
  sqlite3_stmt* statement = nullptr;
  long long value = fallback;
  int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
  }
  // A query without a row keeps the fallback and notes no failure; only a failed prepare or step
  // is noted.
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) Fail(code);
  sqlite3_finalize(statement);
  return value;
}

bool SqliteConnection::Fail(int code) {
  lastCode_ = code;
  // Without a handle there is no connection message, only the general text for the code.
  lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return false;
}

bool SqliteConnection::Fail(int code, const std::string& text) {
  lastCode_ = code;
  lastError_ = text;
  return false;
}

void SqliteConnection::Rollback() {
  // Outside a transaction SQLite is in autocommit mode and there is nothing to end; the ROLLBACK's
  // own result is not looked at.
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
