// One minion: the server's record of it and its table row, either of which may be missing.
#pragma once

#include <memory>
#include <optional>

#include "data/planet_data.h"
#include "network/planet_entities.h"

namespace orbit {

class MinionModel {
 public:
  MinionModel() = default;
  MinionModel(std::optional<MinionEntity> entity, Row<MinionData> data) { Set(std::move(entity), std::move(data)); }

  const std::optional<MinionEntity>& Entity() const { return m_Entity; }
  const Row<MinionData>& Data() const { return m_Data; }

  // Without a row, the record's own is looked up.
  void Set(std::optional<MinionEntity> entity, Row<MinionData> data);

 private:
  std::optional<MinionEntity> m_Entity;
  Row<MinionData> m_Data;
};

}  // namespace orbit
