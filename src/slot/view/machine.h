// The three reels in their window, with the strip of symbols that they show. It knows nothing of bets or rewards.
#pragma once

#include <map>

#include "slot/view/reel.h"

namespace orbit {

class ParticleSystem;

// The reels' pictures of every symbol but the event's, which comes with its event.
std::map<SymbolType, Sprite> SymbolSprites();

class Machine : public Component {
 public:
  // Sets the reels to random places on the strip. Not while they turn.
  void Load(std::vector<SymbolType> strip, SymbolPictures pictures, Callback<> onCompleted);
  void StartSprint();
  // Stops the reels on these, from left to right.
  void Result(const std::vector<SymbolType>& symbols);
  // Lights up that symbol wherever it lies on the pay line.
  void Celebrate(SymbolType symbol);

  SymbolType GetSymbol(int value) const { return m_Sequences[value % m_Sequences.size()]; }

 private:
  void Build() override;
  void Update() override;
  void OnComplete(int index);

  std::vector<Reel*> m_Reels;
  std::vector<Node*> m_Glows;
  std::vector<ParticleSystem*> m_Sparks;
  std::vector<Node*> m_Bulbs;  // Row by row from the top, left and right.
  double m_Delay = 0.12;
  std::vector<SymbolType> m_Sequences;
  size_t m_CompleteCount = 0;
  Callback<> m_OnComplete;
  bool m_IsTurning = false;
  double m_FlashUntil = 0;
};

}  // namespace orbit
