/*
 * Builds the string ids of planet-part and minion-level rows from their numbers.
 */
#include "data/planet_data.h"

#include <fmt/format.h>

namespace orbit {

// Planet 7, part 2, grade 3 gives "00007_2_03".
std::string PlanetPartData::ConvertToId(int id, int index, int grade) {
  return fmt::format("{:05}_{}_{:02}", id, index, grade);
}

void PlanetPartData::Deserialize(const Json&) { Id = ConvertToId(PlanetId, Index, Grade); }

void MinionLevelData::Deserialize(const Json&) { Id = fmt::format("{}_{}", MinionId, MinionLevel); }

}  // namespace orbit
