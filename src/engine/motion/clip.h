// A keyframed animation of nodes, which animators and skeletons play.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace orbit {

// Values are relative to the pose that a node has when its curve is added: positions and angles are added to it,
// scales and alpha multiply it. Times are in seconds.
//   Clip(0.3f).Scale(body, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).Event(0.3f, "Opened")
class Clip {
 public:
  explicit Clip(float duration = 0) : m_Duration(duration) {}

  Clip& X(Node& node, Curve curve) { return Add(node, Channel::X, std::move(curve)); }
  Clip& Y(Node& node, Curve curve) { return Add(node, Channel::Y, std::move(curve)); }
  Clip& Angle(Node& node, Curve curve) { return Add(node, Channel::Angle, std::move(curve)); }
  Clip& ScaleX(Node& node, Curve curve) { return Add(node, Channel::ScaleX, std::move(curve)); }
  Clip& ScaleY(Node& node, Curve curve) { return Add(node, Channel::ScaleY, std::move(curve)); }
  Clip& Scale(Node& node, const Curve& curve) { return ScaleX(node, curve).ScaleY(node, curve); }
  Clip& Alpha(Node& node, Curve curve) { return Add(node, Channel::Alpha, std::move(curve)); }
  // In the order of time.
  Clip& Event(float time, std::string name);

  float Duration() const { return m_Duration; }
  void Pose(float time) const;
  // Gives back to the nodes the pose that they had before.
  void Rest() const;
  // Tells the events after `from` and up to `to`, for as long as `tell` returns true.
  void TellEvents(float from, float to, const std::function<bool(const std::string&)>& tell) const;

 private:
  enum class Channel { X, Y, Angle, ScaleX, ScaleY, Alpha };
  struct Track {
    Ref<Node> Target;
    Channel Kind;
    Curve Values;
    float RestValue;

    void Write(float value) const;
  };

  Clip& Add(Node& node, Channel channel, Curve curve);

  float m_Duration;
  std::vector<Track> m_Tracks;
  std::vector<std::pair<float, std::string>> m_Events;
};

}  // namespace orbit
