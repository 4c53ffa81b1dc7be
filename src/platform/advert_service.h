// The advertising network's rewarded videos.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "platform/platform.h"

namespace orbit {

struct AdvertConfiguration {
  std::optional<bool> IsChildDirected;
  std::vector<std::string> TestDeviceIds;
};

struct AdapterStatus {
  std::string Name;
  bool IsReady = false;
  std::string Description;
};

struct AdResponseInfo {
  std::string MediationName;
  std::string ResponseId;
};

struct AdError {
  int Code = 0;
  std::string Domain;
  std::string Message;
};

// One advert, loaded once and shown once. Its events come in later frames, and it may be destroyed inside any of them.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual AdResponseInfo ResponseInfo() const = 0;

  Signal<> OnLoaded;
  Signal<const AdError&> OnFailedToLoad;
  Signal<> OnOpening;
  Signal<const AdError&> OnFailedToShow;
  Signal<double, const std::string&> OnEarnedReward;  // Amount and type.
  Signal<> OnClosed;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual Task<std::vector<AdapterStatus>> Initialize(AdvertConfiguration configuration) = 0;
  virtual std::unique_ptr<RewardedAd> CreateAd(const std::string& unitId) = 0;
};

}  // namespace orbit
