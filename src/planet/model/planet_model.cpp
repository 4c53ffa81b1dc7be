/*
 * Turns a planet's table row and a reply's part entities into part models, and derives the stars,
 * the completion and the badge from them. Both Set overloads parse every key before they touch the
 * model and end in Apply, which updates or adds parts and then rebuilds m_GradedParts. The figures
 * are summed over that list, so they hold only once Apply has finished.
 */
#include "planet/model/planet_model.h"

#include <algorithm>
#include <stdexcept>

#include "app/services/locale_manager.h"
#include "data/asset_data_manager.h"
#include "foundation/convert_extensions.h"

namespace orbit {

std::string PlanetModel::ShareUrl() const {
  const std::string link = LocaleManager::GetLink(fmt::format("planet_{}", Id()));
  return link.empty() ? LocaleManager::GetLink("planet_0") : link;
}

bool PlanetModel::IsInTables(int id) { return AssetDataManager::GetData<PlanetData>(id) != nullptr; }

bool PlanetModel::HasParts(int id) {
  return AssetDataManager::Any<PlanetPartData>([id](const PlanetPartData& row) { return row.PlanetId == id; });
}

std::shared_ptr<PlanetPartModel> PlanetModel::Item(int index) const {
  const auto part = std::ranges::find(m_Parts, index, &PlanetPartModel::Index);
  return part != m_Parts.end() ? *part : nullptr;
}

int PlanetModel::Current() const {
  int stars = 0;
  for (const auto* part : m_GradedParts) stars += part->EarnedStars();
  return stars;
}

bool PlanetModel::IsCompleted() const { return std::ranges::all_of(m_GradedParts, &PlanetPartModel::IsCompleted); }

int PlanetModel::GetBadgeCount(int64_t coin) const {
  // Price is halved for a broken part: with 150 coins, a part whose upgrade costs 200 counts if it
  // is broken (100) and not otherwise. Each part is held against the full sum, so two parts at 100
  // both count.
  const auto isAffordable = [coin](const auto* part) { return !part->IsCompleted() && coin >= part->Price(); };
  return static_cast<int>(std::ranges::count_if(m_GradedParts, isAffordable));
}

void PlanetModel::Set(int id, const PlanetParts& parts) {
  auto data = AssetDataManager::GetData<PlanetData>(id);
  if (!data) throw std::runtime_error(fmt::format("The planet table lacks planet {}", id));
  const NumberedParts numbered = ReadNumbers(parts);

  if (id != Id()) {
    for (const auto& part : m_Parts) part->Set(id, {});
    // Erasing may free parts that m_GradedParts still points to, so nothing may read that list
    // until Apply has rebuilt it.
    std::erase_if(m_Parts, [](const auto& part) { return part->Count() == 0; });
  }
  if (data != m_Data) Initialize(std::move(data));
  Apply(numbered);
}

void PlanetModel::Set(const PlanetParts& parts) { Apply(ReadNumbers(parts)); }

void PlanetModel::Notify() {
  // The loop walks a copy, because a handler may lead to Set, and a change to m_Parts would
  // invalidate the iterators.
  for (const auto& part : std::vector(m_Parts)) part->Notify();
}

void PlanetModel::Initialize(Row<PlanetData> data) {
  m_Data = std::move(data);
  m_Card = AssetDataManager::GetData<CardData>(m_Data->SpecialRewardId);
  // Summed over the part table and not over m_Parts, so parts that no reply has named yet count
  // too.
  m_Maximum = 0;
  AssetDataManager::ForEach<PlanetPartData>([this](const PlanetPartData& row) {
    if (row.PlanetId == Id()) m_Maximum += row.Star;
  });
}

PlanetModel::NumberedParts PlanetModel::ReadNumbers(const PlanetParts& parts) {
  NumberedParts numbered;
  for (const auto& [key, entity] : parts) {
    const auto index = ParseInt(key);
    if (!index) throw std::runtime_error(fmt::format("\"{}\" is not a part number", key));
    numbered.emplace_back(*index, entity);
  }
  return numbered;
}

void PlanetModel::Apply(const NumberedParts& parts) {
  // Parts that the reply does not name keep their state, and a number that comes twice ends with
  // its last entity.
  for (const auto& [index, entity] : parts) {
    auto part = Item(index);
    if (!part) part = m_Parts.emplace_back(std::make_shared<PlanetPartModel>(index, Id()));
    part->Set(Id(), entity);
  }
  m_GradedParts.clear();
  for (const auto& part : m_Parts) {
    if (part->Count() > 0) m_GradedParts.push_back(part.get());
  }
}

}  // namespace orbit
