// The store product that sells a special planet.
#pragma once

#include "shop/model/product_model.h"

namespace orbit {

class PlanetProductModel : public StoreProductModel {
 public:
  PlanetProductModel(Row<ProductData> data, std::string priceString);

  int PlanetId() const { return m_PlanetId; }
  // The tag of the running package sale, or else the product's own bonus.
  std::string TagString() const;

 private:
  int m_PlanetId = 0;
};

}  // namespace orbit
