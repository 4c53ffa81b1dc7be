/*
 * Records for each curve its node and the value that the node's channel has at that moment, then
 * writes poses as offsets or factors of that fixed rest value, so posing repeatedly does not add
 * up.
 */
#include "engine/motion/clip.h"

namespace orbit {

Clip& Clip::Add(Node& node, Channel channel, Curve curve) {
  // Indexed by Channel, so the order must match the enum's.
  const float rest[] = {node.Position().x, node.Position().y, node.Angle(),
                        node.Scale().x,    node.Scale().y,    node.Alpha()};
  m_Tracks.push_back({node, channel, std::move(curve), rest[static_cast<int>(channel)]});
  return *this;
}

Clip& Clip::Event(float time, std::string name) {
  m_Events.emplace_back(time, std::move(name));
  return *this;
}

void Clip::Track::Write(float value) const {
  Node* node = Target.Get();
  if (!node) return;
  switch (Kind) {
    case Channel::X: return node->SetX(value);
    case Channel::Y: return node->SetY(value);
    case Channel::Angle: return node->SetAngle(value);
    case Channel::ScaleX: return node->SetScale({value, node->Scale().y});
    case Channel::ScaleY: return node->SetScale({node->Scale().x, value});
    case Channel::Alpha: return node->SetAlpha(value);
  }
}

void Clip::Pose(float time) const {
  for (const Track& track : m_Tracks) {
    const float value = track.Values.Evaluate(time);
    // X, Y and Angle come first in the enum and are added: 20 on a rest of 100 writes 120. A scale
    // of 0.6 on a rest of 2 writes 1.2.
    track.Write(track.Kind <= Channel::Angle ? track.RestValue + value : track.RestValue * value);
  }
}

void Clip::Rest() const {
  for (const Track& track : m_Tracks) track.Write(track.RestValue);
}

void Clip::TellEvents(float from, float to, const std::function<bool(const std::string&)>& tell) const {
  for (const auto& [time, name] : m_Events) {
    // `from` itself is left out, so spans that follow on from each other tell an event once.
    if (time > from && time <= to && !tell(name)) return;
  }
}

}  // namespace orbit
