/*
 * Plays music through one source, made on first use, and sound effects through a pool that grows
 * on demand. Both get their clips from LoadAudioClip, which keeps each loaded clip by name. The
 * two switches live in Prefs and count as on until they are stored, and playback asks them each
 * time.
 */
#include "app/services/audio_manager.h"

#include "app/services/asset_address_manager.h"
#include "engine/io/prefs.h"
#include "foundation/collections.h"

namespace orbit {
namespace {

constexpr char kSoundKey[] = "Setting_Sound";
constexpr char kMusicKey[] = "Setting_Bgm";

}  // namespace

Task<> AudioManager::LoadAudios() { co_await AssetAddressManager::LoadAssetsAsync<AudioClip>("audio"); }

void AudioManager::Add(const std::string& key, std::string audioName) {
  m_AudioMap[key].push_back(std::move(audioName));
}

Task<AudioClip> AudioManager::LoadAudioClip(std::string audioName) {
  if (const auto cached = m_Map.find(audioName); cached != m_Map.end()) co_return cached->second;
  const AudioClip clip = co_await AssetAddressManager::LoadAssetAsync<AudioClip>("audio", audioName);
  // Throwing before the clip is stored keeps an empty asset out of the cache, so a later call
  // tries the load again.
  if (!clip) throw std::runtime_error("Not a sound: " + audioName);
  co_return m_Map[audioName] = clip;
}

Task<> AudioManager::PlayMusic(float volume, std::string key, std::string audioName) {
  if (!m_Music) m_Music = GetNode().Attach<AudioSource>();
  // A group exists only once Add has put a clip into it, so Add must run before the first
  // PlayMusic for that key.
  if (!m_AudioMap.contains(key)) throw std::runtime_error("No music group " + key);
  if (audioName.empty()) audioName = Random(m_AudioMap[key]);
  // A clip that is already set is not loaded again, though Play is still called on it below.
  if (m_Music->Clip().Name() != audioName) m_Music->SetClip(co_await LoadAudioClip(audioName));
  // Asked after the load, because the player may have switched music off while it ran. The clip is
  // set either way, so SetIsMusicEnabled has something to start.
  if (!IsBgm()) co_return;
  m_Music->SetLoop(true);
  m_Music->SetVolume(volume);
  m_Music->Play();
}

Task<> AudioManager::PlaySound(std::string audioName, bool loop, float volume) {
  if (!IsSoundEffect()) co_return;
  // The source is chosen after the load, so that two sounds never pick the same one.
  const AudioClip clip = co_await LoadAudioClip(audioName);
  AudioSource& source = FreeSource();
  source.SetClip(clip);
  source.SetLoop(loop);
  source.SetVolume(volume);
  source.Play();
}

AudioSource& AudioManager::FreeSource() {
  for (AudioSource* source : m_SoundPool) {
    // A looping source stays taken until Stop ends it; a source that has finished is used again.
    if (!source->IsPlaying()) return *source;
  }
  return *m_SoundPool.emplace_back(GetNode().Add<AudioSource>("AudioSource"));
}

void AudioManager::Stop(std::string_view audioName) {
  for (AudioSource* source : m_SoundPool) {
    if (audioName.empty() || source->Clip().Name() == audioName) source->Stop();
  }
}

bool AudioManager::IsSoundEffect() const { return Prefs::GetInt(kSoundKey, 1) != 0; }

void AudioManager::SetIsSoundEffect(bool on) {
  Prefs::SetInt(kSoundKey, on);
  if (!on) Stop();
}

bool AudioManager::IsBgm() const { return Prefs::GetInt(kMusicKey, 1) != 0; }

void AudioManager::SetIsBgm(bool on) {
  // Stored before PlayMusic runs, since PlayMusic reads the switch through IsBgm and would
  // otherwise stay silent.
  Prefs::SetInt(kMusicKey, on);
  if (on) {
    PlayMusic(1, "MAIN");
  } else {
    SetIsMusicEnabled(false);
  }
}

void AudioManager::SetIsMusicEnabled(bool enabled) {
  if (!m_Music || !m_Music->Clip()) return;
  if (!enabled) return m_Music->Stop();
  if (!m_Music->IsPlaying()) m_Music->Play();
}

}  // namespace orbit
