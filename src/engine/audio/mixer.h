// The audio device. While it is not open, every call here does nothing.
#pragma once

#include <span>

#include "engine/audio/audio_data.h"

namespace orbit::Mixer {

// One playing of a clip. Zero is none, and one that has ended is ignored.
using Voice = uint64_t;

void Open();
void Close();

// Music is streamed, one piece at a time; any other clip is decoded when it is first played.
Voice Play(AudioData& clip, bool loop, float volume);
void SetVolume(Voice voice, float volume);
// A sound effect fades out over a few milliseconds.
void Stop(Voice voice);

// Keeps what the sounds playing together add up to within full scale: samples up to a knee pass as they are,
// louder ones are rounded off smoothly instead of clipped.
void Limit(std::span<float> samples);

}  // namespace orbit::Mixer
