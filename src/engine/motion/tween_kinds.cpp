/*
 * Builds tweens out of closures that are handed to TweenState::Start. A `begin` runs once the
 * delay is over, reads the start value where there is one, and returns an applier that turns a
 * progress into a value and sets it. Property covers plain values, while Path walks a Polyline and
 * PunchScale follows PunchAt. The closures hold nodes and graphics by reference, which works
 * because that same object owns the tween, and the tween ends with it.
 */
#include <algorithm>

#include "engine/motion/tween_state.h"
#include "engine/ui/graphic.h"

namespace orbit::tween {
namespace {

constexpr int kSubdivisions = 10;

template <class Get, class Set, class T>
Tween Property(const Owner& owner, Get get, Set set, T to, double seconds) {
  // Copies `get` and `set`, since the caller's lambdas are gone by the time this runs.
  return TweenState::Start(owner, seconds, [=]() -> TweenState::Apply {
    return [=, from = T(get())](double progress) { set(glm::mix(from, to, static_cast<float>(progress))); };
  });
}

// A spline cut into straight pieces, so that it can be walked by distance.
class Polyline {
 public:
  // Needs at least one knot. Indices past either end are clamped, so an end knot doubles as its
  // own neighbour: with 3 knots, the first span uses knots 0, 0, 1 and 2. Its two spans give 1 + 2
  // * 10 = 21 points.
  explicit Polyline(const std::vector<Vec2>& knots) : m_Points{knots.front()}, m_Distances{0} {
    const auto knot = [&](int i) { return knots[std::clamp<int>(i, 0, knots.size() - 1)]; };
    for (int i = 0; i + 1 < std::ssize(knots); ++i) {
      const Vec2 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
      for (int step = 1; step <= kSubdivisions; ++step) {
        const float t = static_cast<float>(step) / kSubdivisions;
        const Vec2 point = b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
        m_Distances.push_back(m_Distances.back() + glm::distance(m_Points.back(), point));
        m_Points.push_back(point);
      }
    }
  }

  Vec2 At(float progress) const {
    const float distance = std::max(progress, 0.f) * m_Distances.back();
    // The first entry beyond `distance`, so the piece has a length above 0 to divide by, even
    // where knots repeat. With distances 0, 3, 7 and a progress of 0.5, `distance` is 3.5, `next`
    // is 2 and `part` is 0.5 / 4. From a progress of 1 on there is no such entry, and the last
    // point is given.
    const size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
    if (next == m_Points.size()) return m_Points.back();
    const float part = (distance - m_Distances[next - 1]) / (m_Distances[next] - m_Distances[next - 1]);
    return glm::mix(m_Points[next - 1], m_Points[next], part);
  }

 private:
  std::vector<Vec2> m_Points;
  std::vector<float> m_Distances;
};

// How far out a punch is: it goes from turning point to turning point, each weaker than the last, and ends at 0.
float PunchAt(float progress, int swings, float elasticity) {
  // With 4 swings and an elasticity of 1, the turning points are 0, 1, -0.75, 0.5 and 0. Those
  // past the end are 0 too, so a progress of 1 gives exactly 0.
  const auto turningPoint = [&](int i) {
    if (i <= 0 || i >= swings) return 0.f;
    const float strength = 1 - static_cast<float>(i - 1) / swings;
    return i % 2 == 1 ? strength : -strength * elasticity;
  };
  const int swing = static_cast<int>(progress * swings);
  return std::lerp(turningPoint(swing), turningPoint(swing + 1), Eased(Ease::OutQuad, progress * swings - swing));
}

}  // namespace

Tween To(const Owner& owner, double from, double to, double seconds, std::function<void(double)> apply) {
  return TweenState::Start(owner, seconds, [=]() -> TweenState::Apply {
    return [=](double progress) { apply(std::lerp(from, to, progress)); };
  });
}

Tween Move(Node& node, Vec2 to, double seconds) {
  return Property(node, [&] { return node.Position(); }, [&](Vec2 at) { node.SetPosition(at); }, to, seconds);
}

Tween MoveX(Node& node, float to, double seconds) {
  return Property(node, [&] { return node.Position().x; }, [&](float x) { node.SetX(x); }, to, seconds);
}

Tween MoveY(Node& node, float to, double seconds) {
  return Property(node, [&] { return node.Position().y; }, [&](float y) { node.SetY(y); }, to, seconds);
}

Tween MoveWorld(Node& node, Vec2 to, double seconds) {
  return Property(node, [&] { return node.WorldPosition(); }, [&](Vec2 at) { node.SetWorldPosition(at); }, to, seconds);
}

Tween Path(Node& node, std::vector<Vec2> points, double seconds) {
  return TweenState::Start(node, seconds, [&node, points]() mutable -> TweenState::Apply {
    // Puts the node's place first unless the list already begins there, which also keeps an empty
    // list from reaching Polyline.
    if (points.empty() || points.front() != node.WorldPosition()) points.insert(points.begin(), node.WorldPosition());
    return [&node, line = Polyline(points)](double progress) { node.SetWorldPosition(line.At(progress)); };
  });
}

Tween Scale(Node& node, Vec2 to, double seconds) {
  return Property(node, [&] { return node.Scale(); }, [&](Vec2 scale) { node.SetScale(scale); }, to, seconds);
}

Tween Scale(Node& node, float to, double seconds) { return Scale(node, Vec2(to), seconds); }

Tween PunchScale(Node& node, float punch, double seconds, int vibrato, float elasticity) {
  // At least 2, because with 1 both turning points would be 0 and nothing would move. Fractions
  // are cut off: 10 a second for 0.35 seconds makes 3.
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  const auto begin = [=, &node]() -> TweenState::Apply {
    return [=, &node, rest = node.Scale()](double progress) {
      node.SetScale(rest + punch * PunchAt(progress, swings, elasticity));
    };
  };
  // Linear, because PunchAt eases each swing by itself.
  return TweenState::Start(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(Node& node, float degrees, double seconds) {
  // Mixes plain numbers with no wrap at a full turn: when Angle() reads 350, a tween to 10 goes
  // back through 340 degrees.
  return Property(node, [&] { return node.Angle(); }, [&](float angle) { node.SetAngle(angle); }, degrees, seconds);
}

Tween Fade(Node& node, float to, double seconds) {
  return Property(node, [&] { return node.Alpha(); }, [&](float alpha) { node.SetAlpha(alpha); }, to, seconds);
}

Tween Fade(Graphic& graphic, float to, double seconds) {
  return Property(
      graphic, [&] { return graphic.GetColor().A; }, [&](float alpha) { graphic.SetAlpha(alpha); }, to, seconds);
}

}  // namespace orbit::tween
