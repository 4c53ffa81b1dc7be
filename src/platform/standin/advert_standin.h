// An advertising network whose advert is a question: watch it to the end, or skip it.
#pragma once

#include "platform/advert_service.h"
#include "platform/standin/standin.h"

namespace orbit {

class AdvertStandin : public AdvertService, public Standin {
 public:
  using Standin::Standin;

  Task<std::vector<AdapterStatus>> Initialize(AdvertConfiguration configuration) override;
  std::unique_ptr<RewardedAd> CreateAd(const std::string& unitId) override;

  int LoadCount = 0;

 private:
  class Ad;
};

}  // namespace orbit
