/*
 * Runs the panel that pays out a planet's rewards, and the manager's method that opens it.
 * ReceiveReward copies the stored list into the panel, and OnStart shows it as a row. The first
 * tap hides the surroundings and starts PlayReward at 0; each flight's callback then calls it for
 * the next index until the list or the row runs out, or a card pack takes over.
 */
#include "planet/view/planet_reward_panel.h"

#include "card/view/card_pack_open_panel.h"
#include "planet/model/special_planet_manager.h"
#include "planet/view/planet_kit.h"
#include "slot/view/reward_row.h"

namespace orbit {
namespace {

const RegisterPanel<PlanetRewardPanel> kTemplate;

// Relies on the order of ItemType: a pack type declared outside this range would fly off like a
// plain reward.
bool IsCardPack(ItemType type) { return type >= ItemType::CARD_PACK_BRONZE && type <= ItemType::CARD_PACK_RAINBOW; }

}  // namespace

void PlanetRewardPanel::Build() {
  Node& page = kit::Page(*this);
  kit::Rays(page, Centered({0, 0}, {1600, 1600}));
  m_ItemFrame = kit::Picture(page, "ItemFrame", "ui/frame", Centered({0, -200}, {1000, 460}));
  m_FadeGroup = &page.AddChild("FadeGroup");
  kit::Bob(kit::Picture(*m_FadeGroup, "Gift", "planet/gift", Centered({0, 240}, {420, 420}))->GetNode());
  m_RewardViews = AddRewardRow<RewardView>(page, "RewardViews", Centered({0, -186}, {920, 330}), 3, true);
  m_Title = kit::Banner(*m_FadeGroup);
  m_Touch = kit::Touch(*m_FadeGroup);
  kit::ThrowConfetti(page);
}

void PlanetRewardPanel::OnStart() {
  PlaySound("sfx_planet_reward");
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11114"));
  m_Touch->SetText(LocaleManager::Get("UI_BT_13020"));
  ShowRewards(m_RewardViews, Reward);
  OnTap(m_Touch, *this, [this] { Collect(); });
}

void PlanetRewardPanel::Collect() {
  // A second tap would start a second chain of flights over the same views.
  if (std::exchange(m_IsCollecting, true)) return;
  m_FadeGroup->SetAlpha(0);
  m_ItemFrame->SetActive(false);
  PlayReward(0);
}

void PlanetRewardPanel::PlayReward(size_t index) {
  if (index >= Reward.size() || index >= m_RewardViews.size()) return Close();
  if (IsCardPack(Reward[index]->Type())) {
    // The pack panel gets the whole list, and the chain ends here: with a pack at index 1, reward
    // 0 flies and reward 2 does not.
    CardPackOpenPanel::Open(Reward, {*this, [this] { Close(); }});
    return;
  }
  m_RewardViews[index]->TweenPlayMoveSpace({*this, [this, index] { PlayReward(index + 1); }});
}

void SpecialPlanetManager::ReceiveReward(Callback<> onCompleted) {
  // The callback runs even with nothing to pay, so the caller's flow goes on.
  if (!m_Reward) return onCompleted();
  LoadingIndicator::Hide();
  const auto fill = [rewards = *m_Reward](PlanetRewardPanel& panel) { panel.Reward = rewards; };
  PanelManager::Open<PlanetRewardPanel>({Forever(), fill}, {Forever(), [this, onCompleted] {
                                                              // Cleared before the callback, so a call to
                                                              // ReceiveReward from within it finds nothing to pay
                                                              // twice.
                                                              m_Reward.reset();
                                                              onCompleted();
                                                            }});
}

}  // namespace orbit
