// The mirror of the player's current planet in the chain of levels.
#pragma once

#include <memory>

#include "engine/core/json.h"
#include "foundation/singleton.h"
#include "planet/model/planet_model.h"

namespace orbit {

class PlanetManager : public Singleton<PlanetManager> {
 public:
  // Always the same object. After a completion it is the next planet at once, ahead of the shown level.
  const std::shared_ptr<PlanetModel>& Planet() const { return m_Planet; }

  int BadgeCount() const;
  // The planet is built and another follows it, so it may be completed.
  bool IsCompleted() const { return m_Planet->IsCompleted() && !IsReached(*m_Planet); }
  // `planet` is the last of the chain, and built.
  bool IsReached(const PlanetModel& planet) const;

  // Applies a reply's "plntPart" to the planet of the level in the player's record.
  void Set(const Json& token);

 private:
  std::shared_ptr<PlanetModel> m_Planet = std::make_shared<PlanetModel>();
  int m_FinishPlanetId = 0;
};

}  // namespace orbit
