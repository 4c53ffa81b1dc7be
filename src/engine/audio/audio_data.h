// What a sound clip is made of. Its file is not read until something needs it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orbit {

struct AudioData {
  std::string Address;
  std::filesystem::path File;
  std::optional<double> KnownSeconds;
  // The bytes of a file that is held in memory rather than on the device, when there are any.
  std::function<std::shared_ptr<const std::string>()> Held;

  // From the headers of a WAV or Ogg Vorbis file. One that cannot be read is logged, and lasts no time.
  double Seconds();
  std::shared_ptr<const std::string> HeldBytes() const { return Held ? Held() : nullptr; }
};

}  // namespace orbit
