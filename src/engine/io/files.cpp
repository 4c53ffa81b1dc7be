#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace orbit::Files {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "reel-orbit";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/reel-orbit";
  return "reel-orbit-data";
}

fs::path& StoredDataFolder() {
  static fs::path folder = DefaultDataFolder();
  return folder;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

[[noreturn]] void CannotWrite(const fs::path& file, int error) {
  throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
}

}  // namespace

const fs::path& DataFolder() { return StoredDataFolder(); }

void SetDataFolder(fs::path folder) { StoredDataFolder() = std::move(folder); }

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::string draft = (file.parent_path() / ".draft-XXXXXX").string();
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // Made with mode 0600.
  if (descriptor < 0) CannotWrite(file, errno);

  const bool isWritten =
      WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
  const int error = errno;
  close(descriptor);
  if (isWritten) return;
  unlink(draft.c_str());
  CannotWrite(file, error);
}

bool IsPlainName(std::string_view name) {
  const auto isOdd = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isOdd);
}

}  // namespace orbit::Files
