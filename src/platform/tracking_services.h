// The two services that are only told things: install attribution and the offer wall.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace orbit {

struct Revenue {
  double Amount = 0;
  std::string Currency;
};

struct AttributionConfiguration {
  std::string AppToken;
  std::vector<int64_t> AppSecret;
  // These switches are off by default, so a caller has to ask for production explicitly.
  bool IsProduction = false;
  bool IsLogSuppressed = false;
  bool SendsInBackground = false;
};

struct AttributionEvent {
  std::string Token;
  // A list of pairs rather than a map, so the order is kept and a key may occur twice.
  std::vector<std::pair<std::string, std::string>> CallbackParameters;
  // Empty for an event without revenue, which is not the same as an amount of 0. The type is
  // qualified because the member bears the same name.
  std::optional<orbit::Revenue> Revenue;
};

// No call reports a result, so callers cannot learn whether an event was lost.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // The reference need not outlive the call, so an implementation has to copy whatever it uses
  // later. The same goes for Track.
  virtual void Start(const AttributionConfiguration& configuration) = 0;
  // May come before Start.
  virtual void Track(const AttributionEvent& event) = 0;
  virtual void SetPaused(bool isPaused) = 0;
  virtual std::string Version() const = 0;
};

class OfferWallService {
 public:
  virtual ~OfferWallService() = default;

  virtual void SetAppDataVersion(const std::string& version) = 0;
  // Returns nothing, so a caller cannot tell whether the purchase was recorded.
  virtual void TrackPurchase(const std::string& productId, const Revenue& price) = 0;
};

}  // namespace orbit
