// One place of the daily bonus: an amount of coins, and the cube that hides it.
#pragma once

#include "ui/view.h"

namespace orbit {

class RewardView;
class Skeleton;

class DailyBonusItemView : public Component {
 public:
  // The cube swallows the amount, joins the others in the middle of the screen and comes back.
  Task<> SetIntro(Callback<> onComplete = {});
  // The cube bursts and uncovers the amount.
  Task<> SetTouch(Callback<> onComplete = {});

  // Shows the amount; 0 or less changes nothing.
  void SetCoins(int64_t coins);
  void SetCoinText(int64_t coins);
  void Hide();

  const Signal<>& OnSelect() const { return m_Button->OnClick(); }
  Task<> SetAnimation(const std::string& name, bool loop);

 private:
  static constexpr const char* kBurstEvent = "sfx=sfx_bomb_cube";

  void Build() override;
  void Awake() override;
  Task<> MoveCube(Vec2 to);
  Task<> Uncover();

  Button* m_Button = nullptr;
  Skeleton* m_Skeleton = nullptr;
  RewardView* m_RewardView = nullptr;
  Vec2 m_CachedScale{1};
};

}  // namespace orbit
