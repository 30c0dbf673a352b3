#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

class SqliteConnection;

// One prepared statement on a connection. Binding counts parameters from 1, columns from 0; an
// empty optional binds and reads as NULL. Failures are noted on the connection.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool IsValid() const { return statement_ != nullptr; }

  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, const std::string& value);
  SqliteStatement& Bind(int index, std::optional<double> value);
  SqliteStatement& Bind(int index, std::optional<int> value);
  SqliteStatement& Bind(int index, std::optional<std::int64_t> value);

  // Runs a statement without rows; true when it is done.
  bool Run();
  // Steps to the next row; false at the end or on a failure.
  bool Next();
  // Whether every step so far went well.
  bool Succeeded() const { return ok_; }

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::optional<std::string> OptionalText(int column) const;
  std::optional<double> OptionalDouble(int column) const;
  std::optional<int> OptionalInt(int column) const;
  std::optional<std::int64_t> OptionalInt64(int column) const;

 private:
  SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
  bool ok_ = true;
};
