// Wire records of the shop's state for this player.
#pragma once

#include "foundation/record.h"

namespace orbit {

// Package id to the time at which its offer ends.
using PackageOffers = OrderedMap<int64_t>;

struct RandomPackageEntity : Record {
  using Record::Record;
  int Id = Key("id");  // The event's.
  std::optional<PackageOffers> Package = OptionalKey<PackageOffers>("pkg");
};

struct ShopInfoEntity : Record {
  using Record::Record;
  OrderedMap<int> Limit = Key("limit");  // Product or package-event id to purchases made.
  std::optional<PackageOffers> Package = OptionalKey<PackageOffers>("package");
  std::optional<RandomPackageEntity> RandomPackage = OptionalKey<RandomPackageEntity>("random");
};

}  // namespace orbit
