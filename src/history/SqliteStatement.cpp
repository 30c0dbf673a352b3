/*
 * Prepares one statement when it is made and steps it through Next. A failed prepare leaves the
 * statement null, so every Bind and step does nothing and IsValid is false. Failures are noted on
 * the connection through Fail, and ok_ stays false after the first one, so no later step runs.
 * Binds return the statement so that calls can be chained; the column readers expect a current
 * row, one for which Next returned true.
 */
#include "history/SqliteStatement.h"

#include "history/SqliteConnection.h"

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql)
    : connection_(connection) {
  if (!connection.IsOpen()) {
    // Fail returns false, which becomes ok_.
    ok_ = connection.Fail(SQLITE_MISUSE);
    return;
  }
  const int code = sqlite3_prepare_v2(connection.Handle(), sql, -1, &statement_, nullptr);
  // The statement stays null, so the Bind, Run and Next calls that follow do nothing.
  if (code != SQLITE_OK) ok_ = connection.Fail(code);
}

SqliteStatement::~SqliteStatement() {
  // Finalizing a null statement does nothing, so a failed prepare needs no check here.
  sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  if (statement_) sqlite3_bind_int64(statement_, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const std::string& value) {
  if (statement_) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away once Bind returns.
    sqlite3_bind_text(statement_, index, value.c_str(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
  }
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::optional<double> value) {
  if (!statement_) return *this;
  if (value) {
    sqlite3_bind_double(statement_, index, *value);
  } else {
    sqlite3_bind_null(statement_, index);
  }
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::optional<int> value) {
  if (!statement_) return *this;
  if (value) {
    sqlite3_bind_int(statement_, index, *value);
  } else {
    sqlite3_bind_null(statement_, index);
  }
  return *this;
}

bool SqliteStatement::Run() {
  // Steps past any rows until the statement is done or a step fails; ok_ tells which of the two it
  // was.
  while (Next()) {
  }
  return ok_;
}

bool SqliteStatement::Next() {
  // After a failed step no further step runs, and the first failure stays the one noted on the
  // connection.
  if (!statement_ || !ok_) return false;
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  // SQLITE_DONE ends the rows without a failure.
  if (code != SQLITE_DONE) ok_ = connection_.Fail(code);
  return false;
}

std::int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // A NULL column reads as empty text; OptionalText tells the two apart.
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
  // The type is asked before any read, because a read may convert the column's value.
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return Text(column);
}

std::optional<double> SqliteStatement::OptionalDouble(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_double(statement_, column);
}

SqliteStatement& SqliteStatement::Bind(int index, std::optional<std::int64_t> value) {
  if (!statement_) return *this;
  if (value) {
    sqlite3_bind_int64(statement_, index, *value);
  } else {
    sqlite3_bind_null(statement_, index);
  }
  return *this;
}

std::optional<std::int64_t> SqliteStatement::OptionalInt64(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int64(statement_, column);
}

std::optional<int> SqliteStatement::OptionalInt(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int(statement_, column);
}
