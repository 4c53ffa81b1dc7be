// Sound clips and the sources that play them. Without an audio device everything works the same, in silence.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace orbit {

struct AudioData;

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::shared_ptr<AudioData> data) : m_Data(std::move(data)) {}

  explicit operator bool() const { return m_Data != nullptr; }
  // The clip's address; empty without a clip.
  std::string_view Name() const;
  AudioData* Data() const { return m_Data.get(); }

 private:
  std::shared_ptr<AudioData> m_Data;
};

class AudioSource : public Component {
 public:
  const AudioClip& Clip() const { return m_Clip; }
  // Stops what is playing.
  void SetClip(AudioClip clip);
  void SetLoop(bool loop) { m_Loop = loop; }
  void SetVolume(float volume);

  // From the start.
  void Play();
  void Stop();
  // Goes by the engine's clock and the clip's length, so it is the same with and without a device.
  bool IsPlaying() const;

  // Tells the name of every clip that any source starts.
  static const Signal<std::string_view>& OnAnyPlayed();

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  AudioClip m_Clip;
  bool m_Loop = false;
  float m_Volume = 1;
  double m_EndTime = 0;
  uint64_t m_Voice = 0;
};

}  // namespace orbit
