/*
 * Keeps the last spin's result for the other classes to read, and answers whether they may act.
 */
#include "slot/model/machine_manager.h"

#include <stdexcept>

#include "foundation/counts.h"
#include "foundation/json_extensions.h"
#include "slot/model/reward_manager.h"

namespace orbit {

namespace {

constexpr size_t kReelCount = 3;

}  // namespace

bool MachineManager::IsValid() {
  if (!m_IsHold) return !m_IsPlaying;
  // The flag is not cleared here: ending auto-spin is up to the signal's listeners, and the answer
  // is false even when no spin is running.
  m_StopEvent.Emit();
  return false;
}

int64_t MachineManager::GetAmount(RewardType type) const { return SumRewards(m_Reward, type); }

int MachineManager::GetCount(RewardType type) const { return ToCount(GetAmount(type)); }

void MachineManager::Set(const Json& token) {
  auto slot = Require<SlotMachineEntity>(token, "slot");
  // Checked before any member is assigned, so a reel that is too short leaves the last result
  // whole.
  if (slot.Reel.size() < kReelCount) throw std::runtime_error("The spin result lacks a symbol for each reel");
  // A result without rewards is played with amounts of 0.
  m_Reel = std::move(slot.Reel);
  m_Type = PayTableTypeExtensions::Parse(slot.Type);
  m_Reward = std::move(slot.Reward);
}

}  // namespace orbit
