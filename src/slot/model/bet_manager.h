// The bet multiple, stored per player, and the super bets that the spin count puts on offer.
#pragma once

#include <memory>
#include <vector>

#include "data/core_data.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"

namespace orbit {

enum class BetType { NONE, SUPER };

class BetManager : public Singleton<BetManager> {
 public:
  int Value() const { return m_Multiple.Value(); }
  orbit::BetType BetType() const { return m_Data ? BetType::SUPER : BetType::NONE; }

  const Reactive<int>& OnValueChanged() const { return m_Multiple; }
  // The highest super bet on offer; it keeps its value while there is none.
  const Reactive<int>& OnMaxChanged() const { return m_MaxValue; }
  const Reactive<bool>& OnSuperVisibled() const { return m_SuperVisibled; }

  // One step of the bet button: 1, 2, 3, every super bet on offer, then 1 again.
  void Change();
  // Lowers a super bet that `spin` spins no longer allow.
  void CheckSuperBet(int spin);

 protected:
  void OnAwake() override;

 private:
  void FollowPlayer(int spin);
  void Store(int bet);

  int m_UserId = -1;
  Row<SuperBetData> m_Data;
  Reactive<int> m_Multiple{1};
  Reactive<int> m_MaxValue{0};
  Reactive<bool> m_SuperVisibled{false};
};

}  // namespace orbit
