/*
 * Keeps the preferences in one SQLite table, with a row for each key. Open connects, reads every
 * row and checks the file; if that reveals damage, it moves the file away and writes the rows read
 * so far into a new one. Write then changes a set of keys in a single transaction over the
 * connection that Open left behind, so Open must come first. SQLite's status codes become
 * exceptions in Check, and their type decides between rebuilding and giving up.
 */
#include "engine/storage/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ranges>

#include "engine/core/c_handle.h"
#include "engine/core/startup_error.h"
#include "engine/storage/files.h"
#include "engine/storage/write_fault.h"

namespace engine {
namespace {

// The file is there and can be read, but it is not a sound store of ours.
class Damage : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Sorts failures into two kinds. Damage makes Open rebuild the file; the rest, such as a full disk
// or a locked file, leaves it alone. SQLITE_ERROR counts as damage because it is also what SQLite
// reports when the table lacks the expected columns.
void Check(int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
    throw Damage(sqlite3_errstr(status));
  }
  throw std::runtime_error(sqlite3_errstr(status));
}

void Execute(sqlite3* database, const char* sql) {
  Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
    // After a failed prepare the pointer is null, so throwing before this line leaks nothing.
    handle_.reset(prepared);
  }

  // SQLite counts places from 1 here, but result columns from 0 in Text and Value.
  void Bind(int place, int value) { Check(sqlite3_bind_int(handle_.get(), place, value)); }
  void Bind(int place, float value) { Check(sqlite3_bind_double(handle_.get(), place, value)); }
  // The text must outlive the statement.
  void Bind(int place, const std::string& text) {
    // The null destructor tells SQLite not to copy the text.
    Check(sqlite3_bind_text64(handle_.get(), place, text.data(), text.size(), nullptr, SQLITE_UTF8));
  }

  // Whether there is another row.
  bool Step() {
    const int status = sqlite3_step(handle_.get());
    Check(status);
    return status == SQLITE_ROW;
  }

  [[nodiscard]] std::string Text(int column) const {
    // The text has to be fetched before its length, since fetching may convert the value and the
    // length is that of the converted form. Taking the length from SQLite also keeps zero bytes
    // inside a text.
    const unsigned char* text = sqlite3_column_text(handle_.get(), column);
    return {text, text + sqlite3_column_bytes(handle_.get(), column)};
  }

  // The value column is declared without a type, so SQLite keeps each value as it was bound, and
  // the stored type tells an int from a float: 1 comes back as an int, 1.0f as a float.
  [[nodiscard]] PreferenceValue Value(int column) const {
    const int type = sqlite3_column_type(handle_.get(), column);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(handle_.get(), column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(handle_.get(), column));
    return Text(column);
  }

 private:
  CHandle<sqlite3_stmt, sqlite3_finalize> handle_;
};

// A key that is absent from the values is deleted. With the keys "a" and "b" and the values {"a":
// 1}, Write replaces the row of "a" and removes that of "b".
void WriteKey(sqlite3* database, const std::string& key, const PreferenceValues& values) {
  const auto entry = values.find(key);
  const bool isKept = entry != values.end();
  Statement change(
      database, isKept ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
  change.Bind(1, key);
  if (isKept) std::visit([&change](const auto& value) { change.Bind(2, value); }, entry->second);
  change.Step();
}

}  // namespace

// SQLite refuses to close while a prepared statement exists. Statements here are locals, so they
// are finalized before the connection goes.
void PreferenceFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceValues PreferenceFile::Open() try {
  PreferenceValues values;
  try {
    Connect();
    ReadInto(values);
  } catch (const Damage&) {
    // ReadInto fills the map row by row, so it still holds what was read before the damage was
    // met.
    Rebuild(values);
  }
  return values;
} catch (const std::runtime_error& error) {
  throw StartupError(fmt::format("Cannot open {}: {}", path_.string(), error.what()));
}

void PreferenceFile::Write(const PreferenceKeys& keys, const PreferenceValues& values, Survives survives) {
  // Stands outside the try block, so a failure made here is thrown as it is, before any
  // transaction has begun.
  WriteFault::Check(path_);
  sqlite3* database = database_.get();
  try {
    // Setting the version gives even an empty commit something to sync, and the earlier commits with it.
    Execute(database, survives == Survives::PowerCut
                          ? "PRAGMA synchronous = FULL; BEGIN; PRAGMA user_version = 1"
                          : "PRAGMA synchronous = NORMAL; BEGIN");
    for (const std::string& key : keys) WriteKey(database, key, values);
    Execute(database, "COMMIT");
  } catch (const std::runtime_error& error) {
    // The result is ignored: if BEGIN itself failed there is nothing to roll back, and the first
    // error is the one to report.
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path_.string(), error.what()));
  }
}

// With a write-ahead log a commit need not wait for the disk. Held exclusively, the log needs no index file,
// so the store also opens on a full disk.
void PreferenceFile::Connect() {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(std::filesystem::absolute(path_).c_str(), &opened);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the
  // status is checked.
  database_.reset(opened);
  Check(status);
  // Opening does not yet read the file. One that is not a database is first noticed by these
  // statements.
  Execute(opened,
          "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void PreferenceFile::ReadInto(PreferenceValues& values) {
  Statement rows(database_.get(), "SELECT key, value FROM preferences");
  while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
  // Comes after the rows, so that a file that fails the check has already given up what it could.
  // A sound file yields the single row "ok".
  Statement check(database_.get(), "PRAGMA quick_check");
  if (!check.Step() || check.Text(0) != "ok") throw Damage("failed its check");
}

void PreferenceFile::Rebuild(const PreferenceValues& salvaged) {
  // Closing would otherwise fold the log into the damaged file and remove it.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Both files are moved only once the connection has let go of them.
  database_.reset();
  if (!SetAside(path_)) throw std::runtime_error("it is damaged and cannot be set aside");
  // A log left under the old name would lie beside the new database as if it belonged to it. There
  // may be none, so the result is not checked.
  SetAside(path_.string() + "-wal");
  wasSetAside_ = true;
  Connect();
  const auto keys = std::views::keys(salvaged);
  Write({keys.begin(), keys.end()}, salvaged, Survives::PowerCut);
}

}  // namespace engine
