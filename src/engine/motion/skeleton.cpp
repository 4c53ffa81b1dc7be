/*
 * Plays clips on numbered tracks, each a queue whose front entry poses the nodes. Update advances
 * the tracks in ascending order. An entry that has played through stays in front, holding its pose
 * or looping, until another waits behind it. A track in the map holds at least one entry, which
 * Current and Advance rely on.
 */
#include "engine/motion/skeleton.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace orbit {
namespace {

// Frame times do not add up exactly.
constexpr float kTolerance = 1e-4f;

}  // namespace

Task<> Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
  // Comes first, so that an unknown name throws before the track is touched.
  const Task<> played = AddAnimation(track, name, loop);
  Track& queue = m_Tracks[track];
  // The old clip gives back its nodes' pose before the new one is applied, as both may move the
  // same nodes.
  if (queue.size() > 1) queue.front()->Animation->second.Rest();
  queue.erase(queue.begin(), queue.end() - 1);
  queue.front()->Animation->second.Pose(0);
  return played;
}

Task<> Skeleton::AddAnimation(int track, const std::string& name, bool loop) {
  const auto animation = m_Clips.find(name);
  if (animation == m_Clips.end())
    throw std::out_of_range(fmt::format("{} has no animation {}", GetNode().Name(), name));
  return m_Tracks[track].emplace_back(new Entry{animation, loop})->Played.GetTask();
}

const Skeleton::Entry* Skeleton::Current(int track) const {
  const auto found = m_Tracks.find(track);
  return found == m_Tracks.end() ? nullptr : found->second.front().get();
}

std::string_view Skeleton::AnimationName(int track) const {
  return Current(track) ? std::string_view(Current(track)->Animation->first) : "";
}

float Skeleton::NormalizedTime(int track) const {
  const Entry* entry = Current(track);
  if (!entry) return 0;
  if (entry->Rounds > 0 && !entry->Loop) return 1;
  // Time is -1 right after a round and then counts as 0. One round and 0.5 s of a looped 2 s clip
  // give 1.25.
  return entry->Rounds + (entry->Time > 0 ? entry->Time / entry->Animation->second.Duration() : 0);
}

void Skeleton::Update() {
  for (auto& [index, track] : m_Tracks) Advance(track);
}

void Skeleton::Advance(Track& track) {
  // A loop makes way only at the end of a round, when Time is -1.
  if (track.size() > 1 && track.front()->Rounds > 0 && (!track.front()->Loop || track.front()->Time < 0)) {
    track.front()->Animation->second.Rest();
    track.pop_front();
  }
  // Listeners may replace the entry or destroy the skeleton.
  const std::shared_ptr<Entry> entry = track.front();
  const auto stillPlaying = [&] { return IsAlive() && track.front() == entry; };
  if (entry->Rounds > 0 && !entry->Loop) return;

  const Clip& clip = entry->Animation->second;
  const float from = entry->Time;
  const float to = std::max(from, 0.f) + Time::Delta();
  const bool through = to + kTolerance >= clip.Duration();
  // Written before any listener runs, so that none sees an old state. The -1 also lets a loop tell
  // an event at 0 again in each round.
  entry->Time = through ? -1 : to;
  entry->Rounds += through;
  clip.Pose(through ? clip.Duration() : to);
  clip.TellEvents(from, through ? clip.Duration() : to, [this, &stillPlaying](const std::string& event) {
    m_Event.Emit(event);
    return stillPlaying();
  });
  if (!through || !stillPlaying()) return;
  m_Complete.Emit(entry->Animation->first);
  // The local pointer keeps the promise alive, so the task is done even if a listener, such as
  // Animator's, has just replaced the entry.
  entry->Played.Resolve();
}

}  // namespace orbit
