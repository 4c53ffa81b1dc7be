// A file that assets are stored in: shipped with the game, or fetched from the content server into the cache.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/task.h"

namespace orbit {

class Texture;

class AssetFile : public Owner {
 public:
  struct Origin {
    std::string Url;
    int64_t Bytes = 0;
    std::string Sha256;
  };

  // A file without an origin is shipped.
  explicit AssetFile(std::filesystem::path path, std::optional<Origin> origin = std::nullopt);

  const std::filesystem::path& Path() const { return m_Path; }
  // A cached copy counts only if it has the listed size and digest. One that the device had no room for counts as
  // well, since it is held in memory for the run.
  bool IsOnDevice();
  int64_t MissingBytes() { return IsOnDevice() ? 0 : m_Origin->Bytes; }
  // Brings the file onto the device, or joins the download that is under way.
  Task<> Fetch();
  void SetUrl(std::string url) { m_Origin->Url = std::move(url); }

  // The file as an atlas.
  const std::shared_ptr<Texture>& Sheet();
  // The bytes held in memory in place of a copy on the device, or null.
  std::shared_ptr<const std::string> HeldBytes() const;
  // Before the cached copy is dropped: what has been on the device stays at hand, in memory.
  void KeepInMemory();

 private:
  // Shared with the threads that decode the sheet.
  struct Memory {
    mutable std::mutex Lock;
    std::shared_ptr<const std::string> Bytes;

    // What it holds, or else the file.
    std::optional<std::string> Read(const std::filesystem::path& path) const;
  };

  Task<> Download();
  void Hold(std::shared_ptr<const std::string> bytes);

  std::filesystem::path m_Path;
  std::shared_ptr<Memory> m_Memory = std::make_shared<Memory>();
  std::optional<Origin> m_Origin;
  std::optional<bool> m_OnDevice;
  std::optional<Task<>> m_Download;
  std::shared_ptr<Texture> m_Sheet;
};

}  // namespace orbit
