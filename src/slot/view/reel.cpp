/*
 * Scrolls a column of slots by lowering their container and moving the slot that drops out at the
 * bottom back to the top with the next symbol of the sequence. Load() must come first;
 * StartSprint() then runs the reel until Result() fixes where the stopping curve begins.
 * OnSprint() drives both phases through ScrollTo(), and Complete() lays the slots out afresh
 * before it reports the reel's number.
 */
#include "slot/view/reel.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/motion/tween.h"

namespace orbit {
namespace {

constexpr int kGapToNextReel = 11;

// Both take over at the sprint's speed, run a third of a slot too far and spring back. The second first all but
// stops one symbol short.
const std::array<Reel::Motion, 2> kMotions{{
    {{{0, 0}, {0.54f, 1.022f, Ease::OutQuad}, {0.62f, 0.996f, Ease::InQuad}, {0.66f, 1}}, 16},
    {{{0, 0},
      {0.56f, 0.945f, Ease::OutQuad},
      {0.86f, 1.02f, Ease::InOutQuad},
      {0.94f, 0.996f, Ease::InQuad},
      {0.98f, 1}},
     16},
}};

}  // namespace

void Slot::SetSymbol(Sprite symbol) {
  m_Image->SetSprite(std::move(symbol));
  if (Symbol()) m_Image->SetNativeSize();
}

void Reel::Build() {
  // With the default settings the track lies at -210, so the second slot rests at -210 - 80 + 290
  // = 0, the reel's centre.
  Node& track = GetNode().AddChild("Track", Centered({0, -m_Settings.StartY - m_Settings.DistanceY}, {0, 0}));
  m_Container = &track.AddChild("Container", Sized({0, 0}));
  for (int index = 0; index < m_Settings.VisibleCount; ++index) {
    m_Slots.push_back(m_Container->Add<Slot>(std::to_string(index), Sized({0, 0})));
  }
  RequestUpdates(Phase::LateUpdate);
}

void Reel::Load(int startIndex, int stripLength, SymbolPictures pictures, CreateListener createListener) {
  m_StripLength = stripLength;
  m_Function = std::move(pictures);
  m_CreateListener = std::move(createListener);
  LayOut(startIndex);
}

void Reel::StartSprint(double delay) {
  tween::Kill(ResultSlot().GetNode());
  m_State = State::Looping;
  m_StartTime = Time::Now() + delay;
  m_PlayTimer = 0;
}

int Reel::Result(SymbolType targetSymbol, int generateCount, int motionType) {
  int distance = generateCount;
  for (int further = 0; further < m_StripLength; ++further) {
    // The search runs past the end of the strip, so the listener must accept indexes beyond its
    // length.
    if (m_CreateListener(m_SequenceValue + generateCount + further) != targetSymbol) continue;
    distance += further;
    break;
  }
  m_Motion = &kMotions.at(motionType);
  // The next symbol to be filled in goes to position m_SprintIndex + 4, and the target has to end
  // one above the final index. From index 10 with a distance of 20 the target sits at 34, so the
  // reel ends at 33 and a motion of 16 slots starts at 17. A distance below 13 would put that
  // start behind the current index.
  m_MotionStartIndex = m_SprintIndex + distance - m_Motion->Count + m_Settings.VisibleCount - 1;
  m_State = State::Approaching;
  return distance + kGapToNextReel;
}

void Reel::OnSprint() {
  if (m_State == State::Idle || Time::Now() < m_StartTime) return;
  if (m_State == State::Approaching && m_SprintIndex >= m_MotionStartIndex) m_State = State::Stopping;
  if (m_State != State::Stopping) {
    return ScrollTo(m_Container->Position().y - m_Settings.Velocity * m_Settings.DistanceY);
  }

  m_PlayTimer += Time::Delta();
  // The overshoot reaches 1.022 * 16 = 16.35 slots, short of 17, so no further slot is recycled
  // before the reel springs back.
  const float scrolled = m_Motion->Curve.Evaluate(m_PlayTimer) * m_Motion->Count * m_Settings.DistanceY;
  ScrollTo(PositionOf(m_MotionStartIndex) - std::trunc(scrolled));
  if (m_PlayTimer >= m_Motion->Curve.Duration()) Complete();
}

void Reel::ScrollTo(float y) {
  // Measured before the container moves, or the difference would be zero.
  const float speed = std::min(std::abs(y - m_Container->Position().y) / m_Settings.DistanceY, 1.f);
  m_Container->SetY(y);
  // A long frame may pass several slots.
  while (y <= PositionOf(m_SprintIndex + 1)) {
    Slot& lowest = GetSlot(m_SprintIndex);
    lowest.GetNode().SetY((m_SprintIndex++ + m_Settings.VisibleCount) * m_Settings.DistanceY);
    Fill(lowest);
  }
  // Stretched and faint, a fast symbol reads as a blur.
  for (Slot* slot : m_Slots) {
    slot->GetNode().SetScale({1 - 0.15f * speed, 1 + 0.55f * speed});
    slot->GetNode().SetAlpha(1 - 0.45f * speed);
  }
}

void Reel::Complete() {
  m_State = State::Idle;
  // The slot at m_SprintIndex is the first row, wherever it stands in m_Slots. Laying out from its
  // value brings the target to m_Slots[1], where ResultSlot() looks, so this has to precede the
  // callback.
  LayOut(GetSlot(m_SprintIndex).Value % m_StripLength);
  m_CompleteCallback(m_Number);
}

void Reel::LayOut(int firstValue) {
  m_SequenceValue = firstValue;
  m_SprintIndex = 0;
  m_Container->SetY(m_Settings.StartY);
  for (int index = 0; Slot * slot : m_Slots) {
    slot->GetNode().SetY(index++ * m_Settings.DistanceY);
    slot->GetNode().SetScale(1);
    slot->GetNode().SetAlpha(1);
    Fill(*slot);
  }
}

void Reel::Fill(Slot& slot) {
  slot.Value = m_SequenceValue++;
  slot.SetSymbol(m_Function(m_CreateListener(slot.Value)));
}

}  // namespace orbit
