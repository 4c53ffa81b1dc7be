/*
 * Plays clips through the mixer but tells by the engine's clock whether they still play: Play sets
 * the end time, Stop zeroes it and IsPlaying compares it.
 */
#include "engine/audio/audio.h"

#include <limits>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"

namespace orbit {
namespace {

Signal<std::string_view>& AnyPlayed() {
  static auto& signal = *new Signal<std::string_view>;
  return signal;
}

}  // namespace

std::string_view AudioClip::Name() const { return m_Data ? m_Data->Address : std::string_view(); }

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // Limits to 0..1; NaN fails the comparison and becomes 0.
  m_Volume = volume > 0 ? std::min(volume, 1.f) : 0;
  Mixer::SetVolume(m_Voice, m_Volume);
}

void AudioSource::Play() {
  Stop();
  if (!m_Clip || !IsAlive()) return;
  const AudioClip clip = m_Clip;  // A listener may change it.
  // A looping clip counts as playing until Stop.
  m_EndTime = m_Loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip.Data()->Seconds();
  m_Voice = Mixer::Play(*clip.Data(), m_Loop, m_Volume);
  AnyPlayed().Emit(clip.Name());
}

void AudioSource::Stop() {
  // With the voice cleared, a repeated Stop passes 0, which the mixer ignores.
  Mixer::Stop(std::exchange(m_Voice, 0));
  m_EndTime = 0;
}

bool AudioSource::IsPlaying() const { return Time::Now() < m_EndTime; }

const Signal<std::string_view>& AudioSource::OnAnyPlayed() { return AnyPlayed(); }

}  // namespace orbit
