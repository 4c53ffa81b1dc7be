/*
 * Runs the reels through a spin and lights the cabinet around them. Load must come first, as it
 * gives the strip and the callback. For each spin StartSprint sets the reels turning, Result tells
 * them where to stop, and each reel reports to OnComplete. The last report calls the callback from
 * Load.
 */
#include "slot/view/machine.h"

#include "engine/motion/particle_system.h"
#include "foundation/collections.h"
#include "ui/view.h"

namespace orbit {
namespace {

constexpr const char* kTurningSound = "sfx_reel_move1";
constexpr const char* kStopSounds[] = {"sfx_reel_stop1", "sfx_reel_stop2", "sfx_reel_stop3"};
constexpr int kFirstReelDistance = 20;

}  // namespace

std::map<SymbolType, Sprite> SymbolSprites() {
  return {{SymbolType::SMALL_COIN, "symbol/small_coin"},
          {SymbolType::BIG_COIN, "symbol/big_coin"},
          {SymbolType::SHIELD, "symbol/shield"},
          {SymbolType::ATTACK, "symbol/attack"},
          {SymbolType::RAID, "symbol/raid"},
          {SymbolType::SPIN, "symbol/spin"}};
}

void Machine::Load(std::vector<SymbolType> strip, SymbolPictures pictures, Callback<> onCompleted) {
  m_Sequences = std::move(strip);
  m_OnComplete = std::move(onCompleted);
  // The strip is already in place here, because the reels read it through GetSymbol.
  const int length = std::ssize(m_Sequences);
  for (Reel* reel : m_Reels) {
    reel->Load(Rng::Range(0, length), length, pictures, [this](int value) { return GetSymbol(value); });
  }
}

void Machine::StartSprint() {
  AudioManager::Instance().PlaySound(kTurningSound, true);
  m_CompleteCount = 0;
  m_IsTurning = true;
  // The reels start one after another, at 0, 0.12 and 0.24 seconds.
  ForEach(m_Reels, [this](Reel* reel, int index) { reel->StartSprint(m_Delay * index); });
}

void Machine::Result(const std::vector<SymbolType>& symbols) {
  int distance = kFirstReelDistance;
  ForEach(m_Reels, [&](Reel* reel, int index) {
    // Each reel returns the distance that the next one starts from, beginning with 20. The last
    // reel alone also gets a random extra.
    distance = reel->Result(Find(symbols, index), distance, reel == m_Reels.back() ? Rng::Range(0, 2) : 0);
  });
}

void Machine::OnComplete(int index) {
  if (m_Reels[index] == m_Reels.back()) AudioManager::Instance().Stop(kTurningSound);
  PlaySound(kStopSounds[index]);
  // Counts reports instead of trusting the index, so the callback waits for all reels.
  if (++m_CompleteCount < m_Reels.size()) return;
  // Cleared before the callback, which may lead to a new StartSprint that sets it again.
  m_IsTurning = false;
  m_OnComplete();
}

void Machine::Celebrate(SymbolType symbol) {
  m_FlashUntil = Time::Now() + 1;
  ForEach(m_Reels, [&](Reel* reel, int index) {
    // On a partial win, reels that stopped on another symbol stay dark.
    if (reel->ResultSymbol() != symbol) return;
    tween::PunchScale(reel->ResultSlot().GetNode(), 0.3f, 0.9, 5, 0.3f);
    m_Glows[index]->SetAlpha(1);
    tween::Fade(*m_Glows[index], 0, 1).SetEase(Ease::InQuad);
    m_Sparks[index]->Play();
  });
}

// The bulbs take turns at rest, chase the reels while those turn, and flash together on a win.
void Machine::Update() {
  const double now = Time::Now();
  const auto beat = [now](double perSecond) { return static_cast<int64_t>(now * perSecond); };
  ForEach(m_Bulbs, [&](Node* bulb, int index) {
    const int row = index / 2;
    // While turning, every third row is lit and the light moves down a row 20 times a second: beat
    // 2 lights rows 2, 5 and 8, beat 3 rows 0, 3 and 6. A negative difference works too, as -3 % 3
    // is 0.
    const bool isLit = m_IsTurning          ? (beat(20) - row) % 3 == 0
                       : now < m_FlashUntil ? beat(10) % 2 == 0
                                            : (beat(1.5) + row) % 2 == 0;
    bulb->SetAlpha(isLit ? 1 : 0);
  });
}

}  // namespace orbit
