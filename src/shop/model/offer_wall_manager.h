// Reports store purchases to the offer-wall service.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace orbit {

class OfferWallManager : public Singleton<OfferWallManager> {
 public:
  void BuyInapp(const std::string& productId, const std::string& currencyCode, double price);

 protected:
  void OnAwake() override;
};

}  // namespace orbit
