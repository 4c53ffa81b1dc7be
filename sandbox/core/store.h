// The players, the secrets that lead to them and their push messages, in SQLite.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

#include "sandbox/core/player.h"

struct sqlite3;

namespace sandbox {

// Stored by number. A platform's credentials are of the kind with that platform's number.
enum class KeyKind { Token = 100, Session = 101, Push = 102, Receipt = 103 };
inline KeyKind CredentialOf(Platform platform) { return static_cast<KeyKind>(platform); }

class Store {
 public:
  // Undoes everything done in its lifetime unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void Commit();

   private:
    Store& m_Store;
  };

  // An empty folder keeps everything in memory.
  explicit Store(const std::filesystem::path& folder);

  int UnusedId();
  Player Load(int id);
  void Save(const Player& player);

  // Only the digest of a key is stored.
  std::optional<int> Owner(KeyKind kind, std::string_view key);
  void Bind(KeyKind kind, std::string_view key, int player);
  void Unbind(KeyKind kind, int player);

  void AddPush(int player, const Json& data);
  Json TakePushes(int player);

 private:
  using Value = std::variant<int, std::string>;
  // The first column of each row.
  std::vector<std::string> Run(const char* sql, const std::vector<Value>& values = {});

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

}  // namespace sandbox
