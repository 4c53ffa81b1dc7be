/*
 * Imitates a rewarded-video network without showing real adverts. CreateAd makes an advert tied to
 * this network, Load and Show start routines that report through its signals in later frames, and
 * a dialog takes the place of the video. Setting IsFailing makes both loading and showing fail.
 */
#include "platform/standin/advert_standin.h"

#include "engine/core/time.h"

namespace orbit {
namespace {

constexpr char kNetwork[] = "Sandbox";

}  // namespace

// Any event may destroy the advert, so each is followed by a wait, which ends the routine if it did.
class AdvertStandin::Ad : public RewardedAd, public Owner {
 public:
  // Keeps a reference to the network, which must therefore outlive its adverts.
  Ad(AdvertStandin& network, std::string unitId) : m_Network(network), m_UnitId(std::move(unitId)) {}

  void Load() override { Fetch(); }
  bool IsLoaded() const override { return m_IsLoaded; }
  void Show() override { Play(); }
  AdResponseInfo ResponseInfo() const override { return {kNetwork, m_ResponseId}; }

 private:
  Task<> Fetch() {
    // The count is shared by the network's adverts, so successive loads get the ids 1, 2, 3 and so
    // on.
    m_ResponseId = std::to_string(++m_Network.LoadCount);
    co_await NextFrame();
    m_IsLoaded = !m_Network.IsFailing && !m_UnitId.empty();
    m_IsLoaded ? OnLoaded.Emit() : OnFailedToLoad.Emit({1, kNetwork, "No advert is on offer"});
  }

  Task<> Play() {
    // Taken before the wait, so a second Show in the same frame finds nothing loaded and fails. A
    // failed showing uses up the load too.
    const bool wasLoaded = std::exchange(m_IsLoaded, false);
    co_await NextFrame();
    if (!wasLoaded || m_Network.IsFailing) co_return OnFailedToShow.Emit({2, kNetwork, "The advert cannot be shown"});
    OnOpening.Emit();
    co_await NextFrame();
    // Skipping only leaves out the reward; OnClosed still follows.
    if (co_await m_Network.Ask({"Advert", "A video would play here.", "Watch", "Skip"}))
      OnEarnedReward.Emit(1, "reward");
    co_await NextFrame();
    OnClosed.Emit();
  }

  AdvertStandin& m_Network;
  std::string m_UnitId;
  std::string m_ResponseId;
  bool m_IsLoaded = false;
};

Task<std::vector<AdapterStatus>> AdvertStandin::Initialize(AdvertConfiguration) {
  co_await NextFrame();
  co_return std::vector<AdapterStatus>{{kNetwork, !IsFailing, "Pretend adverts"}};
}

std::unique_ptr<RewardedAd> AdvertStandin::CreateAd(const std::string& unitId) {
  return std::make_unique<Ad>(*this, unitId);
}

}  // namespace orbit
