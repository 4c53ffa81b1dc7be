// One reward: the icon of its item type over a coloured text. It fills whatever rectangle it is given.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "slot/model/reward.h"

namespace orbit {

Sprite GetItemSprite(ItemType type);

class RewardView : public Component {
 public:
  enum class MoveState { NotPlayed, Playing, Finished };

  // With `isAutoPlay` the icon springs up and breathes each time its type is set.
  explicit RewardView(bool isAutoPlay = false) : m_IsAutoPlay(isAutoPlay) {}

  ItemType Type() const { return m_Type; }
  void SetType(ItemType type);
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }

  // Flies the reward up and away.
  void TweenPlayMoveSpace(Callback<> endCallback = {});
  MoveState IsMoveTween() const { return m_IsMoveTween; }

 private:
  void Build() override;
  void PlayIdle();

  ItemType m_Type = ItemType::SPIN;
  Node* m_Body = nullptr;
  Image* m_Image = nullptr;
  Label* m_Label = nullptr;
  bool m_IsAutoPlay;
  Tween m_ScaleTween;
  Tween m_MoveTween;
  Tween m_MoveScaleTween;
  Tween m_MoveFadeTween;
  MoveState m_IsMoveTween = MoveState::NotPlayed;
};

// The still kind, for lists and tables of rewards.
class NewRewardView : public Component {
 public:
  ItemType Type() const { return m_Type; }
  void SetType(ItemType type);
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }

 private:
  void Build() override;

  ItemType m_Type = ItemType::SPIN;
  Image* m_Image = nullptr;
  Label* m_Label = nullptr;
};

}  // namespace orbit
