#pragma once

class SqliteConnection;

// The history's tables, versioned through SQLite's user_version: each version has one migration
// that takes a database of the version before to it, run in one transaction together with the
// new version number, so a database is always at one whole version. A new database gets the
// latest version's tables in one script instead of all the steps.
class HistorySchema {
 public:
  static int LatestVersion();
  // Brings the database up to the latest version. False when a migration fails (the database
  // stays at the version it had) or when a newer program made the database.
  static bool Migrate(SqliteConnection& connection);
  // Takes the database up to the version by the migration steps alone, a new one too: the file
  // an older program left.
  static bool StepTo(SqliteConnection& connection, int version);
};
