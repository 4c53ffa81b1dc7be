#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace orbit::Mixer {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
constexpr double kShortestMusicSeconds = 6;
// A sound that is stopped falls silent along this ramp: cut off mid-wave, it would click.
constexpr int kFadeMilliseconds = 30;
constexpr int kMusicFadeInMilliseconds = 250;

struct State {
  bool HasSubsystem = false;
  bool IsOpen = false;
  Voice Latest = 0;
  std::array<Voice, kChannels> Channels{};
  std::map<std::filesystem::path, Mix_Chunk*> Decoded;
  Voice MusicVoice = 0;
  Mix_Music* Music = nullptr;
  // What the music is read from while it plays, when its file is held in memory.
  std::shared_ptr<const std::string> MusicBytes;
  // The device's, which the mixer works in: float samples, so that sounds added up can exceed full scale.
  bool IsFloat = false;
  int Frequency = 44100;
  int Speakers = 2;
  // Frames left of each stopping channel's ramp; only the audio thread counts them down.
  std::array<int, kChannels> FadeLeft{};
};

State& Get() {
  static State& state = *new State;
  return state;
}

int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Negative when the voice has none.
int ChannelOf(Voice voice) {
  const auto found = std::ranges::find(Get().Channels, voice);
  return voice == 0 || found == Get().Channels.end() ? -1 : static_cast<int>(found - Get().Channels.begin());
}

void ReportFailure(const AudioData& clip) { Log::Error("Cannot play " + clip.Address + ": " + Mix_GetError()); }

void StopMusic() {
  if (Get().Music) Mix_FreeMusic(std::exchange(Get().Music, nullptr));
  Get().MusicBytes.reset();
  Get().MusicVoice = 0;
}

SDL_RWops* ReadFrom(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Voice PlayMusic(const AudioData& clip, bool loop, float volume) {
  StopMusic();
  Get().MusicBytes = clip.HeldBytes();
  Get().Music = Get().MusicBytes ? Mix_LoadMUS_RW(ReadFrom(*Get().MusicBytes), 1) : Mix_LoadMUS(clip.File.c_str());
  Mix_VolumeMusic(Level(volume));
  if (!Get().Music || Mix_FadeInMusic(Get().Music, loop ? -1 : 1, kMusicFadeInMilliseconds) != 0) {
    ReportFailure(clip);
  }
  return Get().MusicVoice = ++Get().Latest;
}

Voice PlayEffect(const AudioData& clip, bool loop, float volume) {
  const auto [decoded, isNew] = Get().Decoded.try_emplace(clip.File);
  if (isNew) {
    const auto held = clip.HeldBytes();
    decoded->second = held ? Mix_LoadWAV_RW(ReadFrom(*held), 1) : Mix_LoadWAV(clip.File.c_str());
    if (!decoded->second) ReportFailure(clip);
  }
  const int channel = Mix_GroupAvailable(-1);
  if (!decoded->second || channel < 0) return 0;
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, decoded->second, loop ? -1 : 0);
  return Get().Channels[channel] = ++Get().Latest;
}

// Without a sound card ALSA fills standard error with complaints. While one of these exists, it keeps quiet.
class QuietAlsa {
 public:
  QuietAlsa() { SetHandler(Ignore); }
  ~QuietAlsa() { SetHandler(nullptr); }

 private:
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  static void SetHandler(decltype(&Ignore) handler) {
    void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
    if (set) reinterpret_cast<int (*)(decltype(handler))>(set)(handler);
  }
};

int FadeFrames() { return Get().Frequency * kFadeMilliseconds / 1000; }

void SDLCALL FadeOut(int channel, void* stream, int bytes, void*) {
  int& left = Get().FadeLeft[channel];
  const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
  for (size_t index = 0; index < samples.size(); ++index) {
    if (index % Get().Speakers == 0 && left > 0) --left;
    samples[index] *= static_cast<float>(left) / FadeFrames();
  }
}

void SDLCALL LimitMix(void*, Uint8* stream, int bytes) {
  Limit({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

void StopChannel(int channel) {
  if (!Get().IsFloat) return void(Mix_HaltChannel(channel));
  Get().FadeLeft[channel] = FadeFrames();
  Mix_RegisterEffect(channel, FadeOut, nullptr, nullptr);
  // Checked once a buffer, so it waits for two buffers more than the ramp lasts.
  Mix_ExpireChannel(channel, kFadeMilliseconds + 2000 * kBufferSamples / Get().Frequency);
}

}  // namespace

void Limit(std::span<float> samples) {
  constexpr float kKnee = 0.8f;
  for (float& sample : samples) {
    const float above = std::abs(sample) - kKnee;
    if (above > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(above / (1 - kKnee)), sample);
  }
}

// Without a device the subsystem stays until Close: quitting it waits for the end of a thread that looks for new
// devices, which takes a tenth of a second and would hold up the first frame.
void Open() {
  const QuietAlsa quiet;
  Get().HasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  Get().IsOpen = Get().HasSubsystem && Mix_OpenAudio(44100, AUDIO_F32SYS, 2, kBufferSamples) == 0;
  if (Get().IsOpen) {
    Mix_AllocateChannels(kChannels);
    Uint16 format = 0;
    Mix_QuerySpec(&Get().Frequency, &format, &Get().Speakers);
    Get().IsFloat = format == AUDIO_F32SYS;
    if (Get().IsFloat) Mix_SetPostMix(LimitMix, nullptr);
    return;
  }
  Log::Write(Log::Level::Info, "There is no audio device, so the game is silent");
}

void Close() {
  if (Get().IsOpen) {
    StopMusic();
    for (const auto& [file, chunk] : Get().Decoded) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (Get().HasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Get() = {.Latest = Get().Latest};
}

Voice Play(AudioData& clip, bool loop, float volume) {
  if (!Get().IsOpen) return 0;
  const bool isMusic = clip.File.extension() == ".ogg" && clip.Seconds() >= kShortestMusicSeconds;
  return isMusic ? PlayMusic(clip, loop, volume) : PlayEffect(clip, loop, volume);
}

void SetVolume(Voice voice, float volume) {
  if (voice != 0 && voice == Get().MusicVoice) Mix_VolumeMusic(Level(volume));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
}

void Stop(Voice voice) {
  if (voice != 0 && voice == Get().MusicVoice) StopMusic();
  if (const int channel = ChannelOf(voice); channel >= 0) StopChannel(channel);
}

}  // namespace orbit::Mixer
