// The views that reveal what a dig found: coins, a card pack or nothing. Each is hidden until then.
#pragma once

#include "slot/model/reward.h"
#include "ui/view.h"

namespace orbit {

class RewardView;

class RaidCoinView : public Component {
 public:
  explicit RaidCoinView(Node* destination) : m_Destination(destination) {}

  // Shows the amount, which then flies to the destination.
  void SetValue(int64_t value, Callback<> onCompleted);

 private:
  void Build() override;
  void Awake() override;
  void Initialize();

  Label* m_Label = nullptr;
  Ref<Node> m_Destination;
  Vec2 m_StartPosition{0};
};

class RaidCardPackView : public Component {
 public:
  // The pack springs up from `position`, in the world.
  Task<> Show(ItemType type, Vec2 position);
  // The first touch after each entrance.
  const Signal<>& OnTouch() const { return m_Touched; }

 private:
  void Build() override;
  void Awake() override;

  Node* m_Blind = nullptr;
  ExpandButton* m_Touch = nullptr;
  Node* m_Layout = nullptr;
  Node* m_Halo = nullptr;
  RewardView* m_RewardView = nullptr;
  bool m_TouchBlock = true;
  Signal<> m_Touched;
};

class RaidNoneView : public Component {
 public:
  void Show(Callback<> onCompleted);

 private:
  void Build() override;
  void Awake() override { SetActive(false); }

  Label* m_Label = nullptr;
};

}  // namespace orbit
