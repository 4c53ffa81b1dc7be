/*
 * Keeps players, their keys and their waiting pushes in an SQLite database. Every statement goes
 * through Run, apart from the rollback, and Run throws when SQLite reports a failure. A
 * Transaction groups statements: it begins when constructed and rolls back when destroyed, unless
 * Commit came first. Player state is stored whole as JSON text, and keys only as digests.
 */
#include "sandbox/core/store.h"

#include <sqlite3.h>

#include "sandbox/core/encoding.h"

namespace sandbox {

// Takes the write lock at once, so that a wait for another writer happens here and not halfway
// through. SQLite doesn't nest transactions: beginning a second one while the first is open
// throws.
Store::Transaction::Transaction(Store& store) : m_Store(store) { store.Run("BEGIN IMMEDIATE"); }

Store::Transaction::~Transaction() {
  sqlite3* database = m_Store.m_Database.get();
  // Autocommit is on again after a commit, or after SQLite rolled back by itself, and then nothing
  // is left to undo. Run isn't used because it can throw, which in a destructor would end the
  // program.
  if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() { m_Store.Run("COMMIT"); }

Store::Store(const std::filesystem::path& folder) : m_Database(nullptr, sqlite3_close) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  // With no folder the database lives in memory and is gone once closed.
  const std::string file = folder.empty() ? ":memory:" : std::filesystem::absolute(folder / "players.sqlite").string();
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  // Owned before the status is checked, because a failed open can still return a handle that needs
  // closing.
  m_Database.reset(database);
  if (status != SQLITE_OK) throw std::runtime_error("cannot open " + file + ": " + sqlite3_errstr(status));

  sqlite3_busy_timeout(database, 5000);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");  // Outlives a killed process without waiting for the disk at each spin.
  Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, state TEXT NOT NULL)");
  Run("CREATE TABLE IF NOT EXISTS keys (kind INTEGER, digest TEXT, player INTEGER, PRIMARY KEY (kind, digest))");
  Run("CREATE TABLE IF NOT EXISTS pushes (player INTEGER, data TEXT NOT NULL)");
}

// The first player gets 1001. The number isn't reserved: until a player is saved under it, the
// next call returns it again.
int Store::UnusedId() { return std::stoi(Run("SELECT coalesce(max(id), 1000) + 1 FROM players").at(0)); }

Player Store::Load(int id) {
  const auto rows = Run("SELECT state FROM players WHERE id = ?", {id});
  Require(!rows.empty(), "no such player", ErrorCode::BadRequest);
  return ParsePlayer(rows[0]);
}

void Store::Save(const Player& player) { Run("REPLACE INTO players VALUES (?, ?)", {player.Id, Serialized(player)}); }

std::optional<int> Store::Owner(KeyKind kind, std::string_view key) {
  const auto rows = Run("SELECT player FROM keys WHERE kind = ? AND digest = ?", {static_cast<int>(kind), Digest(key)});
  return rows.empty() ? std::nullopt : std::optional(std::stoi(rows[0]));
}

// A key has one owner, so binding it again moves it to the new player. A player can hold several
// keys of a kind.
void Store::Bind(KeyKind kind, std::string_view key, int player) {
  Run("REPLACE INTO keys VALUES (?, ?, ?)", {static_cast<int>(kind), Digest(key), player});
}

void Store::Unbind(KeyKind kind, int player) {
  Run("DELETE FROM keys WHERE kind = ? AND player = ?", {static_cast<int>(kind), player});
}

void Store::AddPush(int player, const Json& data) { Run("INSERT INTO pushes VALUES (?, ?)", {player, data.dump()}); }

Json Store::TakePushes(int player) {
  Json pushes = Json::array();
  for (const std::string& data : Run("SELECT data FROM pushes WHERE player = ? ORDER BY rowid", {player})) {
    pushes.push_back(Json::parse(data));
  }
  // Skipped when nothing waits, which spares a write.
  if (!pushes.empty()) Run("DELETE FROM pushes WHERE player = ?", {player});
  return pushes;
}

// Runs a single statement and returns the first column of each row as text. That column must not
// be NULL, hence the coalesce in UnusedId.
std::vector<std::string> Store::Run(const char* sql, const std::vector<Value>& values) {
  const auto expect = [&](int status, int wanted) {
    if (status != wanted) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_Database.get()));
  };
  sqlite3_stmt* statement = nullptr;
  expect(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr), SQLITE_OK);
  // Finalizes the statement on every way out, including the throws below.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  for (int position = 1; const Value& value : values) {
    const auto* text = std::get_if<std::string>(&value);
    // SQLITE_STATIC makes SQLite use the text in place without a copy. The values outlive the
    // statement, so the pointers stay good.
    expect(text ? sqlite3_bind_text(statement, position, text->data(), text->size(), SQLITE_STATIC)
                : sqlite3_bind_int(statement, position, std::get<int>(value)),
           SQLITE_OK);
    ++position;
  }
  std::vector<std::string> rows;
  int status;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  // The loop stops at any status but a row. Only SQLITE_DONE means success; a busy database or a
  // broken constraint throws here.
  expect(status, SQLITE_DONE);
  return rows;
}

}  // namespace sandbox
