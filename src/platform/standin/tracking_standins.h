// Attribution and offer wall that record what they are told, or lose it while they are failing.
#pragma once

#include "platform/standin/standin.h"
#include "platform/tracking_services.h"

namespace orbit {

// Only events are lost while failing. The configuration and the pause state are recorded
// regardless, and no call waits for a round trip.
class AttributionStandin : public AttributionService, public Standin {
 public:
  using Standin::Standin;

  void Start(const AttributionConfiguration& configuration) override { Configuration = configuration; }
  void Track(const AttributionEvent& event) override {
    // A dropped event is not queued, so it does not turn up once IsFailing is cleared. Events are
    // also recorded before Start and while paused.
    if (!IsFailing) Events.push_back(event);
  }
  void SetPaused(bool isPaused) override { IsPaused = isPaused; }
  std::string Version() const override { return "sandbox1.0"; }

  // Empty until Start is called. A later Start replaces it.
  std::optional<AttributionConfiguration> Configuration;
  std::vector<AttributionEvent> Events;
  bool IsPaused = false;
};

class OfferWallStandin : public OfferWallService, public Standin {
 public:
  using Standin::Standin;

  void SetAppDataVersion(const std::string& version) override { AppDataVersion = version; }
  void TrackPurchase(const std::string& productId, const Revenue& price) override {
    if (!IsFailing) Purchases.emplace_back(productId, price);
  }

  // Only the latest version is kept, and it is taken even while failing.
  std::string AppDataVersion;
  // In the order they were tracked. Buying the same product twice gives two entries.
  std::vector<std::pair<std::string, Revenue>> Purchases;
};

}  // namespace orbit
