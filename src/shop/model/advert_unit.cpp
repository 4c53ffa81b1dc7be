/*
 * Takes one rewarded advert unit through loading, showing and closing, and then requests the next
 * advert for the same id. RequestAD creates an ad object, subscribes the handlers and starts the
 * load, after which the ad's events move m_AdState. Failed loads are repeated up to a limit. An
 * earned reward sets m_IsRewared, which keeps the unit from being ready until the flag is cleared,
 * normally by ConfirmAd.
 */
#include "shop/model/advert_unit.h"

#include "foundation/debug_x.h"
#include "platform/platform.h"

namespace orbit {

CustomRewaredADUnit::CustomRewaredADUnit(std::string adUnitId) : m_AdUnitId(std::move(adUnitId)) { RequestAD(); }

bool CustomRewaredADUnit::IsReady() const {
  // The reward flag outlasts the advert that earned it. The next advert may be loaded already, but
  // it cannot be shown until the earlier reward is confirmed.
  return m_AdState == eAdState::AdLoaded && m_RewardedAd->IsLoaded() && !m_IsRewared;
}

void CustomRewaredADUnit::ConfirmAd() {
  // The exchange clears the flag and tells whether it was set, so confirming a second time only
  // logs.
  if (!std::exchange(m_IsRewared, false)) DebugX::Log("Not Reward State : ");
}

void CustomRewaredADUnit::ShowAd() {
  if (IsReady()) m_RewardedAd->Show();
}

void CustomRewaredADUnit::ResetAD() {
  m_RetryCount = 0;
  m_IsRewared = false;
  RequestAD();
}

void CustomRewaredADUnit::RequestAD() {
  // Set before the load starts. Set afterwards, it could overwrite the state from a load that
  // reports at once.
  m_AdState = eAdState::AdRequest;
  m_MediationName.clear();

  // Each request gets a new ad object, so all handlers have to be subscribed again.
  m_RewardedAd = Platform::Adverts().CreateAd(m_AdUnitId);
  RewardedAd& ad = *m_RewardedAd;
  ad.OnLoaded.Subscribe(*this, std::bind_front(&CustomRewaredADUnit::OnLoadedEvent, this));
  ad.OnFailedToLoad.Subscribe(*this, std::bind_front(&CustomRewaredADUnit::OnAdFailedToLoadEvent, this));
  ad.OnOpening.Subscribe(*this, std::bind_front(&CustomRewaredADUnit::OnAdOpeningEvent, this));
  ad.OnFailedToShow.Subscribe(*this, std::bind_front(&CustomRewaredADUnit::OnAdFailedToShowEvent, this));
  ad.OnEarnedReward.Subscribe(*this, std::bind_front(&CustomRewaredADUnit::OnUserEarnedRewardEvent, this));
  ad.OnClosed.Subscribe(*this, std::bind_front(&CustomRewaredADUnit::OnAdClosedEvent, this));
  // Comes last, so that no event is missed if the load reports at once.
  ad.Load();
}

void CustomRewaredADUnit::Close() {
  // With its window gone, nobody would confirm the reward, and the unit would never be ready again.
  if (!m_AdCloseEvent) m_IsRewared = false;
  m_AdCloseEvent(*this);
}

void CustomRewaredADUnit::OnLoadedEvent() {
  DebugX::Log("OnLoadedEvent");
  m_MediationName = m_RewardedAd->ResponseInfo().MediationName;
  DebugX::Log("{} : {}", m_MediationName, m_AdUnitId);
  m_AdState = eAdState::AdLoaded;
}

void CustomRewaredADUnit::OnAdFailedToLoadEvent(const AdError& error) {
  const AdResponseInfo response = m_RewardedAd->ResponseInfo();
  for (const std::string& detail :
       {std::to_string(error.Code), error.Domain, error.Message, response.MediationName, response.ResponseId}) {
    DebugX::Log("OnAdFailedToLoadEvent : {}", detail);
  }
  // Compares the count from before the increment. If the limit were 3, the first three failures
  // would each request again, and the fourth would end in AdError with the count at 4.
  if (m_RetryCount++ < MAX_RETRY_COUNT) return RequestAD();

  m_AdState = eAdState::AdError;
  DebugX::Log("Retry Count Max : {}", m_RetryCount);
}

void CustomRewaredADUnit::OnAdOpeningEvent() {
  DebugX::Log("OnAdOpeningEvent");
  // The unit is no longer ready from here on, so another ShowAd does nothing while the advert
  // plays.
  m_AdState = eAdState::AdPlaying;
}

void CustomRewaredADUnit::OnAdFailedToShowEvent(const AdError& error) {
  const std::string text = fmt::format("{} {}: {}", error.Domain, error.Code, error.Message);
  for (const std::string& detail : {std::to_string(error.Code), error.Domain, error.Message, text}) {
    DebugX::Log("OnAdFailedToShowEvent : {}", detail);
  }
  // Set before Close, so the callback finds the error state. No new advert is requested here: the
  // unit stays in this state until ResetAD.
  m_AdState = eAdState::AdError;
  Close();
}

void CustomRewaredADUnit::OnUserEarnedRewardEvent(double amount, const std::string& type) {
  DebugX::Log("OnUserEarnedRewardEvent : {}", amount);
  DebugX::Log("OnUserEarnedRewardEvent : {}", type);
  // The reward is only noted here. The close callback receives the unit and can learn of it there.
  m_IsRewared = true;
}

void CustomRewaredADUnit::OnAdClosedEvent() {
  DebugX::Log("OnAdClosedEvent");
  m_AdState = eAdState::None;
  // The callback runs before the next request, while the state is None and the mediation name is
  // still that of the advert just closed. RequestAD clears that name.
  Close();
  m_RetryCount = 0;
  RequestAD();
}

}  // namespace orbit
