// What a sound clip is made of. Its file is not read until something needs it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orbit {

struct AudioData {
  std::string Address;
  std::filesystem::path File;
  std::optional<double> KnownSeconds;

  // From the headers of a WAV or Ogg Vorbis file. One that cannot be read is logged, and lasts no time.
  double Seconds();
};

}  // namespace orbit
