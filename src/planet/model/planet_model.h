// One planet: its table row, its parts and the figures that follow from them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/card_data.h"
#include "data/planet_data.h"
#include "planet/model/planet_part_model.h"

namespace orbit {

class PlanetModel {
 public:
  virtual ~PlanetModel() = default;

  // A model that has not been set yet is planet 0, without parts.
  int Id() const { return m_Data ? m_Data->Id : 0; }
  int OrderIndex() const { return m_Data ? m_Data->OrderIndex : 0; }
  PlanetType Type() const { return m_Data ? m_Data->Type : PlanetType::NORMAL; }
  std::string Name() const { return m_Data ? m_Data->Name() : ""; }
  std::string AttributionKey() const { return m_Data ? m_Data->AttributionKey : ""; }
  std::string ShareUrl() const;
  // The card that completing the planet gives, or null.
  const Row<CardData>& Card() const { return m_Card; }

  // A part keeps its object when the model moves to another planet that has its number.
  const std::vector<std::shared_ptr<PlanetPartModel>>& Parts() const { return m_Parts; }
  // The part with that number, or null.
  std::shared_ptr<PlanetPartModel> Item(int index) const;

  // The stars earned, and all there are.
  int Current() const;
  int Maximum() const { return m_Maximum; }
  // Also true without parts.
  bool IsCompleted() const;
  // The number of parts whose upgrade or repair `coin` would pay for.
  int GetBadgeCount(int64_t coin) const;

  // Whether the planet table holds planet `id`, and whether the part table holds its parts.
  static bool IsInTables(int id);
  static bool HasParts(int id);

  // An unknown planet or a key that is no part number throws and changes nothing. A planet whose parts the tables
  // lack has parts that are all complete, none to build or to hit.
  void Set(int id, const PlanetParts& parts);
  void Set(const PlanetParts& parts);
  void Notify();

 protected:
  void Initialize(Row<PlanetData> data);

 private:
  using NumberedParts = std::vector<std::pair<int, PlanetPartEntity>>;

  static NumberedParts ReadNumbers(const PlanetParts& parts);
  void Apply(const NumberedParts& parts);

  Row<PlanetData> m_Data;
  Row<CardData> m_Card;
  std::vector<std::shared_ptr<PlanetPartModel>> m_Parts;
  // Those of m_Parts that the part table gives grades. The badge reads them every frame, and a reply may name any
  // number of parts that the tables do not have, which are complete and cost nothing.
  std::vector<const PlanetPartModel*> m_GradedParts;
  int m_Maximum = 0;
};

}  // namespace orbit
