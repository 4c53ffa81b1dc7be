// The content folder: the files it serves, and the data tables as the rules read them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "sandbox/core/wire.h"
#include "sandbox/sandbox.h"

namespace sandbox {

struct LevelRow {
  int64_t DefaultCoins;
  int InviteSpins, MaxShields, MaxSpins, ChargeSpins;
};

struct GradeRow {
  int64_t Price;
  int Stars;
};

class Content {
 public:
  explicit Content(std::filesystem::path folder);

  // Nothing for a path that names no file or leads out of the folder.
  std::optional<std::string> File(std::string_view path) const;

  // A table is read when it is first asked for.
  const Json& Table(const std::string& name);
  std::vector<Json> Where(const std::string& table, const char* column, const Json& value);
  const Json* Find(const std::string& table, const char* column, const Json& value);
  // Refuses the request when there is no row with that id.
  const Json& Row(const std::string& table, const Json& id);

  int LastLevel() const { return static_cast<int>(m_Levels.size()); }
  const LevelRow& Level(int level) const { return m_Levels.at(level - 1); }
  // The first entry is grade 1.
  const std::vector<GradeRow>& Grades(int planet, int part) const { return m_Grades.at(planet).at(part); }
  Planet Unbuilt(int planet) const;
  int Stars(int planet, const Planet& parts) const;
  // What building every planet of the chain before this level earns.
  int StarsBelow(int level) const;

 private:
  std::filesystem::path m_Folder;
  std::map<std::string, Json> m_Tables;
  std::vector<LevelRow> m_Levels;
  std::map<int, std::map<int, std::vector<GradeRow>>> m_Grades;
};

}  // namespace sandbox
