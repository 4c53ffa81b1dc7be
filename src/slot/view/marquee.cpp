/*
 * Fills the empty result display with a row of pulsing stars. The row hides as soon as the label
 * has text and returns when Spin clears it.
 */
#include "slot/view/marquee.h"

#include <cmath>

#include "engine/core/time.h"
#include "slot/model/machine_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr int kStarsPerSide = 3;
constexpr double kRestingSpeed = 3.5, kSpinningSpeed = 14;  // Radians a second.

}  // namespace

void Marquee::Build() {
  m_Row = &GetNode().AddChild("Row");
  kit::Picture(*m_Row, "Glow", "ui/glow", Sized({640, 84}), kit::Sun.WithAlpha(0.35f));
  for (int place = -kStarsPerSide; place <= kStarsPerSide; ++place) {
    // Seven stars shrink outwards from 68 in the middle to 50 at places -3 and 3.
    const Vec2 size(68 - 6 * std::abs(place));
    m_Stars.push_back(&kit::Picture(*m_Row, "Star", "icon/star", Centered({80.f * place, 0}, size))->GetNode());
  }
  RequestUpdates(Phase::LateUpdate);
}

// The wave runs outwards from the middle, and races while the reels turn.
void Marquee::Update() {
  m_Row->SetActive(m_Line->Text().empty());
  // Adding up the phase lets the speed change without a jump in the wave.
  m_Phase += Time::Delta() * (MachineManager::Instance().IsPlaying() ? kSpinningSpeed : kRestingSpeed);
  // Starts at the same place as in Build, so each star keeps its distance from the middle. Scales
  // run from 0.72 to 1.12.
  for (int place = -kStarsPerSide; Node * star : m_Stars) {
    const float wave = std::sin(m_Phase - std::abs(place++));
    star->SetScale(0.92f + 0.2f * wave);
  }
}

}  // namespace orbit
