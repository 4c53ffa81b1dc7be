/*
 * Reads the content folder, both as raw files for the client and as parsed tables for the rules.
 * The constructor turns the level and planet part tables into typed rows, which the star counts
 * and Unbuilt work from. Other tables go through Table, which parses a file once and keeps it, so
 * pointers and references into it stay valid as more tables load.
 */
#include "sandbox/core/content.h"

#include <algorithm>
#include <fstream>

namespace sandbox {

Content::Content(std::filesystem::path folder) : m_Folder(std::filesystem::weakly_canonical(folder / "")) {
  // A trailing slash would leave an empty last component, and the comparison in File would then
  // match no file.
  if (!m_Folder.has_filename()) m_Folder = m_Folder.parent_path();
  for (const Json& row : Table("level")) {
    // The position in the file is the level: Level(1) reads the first row. Grades depend on the
    // order of their rows in the same way.
    m_Levels.push_back({row.at("default_coins"), row.at("invite_spins"), row.at("max_shields"), row.at("max_spins"),
                        row.at("charge_spins")});
  }
  for (const Json& row : Table("planet_parts")) {
    m_Grades[row.at("id")][row.at("part")].push_back({row.at("upgrade"), row.at("stars")});
  }
}

std::optional<std::string> Content::File(std::string_view path) const {
  // The system's file calls stop at a NUL, so such a path would open another file than the one it
  // spells.
  if (path.find('\0') != path.npos) return std::nullopt;
  std::error_code error;
  const auto file = std::filesystem::canonical(m_Folder / path, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // Compared by component after links and ".." are resolved. For a folder /srv/content, the file
  // /srv/content2/a is turned down, though it would pass as a plain text prefix.
  if (std::ranges::mismatch(m_Folder, file).in1 != m_Folder.end()) return std::nullopt;

  std::string bytes(std::filesystem::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

const Json& Content::Table(const std::string& name) {
  if (const auto known = m_Tables.find(name); known != m_Tables.end()) return known->second;
  const auto text = File("gamedata/" + name + ".json");
  if (!text) throw std::runtime_error("no table \"" + name + "\" under " + m_Folder.string());
  return m_Tables[name] = Json::parse(*text);
}

std::vector<Json> Content::Where(const std::string& table, const char* column, const Json& value) {
  std::vector<Json> rows;
  for (const Json& row : Table(table)) {
    if (row.at(column) == value) rows.push_back(row);
  }
  return rows;
}

const Json* Content::Find(const std::string& table, const char* column, const Json& value) {
  for (const Json& row : Table(table)) {
    if (row.at(column) == value) return &row;
  }
  return nullptr;
}

const Json& Content::Row(const std::string& table, const Json& id) {
  const Json* row = Find(table, "id", id);
  if (!row) throw Refusal(ErrorCode::BadRequest, "no such row in " + table);
  return *row;
}

Planet Content::Unbuilt(int planet) const {
  Planet parts;
  for (const auto& [number, grades] : m_Grades.at(planet)) parts[number] = {};
  return parts;
}

int Content::Stars(int planet, const Planet& parts) const {
  int stars = 0;
  for (const auto& [number, part] : parts) {
    // Grades add up: at grade 2, a part whose grades give 1 and 2 stars counts 3. A broken part
    // counts in full.
    for (int grade = 0; grade < part.Grade; ++grade) stars += Grades(planet, number).at(grade).Stars;
  }
  return stars;
}

int Content::StarsBelow(int level) const {
  int stars = 0;
  // Level 3 sums planets 1 and 2, and level 1 gives 0.
  for (int planet = 1; planet < level; ++planet) {
    for (const auto& [number, grades] : m_Grades.at(planet)) {
      for (const GradeRow& grade : grades) stars += grade.Stars;
    }
  }
  return stars;
}

}  // namespace sandbox
