/*
 * Works out a clip's length from its file's headers without decoding the sound, and remembers it.
 * The first four bytes choose the WAV or the Ogg reader.
 */
#include "engine/audio/audio_data.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace orbit {
namespace {

// The 32 bits at an offset; zero beyond the end.
uint32_t LittleEndian(std::string_view bytes, size_t offset) {
  if (offset + 4 > bytes.size()) return 0;
  uint32_t value = 0;
  for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

double WavSeconds(std::string_view file) {
  double bytesPerSecond = 0;
  // Chunks follow the 12-byte RIFF header, each with a name and a size of four bytes.
  for (size_t at = 12; at + 8 <= file.size();) {
    const size_t size = LittleEndian(file, at + 4);
    if (file.substr(at, 4) == "fmt ") bytesPerSecond = LittleEndian(file, at + 16);
    if (file.substr(at, 4) == "data" && bytesPerSecond > 0)
      return std::min(size, file.size() - at - 8) / bytesPerSecond;
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  return 0;
}

// The last page counts the samples up to its end.
double OggSeconds(std::string_view file) {
  const size_t header = file.find("\x01vorbis");
  const double rate = header == file.npos ? 0 : LittleEndian(file, header + 12);
  // For example, a last count of 441000 at a rate of 44100 gives 10 seconds.
  return rate > 0 ? LittleEndian(file, file.rfind("OggS") + 6) / rate : 0;
}

}  // namespace

double AudioData::Seconds() {
  // A length of 0 is kept too, so an unreadable file is read and logged once.
  if (!KnownSeconds) {
    const auto held = HeldBytes();
    const std::string file = held ? *held : Files::Read(File).value_or("");
    KnownSeconds = file.starts_with("RIFF") ? WavSeconds(file) : file.starts_with("OggS") ? OggSeconds(file) : 0;
    if (KnownSeconds == 0) Log::Error("Cannot read the sound " + Address);
  }
  return *KnownSeconds;
}

}  // namespace orbit
