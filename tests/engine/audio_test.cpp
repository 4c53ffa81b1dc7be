/*
 * Checks sound output at three levels: limiting on bare numbers, a mixer without a device, and a
 * mixer whose device writes to disk. The last plays a generated tone through Open, Play, Stop and
 * Close, then reads the written floats back and measures the loudness of chosen stretches. SDL
 * learns its driver from the environment, so the variables are set before Open.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "support/logged_errors.h"

namespace orbit {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

float Loudest(std::span<const float> samples) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST(Mixer, LoudSumsAreRoundedOffBelowFullScaleAndQuietOnesPassAsTheyAre) {
  std::vector<float> samples{0, 0.5f, -0.79f, 0.8f, 0.9f, -1.2f, 1.6f, -30};
  Mixer::Limit(samples);
  // The expected values fit 0.8 + 0.2 * tanh((|x| - 0.8) / 0.2) with the sign kept: 0.9 gives 0.8
  // + 0.2 * 0.4621 = 0.8924, while samples up to 0.8 are left alone.
  EXPECT_THAT(samples, ElementsAre(0, 0.5f, -0.79f, 0.8f, FloatNear(0.8924f, 1e-4f), FloatNear(-0.9928f, 1e-4f),
                                   FloatNear(0.9999f, 1e-4f), FloatNear(-1, 1e-4f)));
}

TEST(Mixer, WithoutADeviceEverythingIsSilentAndNothingIsAnError) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  LoggedErrors errors;
  Mixer::Open();
  AudioData clip{.Address = "sfx_button", .File = Engine::BuiltAssets() / "client/audio/sfx_button.wav"};
  EXPECT_EQ(Mixer::Play(clip, false, 1), 0u);
  Mixer::Stop(0);
  Mixer::Close();
  EXPECT_THAT(errors.Take(), IsEmpty());
}

// A second of a 441 Hz tone at half of full scale, as a mono 16-bit WAV file.
AudioData Tone(const fs::path& file) {
  std::string wav = "RIFF----WAVEfmt ";
  // Low byte first, as WAV wants: 44100 is 0xAC44 and goes out as 44 AC 00 00. A negative sample
  // keeps its two's complement in the low two bytes.
  const auto add = [&wav](uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>(value >> 8 * byte & 0xFF);
  };
  // PCM, one channel, 44100 frames a second of two bytes each, hence 88200 bytes a second.
  add(16, 4), add(1, 2), add(1, 2), add(44100, 4), add(88200, 4), add(2, 2), add(16, 2);
  wav += "data", add(88200, 4);
  for (int frame = 0; frame < 44100; ++frame) add(static_cast<int16_t>(16384 * std::sin(frame * 2 * M_PI / 100)), 2);
  Files::WriteAtomically(file, wav);
  return {.Address = "tone", .File = file};
}

// The device writes what it would play into a file, in floats.
TEST(Mixer, OverlappingSoundsStayWithinFullScaleAndAStoppedLoopFadesOut) {
  const fs::path folder = fs::temp_directory_path() / ("mixer-" + std::to_string(getpid()));
  fs::create_directories(folder);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "played.raw").c_str(), 1);
  LoggedErrors errors;
  Mixer::Open();
  AudioData tone = Tone(folder / "tone.wav");
  for (int copy = 0; copy < 3; ++copy) EXPECT_NE(Mixer::Play(tone, false, 1), 0u);
  // The three one-second tones must be over before the loop starts, so that the recording ends
  // with one tone alone, at 0.5.
  std::this_thread::sleep_for(1200ms);
  const Mixer::Voice held = Mixer::Play(tone, true, 1);
  std::this_thread::sleep_for(300ms);
  Mixer::Stop(held);
  std::this_thread::sleep_for(300ms);
  Mixer::Close();
  EXPECT_THAT(errors.Take(), IsEmpty());

  const std::string bytes = Files::Read(folder / "played.raw").value_or("");
  fs::remove_all(folder);
  const std::span samples(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
  ASSERT_GT(samples.size(), 44100u * 2 * 3 / 2);
  // Three tones at once add up to one and a half times full scale.
  EXPECT_GT(Loudest(samples), 0.95f);
  EXPECT_LE(Loudest(samples), 1);
  // Cut off, the tone would end at full strength; faded, its last millisecond is nearly silent.
  const auto end = std::ranges::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample != 0; });
  const size_t last = samples.rend() - end;
  ASSERT_GT(last, 8820u);
  // As stereo at 44100 Hz, 8820 floats are the last 100 ms. Their first half must still be loud,
  // so the fade may not begin that early.
  EXPECT_GT(Loudest(samples.subspan(last - 8820, 4410)), 0.45f);
  EXPECT_LT(Loudest(samples.subspan(last - 88, 88)), 0.05f);
}

}  // namespace
}  // namespace orbit
