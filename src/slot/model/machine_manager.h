// The last spin's result, and whether the machine leaves the rest of the game free to act.
#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "network/slot_entities.h"

namespace orbit {

class MachineManager : public Singleton<MachineManager> {
 public:
  // Whether a screen may act now. Asking while auto-spin is on ends auto-spin (through OnStopped) and gives false.
  bool IsValid();
  const Signal<>& OnStopped() const { return m_StopEvent; }

  // Auto-spin is on.
  bool IsHold() const { return m_IsHold; }
  void SetHold(bool isHold) { m_IsHold = isHold; }
  // A spin is running.
  bool IsPlaying() const { return m_IsPlaying; }
  void SetPlaying(bool isPlaying) { m_IsPlaying = isPlaying; }

  // Left to right; empty before the first result.
  const std::vector<SymbolType>& Reel() const { return m_Reel; }
  void SetReel(std::vector<SymbolType> reel) { m_Reel = std::move(reel); }
  PayTableType Type() const { return m_Type; }
  void SetType(PayTableType type) { m_Type = type; }
  const std::vector<RewardEntity>& Reward() const { return m_Reward; }
  void SetReward(std::vector<RewardEntity> reward) { m_Reward = std::move(reward); }

  // What the last result pays of that type (see SumRewards), and the same as a count of spins or shields.
  int64_t GetAmount(RewardType type) const;
  int GetCount(RewardType type) const;

  // Applies a spin reply's "slot". One that cannot be played throws and changes nothing.
  void Set(const Json& token);

 private:
  Signal<> m_StopEvent;
  bool m_IsHold = false;
  bool m_IsPlaying = false;
  std::vector<SymbolType> m_Reel;
  PayTableType m_Type = PayTableType::NONE;
  std::vector<RewardEntity> m_Reward;
};

}  // namespace orbit
