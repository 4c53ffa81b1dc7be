// A small skeletal player. The bones are the nodes below it, and an animation is a named clip that moves them.
#pragma once

#include <deque>
#include <map>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/motion/clip.h"

namespace orbit {

class Skeleton : public Component {
 public:
  void Define(std::string name, Clip clip) { m_Clips.insert_or_assign(std::move(name), std::move(clip)); }
  const Clip& Definition(const std::string& name) const { return m_Clips.at(name); }

  // Plays an animation on a track now, in place of what played and was queued there. Higher tracks pose the bones
  // last. The task is done when the animation has played through once, and cancelled when it is replaced before.
  // An unknown name throws.
  Task<> SetAnimation(int track, const std::string& name, bool loop);
  // Plays it when the one before it has played through.
  Task<> AddAnimation(int track, const std::string& name, bool loop);

  // Empty when nothing has been played on the track.
  std::string_view AnimationName(int track) const;
  // How often the animation has played through: 1 at its end, 0.5 halfway.
  float NormalizedTime(int track) const;

  const Signal<const std::string&>& OnEvent() const { return m_Event; }
  // Tells an animation's name each time it has played through.
  const Signal<const std::string&>& OnComplete() const { return m_Complete; }

 protected:
  void Build() override { RequestUpdates(Phase::Animate); }
  void Update() override;

 private:
  using Clips = std::map<std::string, Clip>;
  struct Entry {
    Clips::const_iterator Animation;
    bool Loop;
    Promise<> Played;
    float Time = -1;  // Before the start, so that an event at 0 is still to come.
    int Rounds = 0;
  };
  using Track = std::deque<std::shared_ptr<Entry>>;

  void Advance(Track& track);
  const Entry* Current(int track) const;

  Clips m_Clips;
  std::map<int, Track> m_Tracks;
  Signal<const std::string&> m_Event;
  Signal<const std::string&> m_Complete;
};

}  // namespace orbit
