// A planet outside the chain of levels, which the player is given or buys.
#pragma once

#include "planet/model/planet_model.h"
#include "planet/model/planet_product_model.h"

namespace orbit {

class SpecialPlanetModel : public PlanetModel {
 public:
  explicit SpecialPlanetModel(Row<PlanetData> data);

  // Null for a planet that is given, and for one that the store does not sell.
  const std::shared_ptr<PlanetProductModel>& Product() const { return m_Product; }
  // The Unix time from which the galaxy lists it.
  int64_t ActiveTime() const { return m_ActiveTime; }
  // The player does not own it. Ask this before IsCompleted, which a locked planet also is.
  bool IsLocked() const { return Parts().empty(); }
  // It is locked and on sale.
  bool IsEvent() const { return IsLocked() && m_Product && m_Product->Event(); }

  // It is built, and its completion has not been answered. No reply tells this, so it is kept on the device.
  bool IsRewardDue() const;
  void SetIsRewardDue(bool isDue);
  // How many of its reward card the player owns.
  int CardCopies() const;

 private:
  std::shared_ptr<PlanetProductModel> m_Product;
  int64_t m_ActiveTime;
};

}  // namespace orbit
