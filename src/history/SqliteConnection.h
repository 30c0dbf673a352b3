#pragma once

#include <sqlite3.h>

#include <string>

// One open SQLite database. Failures leave their text in LastError.
class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  // Takes over the other's database, which it leaves closed.
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;

  // Opens the file; with create, makes it when it is missing. False when it cannot be opened.
  bool Open(const std::string& path, bool create, int busyTimeoutMs);
  // Opens an existing file for reading only: nothing done through this connection changes it.
  bool OpenReadOnly(const std::string& path, int busyTimeoutMs);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs statements without results. False on the first that fails.
  bool Exec(const char* sql);
  // The first column of the first row of a query as an integer, or fallback.
  long long QueryInt(const char* sql, long long fallback);

  // The result code of the last failure (SQLITE_OK when none) and its text.
  int LastCode() const { return lastCode_; }
  const std::string& LastError() const { return lastError_; }
  // Ends an open transaction without keeping it; a failure here changes nothing.
  void Rollback();

  // Notes a failure of a call made on Handle() (with SQLite's text, or the one given); false.
  bool Fail(int code);
  bool Fail(int code, const std::string& text);

  sqlite3* Handle() const { return db_; }

 private:
  bool OpenWith(const std::string& path, int flags, int busyTimeoutMs);

  sqlite3* db_ = nullptr;
  int lastCode_ = SQLITE_OK;
  std::string lastError_;
};
