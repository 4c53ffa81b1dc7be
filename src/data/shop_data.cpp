/*
 * Joins a package's or bonus group's id with the line's order: "5_2".
 */
#include "data/shop_data.h"

#include <fmt/format.h>

namespace orbit {

void PackageData::Deserialize(const Json&) { Id = fmt::format("{}_{}", PackageId, OrderIndex); }

void DailyBonusData::Deserialize(const Json&) { Id = fmt::format("{}_{}", GroupId, OrderIndex); }

}  // namespace orbit
