/*
 * Fills the fields that no single column holds: a reward's key, joined from collection and type,
 * and a pack's two grades.
 */
#include "data/card_data.h"

#include <fmt/format.h>

namespace orbit {

void CardCollectionRewardData::Deserialize(const Json&) {
  Id = fmt::format("{}_{}", CollectionId, EnumName(RewardType));
}

void CardPackData::Deserialize(const Json& data) {
  Chances = {ToObject<int>(data, "high_chance_grade1"), ToObject<int>(data, "high_chance_grade2")};
}

}  // namespace orbit
