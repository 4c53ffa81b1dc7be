// Plays music from named groups and sound effects from a pool, and keeps the player's two switches.
#pragma once

#include <map>

#include "engine/audio/audio.h"
#include "foundation/scene_singleton.h"

namespace orbit {

class AudioManager : public SceneSingleton<AudioManager> {
 public:
  Task<> LoadAudios();
  // Adds a clip to a music group.
  void Add(const std::string& key, std::string audioName);

  // Without a name, a random clip of the group.
  Task<> PlayMusic(float volume, std::string key, std::string audioName = "");
  Task<> PlaySound(std::string audioName, bool loop = false, float volume = 1);
  // Without a name, every sound effect.
  void Stop(std::string_view audioName = {});

  bool IsSoundEffect() const;
  void SetIsSoundEffect(bool on);
  bool IsBgm() const;
  void SetIsBgm(bool on);
  void SetIsMusicEnabled(bool enabled);

 private:
  Task<AudioClip> LoadAudioClip(std::string audioName);
  AudioSource& FreeSource();

  AudioSource* m_Music = nullptr;
  std::vector<AudioSource*> m_SoundPool;
  std::map<std::string, AudioClip> m_Map;
  std::map<std::string, std::vector<std::string>> m_AudioMap;
};

inline void PlaySound(std::string audioName) { AudioManager::Instance().PlaySound(std::move(audioName)); }
inline void PlayButtonSound() { PlaySound("sfx_button"); }

}  // namespace orbit
