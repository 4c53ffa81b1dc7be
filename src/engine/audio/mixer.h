// The audio device. While it is not open, every call here does nothing.
#pragma once

#include "engine/audio/audio_data.h"

namespace orbit::Mixer {

// One playing of a clip. Zero is none, and one that has ended is ignored.
using Voice = uint64_t;

void Open();
void Close();

// Music is streamed, one piece at a time; any other clip is decoded when it is first played.
Voice Play(AudioData& clip, bool loop, float volume);
void SetVolume(Voice voice, float volume);
void Stop(Voice voice);

}  // namespace orbit::Mixer
