// One reel: a column of four slots that scrolls until it knows its target, and then lands that in its second row.
#pragma once

#include "data/enums.h"
#include "engine/motion/ease.h"
#include "engine/ui/image.h"

namespace orbit {

using SymbolPictures = std::function<Sprite(SymbolType)>;

class Slot : public Component {
 public:
  const Sprite& Symbol() const { return m_Image->GetSprite(); }
  void SetSymbol(Sprite symbol);

  // The sequence index of the symbol shown.
  int Value = 0;

 private:
  void Build() override { m_Image = GetNode().Attach<Image>(); }

  Image* m_Image = nullptr;
};

struct ReelSettings {
  float StartY = -80;   // Of the slots' container at rest.
  int DistanceY = 290;  // Between two slots.
  int VisibleCount = 4;
  float Velocity = 1;  // Slots per frame.
};

class Reel : public Component {
 public:
  // The symbol at a sequence index.
  using CreateListener = std::function<SymbolType(int)>;

  // A way to stop: the fraction of `Count` slots that has been scrolled, over seconds.
  struct Motion {
    orbit::Curve Curve;
    int Count;
  };

  Reel(const ReelSettings& settings, int number, Callback<int> completeCallback)
      : m_Settings(settings), m_Number(number), m_CompleteCallback(std::move(completeCallback)) {}

  void Load(int startIndex, int stripLength, SymbolPictures pictures, CreateListener createListener);
  void StartSprint(double delay);
  // Stops on the first `targetSymbol` that is at least `generateCount` symbols away, or right there when the strip
  // has none. Gives the least distance for the next reel.
  int Result(SymbolType targetSymbol, int generateCount, int motionType);

  // The slot on the pay line, while the reel rests.
  Slot& ResultSlot() const { return *m_Slots[1]; }
  SymbolType ResultSymbol() const { return m_CreateListener(ResultSlot().Value); }

 private:
  enum class State { Idle, Looping, Approaching, Stopping };

  void Build() override;
  void Update() override { OnSprint(); }
  void OnSprint();
  void ScrollTo(float y);
  void Complete();
  void LayOut(int firstValue);
  void Fill(Slot& slot);
  Slot& GetSlot(int pointer) const { return *m_Slots[pointer % m_Slots.size()]; }
  float PositionOf(int sprintIndex) const { return m_Settings.StartY - sprintIndex * m_Settings.DistanceY; }

  ReelSettings m_Settings;
  int m_Number;
  Callback<int> m_CompleteCallback;
  Node* m_Container = nullptr;
  std::vector<Slot*> m_Slots;
  SymbolPictures m_Function;
  CreateListener m_CreateListener;
  int m_StripLength = 0;

  State m_State = State::Idle;
  double m_StartTime = 0;
  int m_SprintIndex = 0;    // Slots recycled since the start.
  int m_SequenceValue = 0;  // Of the next symbol to be put on a slot.
  int m_MotionStartIndex = 0;
  const Motion* m_Motion = nullptr;
  float m_PlayTimer = 0;
};

}  // namespace orbit
