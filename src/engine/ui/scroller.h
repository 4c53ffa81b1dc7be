// The motion of something that scrolls: dragging, inertia, the rubber band at the ends, and eased glides.
#pragma once

#include <optional>

#include "engine/motion/ease.h"

namespace orbit {

// Positions are doubles, because a float cannot tell neighbouring units apart at the end of a very long list.
class Scroller {
 public:
  double Position() const { return m_Position; }
  double Limit() const { return m_Limit; }
  // The positions at rest run from 0 to `limit`; `view` is the length in sight. Whatever is under way, a drag, a
  // glide or a fling, moves on by `shift` as well: the start of the view has moved by that much.
  void SetRange(double limit, double view, double shift = 0);

  // Goes to the nearest position in range, and stops there.
  void GlideTo(double position, float seconds = 0, Ease easing = Ease::OutQuad);
  bool IsGliding() const { return m_Glide.has_value(); }
  double Destination() const { return m_Glide ? m_Glide->To : m_Position; }

  void Grab();
  void Drag(double distance);
  void Release() { m_Held = false; }
  bool IsHeld() const { return m_Held; }
  bool IsFlung() const;

  void Advance(float seconds);

 private:
  struct Glide {
    double From;
    double To;
    float Seconds;
    Ease Easing;
    float Elapsed = 0;
  };

  double Clamped(double position) const;
  void Coast(float seconds);

  double m_Position = 0;
  double m_Limit = 0;
  double m_View = 1;
  double m_Velocity = 0;
  bool m_Held = false;
  double m_Pull = 0;  // Where the finger would have it, were there no ends.
  double m_LastPosition = 0;
  std::optional<Glide> m_Glide;
};

}  // namespace orbit
