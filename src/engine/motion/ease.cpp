/*
 * Eases a progress between 0 and 1, and finds a curve's value by easing between the two keys
 * around a time.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace orbit {
namespace {

// Dips below 0 until t is about 0.63, then climbs to 1. At 0.5 it is about -0.088, which OutBack
// turns into an overshoot of 1.088.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

// Four parabolas that meet at 1, with their lowest points at 0, 0.75, 0.9375 and 0.984375. The
// last is back at 1 when t is 1.
float Bounce(float t) {
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - rest * rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(rest);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (time <= m_Keys.front().Time) return m_Keys.front().Value;
  for (size_t i = 1; i < m_Keys.size(); ++i) {
    const Key &from = m_Keys[i - 1], &to = m_Keys[i];
    // Stops at the first key later than `time`, so the divisor below is above 0 even where two
    // keys share a time.
    if (time >= to.Time) continue;
    return std::lerp(from.Value, to.Value, Eased(to.Easing, (time - from.Time) / (to.Time - from.Time)));
  }
  return m_Keys.back().Value;
}

}  // namespace orbit
