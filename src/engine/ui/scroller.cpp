/*
 * Moves a scroll position between 0 and a limit, in one of three ways per Advance: following a
 * finger, gliding to a target, or coasting with friction and a spring at the ends. Grab and Drag
 * keep the finger's own travel in m_Pull, and the stretched position follows from it. The speed
 * measured while held carries on into the coast.
 */
#include "engine/ui/scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbit {
namespace {

// Rates are per second, speeds in units per second.
constexpr double kFriction = 2.6;
constexpr double kSpring = 14;
constexpr double kVelocityTracking = 30;
constexpr double kRestSpeed = 12;
constexpr double kFlingSpeed = 160;
constexpr double kTopSpeed = 9000;
// The share of a finger's movement that the band follows at first. It never stretches further than the view.
constexpr double kGive = 0.55;

}  // namespace

double Scroller::Clamped(double position) const { return std::clamp(position, 0.0, m_Limit); }

void Scroller::SetRange(double limit, double view, double shift) {
  // Judged by the old limit, so that a list at its end stays there: at 300 of 300, a new limit of
  // 500 moves it to 500.
  const bool atEnd = m_Limit > 0 && m_Position >= m_Limit;
  m_Limit = std::max(0.0, limit);
  m_View = std::max(1.0, view);
  m_Position += shift;
  m_Pull += shift;
  m_LastPosition += shift;
  if (m_Glide) {
    m_Glide->From += shift;
    m_Glide->To += shift;
  }
  if (!m_Held) m_Position = atEnd ? m_Limit : Clamped(m_Position);
}

void Scroller::GlideTo(double position, float seconds, Ease easing) {
  m_Velocity = 0;
  m_Glide.reset();
  if (seconds > 0) {
    m_Held = false;
    m_Glide = {m_Position, Clamped(position), seconds, easing};
  } else {
    m_Position = m_Pull = m_LastPosition = Clamped(position);
  }
}

void Scroller::Grab() {
  m_Held = true;
  m_Velocity = 0;
  m_Glide.reset();
  m_LastPosition = m_Position;
  const double stretch = m_Position - Clamped(m_Position);
  // The inverse of Drag, so that grabbing a stretched list does not make it jump. With a view of
  // 400, a pull of 200 past the end becomes 110, then 110 / 1.275 = 86, and grabbing at 86 gives
  // back about 200.
  m_Pull = Clamped(m_Position) + stretch / kGive / std::max(0.05, 1 - std::abs(stretch) / m_View);
}

void Scroller::Drag(double distance) {
  if (!m_Held) return;
  m_Pull += distance;
  const double beyond = (m_Pull - Clamped(m_Pull)) * kGive;
  m_Position = Clamped(m_Pull) + beyond / (1 + std::abs(beyond) / m_View);
}

bool Scroller::IsFlung() const { return !m_Held && std::abs(m_Velocity) > kFlingSpeed; }

void Scroller::Advance(float seconds) {
  if (seconds <= 0) return;
  if (m_Held) {
    const double speed = (m_Position - std::exchange(m_LastPosition, m_Position)) / seconds;
    // The weight depends on the time passed: over 1/60 s the old velocity keeps a share of
    // exp(-0.5), about 0.61. A finger that rests before letting go thus loses its fling.
    m_Velocity =
        std::lerp(std::clamp(speed, -kTopSpeed, kTopSpeed), m_Velocity, std::exp(-kVelocityTracking * seconds));
  } else if (m_Glide) {
    m_Glide->Elapsed += seconds;
    const float progress = m_Glide->Elapsed / m_Glide->Seconds;
    if (progress >= 1) return GlideTo(m_Glide->To);
    // The target is clamped anew, as the range may have shrunk during the glide.
    m_Position = std::lerp(m_Glide->From, Clamped(m_Glide->To), double{Eased(m_Glide->Easing, progress)});
  } else {
    Coast(seconds);
  }
}

void Scroller::Coast(float seconds) {
  const double end = Clamped(m_Position);
  const double stretch = m_Position - end;
  if (stretch == 0) {
    const double decay = std::exp(-kFriction * seconds);
    m_Position += m_Velocity * (1 - decay) / kFriction;
    m_Velocity = std::abs(m_Velocity) < kRestSpeed ? 0 : m_Velocity * decay;
    return;
  }
  // A critically damped spring, solved exactly so that a long frame cannot upset it.
  const double decay = std::exp(-kSpring * seconds);
  const double push = (m_Velocity + kSpring * stretch) * seconds;
  m_Position = end + (stretch + push) * decay;
  m_Velocity = (m_Velocity - kSpring * push) * decay;
  // Both must be small, or a fast pass over the end would stop dead there.
  if (std::abs(m_Position - end) < 0.5 && std::abs(m_Velocity) < kRestSpeed) GlideTo(end);
}

}  // namespace orbit
