// One rewarded advert that loads itself in advance, and again after each showing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "platform/advert_service.h"

namespace orbit {

class CustomRewaredADUnit : public Owner {
 public:
  enum class eAdState { None, AdLoaded, AdPlaying, AdRequest, AdError };
  using CloseCallback = Callback<CustomRewaredADUnit&>;

  static constexpr int MAX_RETRY_COUNT = 10;

  explicit CustomRewaredADUnit(std::string adUnitId);

  eAdState AdState() const { return m_AdState; }
  bool IsReady() const;
  // The player has earned the reward. The unit is not ready again until that is confirmed.
  bool IsRewared() const { return m_IsRewared; }
  void ConfirmAd();

  // Called when the advert closes or fails to show.
  void SetCallback(CloseCallback onClose) { m_AdCloseEvent = std::move(onClose); }
  // Does nothing unless the unit is ready.
  void ShowAd();
  // Loads afresh, with all its retries.
  void ResetAD();

 private:
  void RequestAD();
  void Close();

  void OnLoadedEvent();
  void OnAdFailedToLoadEvent(const AdError& error);
  void OnAdOpeningEvent();
  void OnAdFailedToShowEvent(const AdError& error);
  void OnUserEarnedRewardEvent(double amount, const std::string& type);
  void OnAdClosedEvent();

  eAdState m_AdState = eAdState::None;
  CloseCallback m_AdCloseEvent;
  bool m_IsRewared = false;
  std::string m_MediationName;
  int m_RetryCount = 0;
  std::unique_ptr<RewardedAd> m_RewardedAd;
  std::string m_AdUnitId;
};

}  // namespace orbit
