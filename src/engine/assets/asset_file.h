// A file that assets are stored in: shipped with the game, or fetched from the content server into the cache.
#pragma once

#include <filesystem>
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
  // A cached copy counts only if it has the listed size and digest.
  bool IsOnDevice();
  int64_t MissingBytes() { return IsOnDevice() ? 0 : m_Origin->Bytes; }
  // Brings the file onto the device, or joins the download that is under way.
  Task<> Fetch();
  void SetUrl(std::string url) { m_Origin->Url = std::move(url); }

  // The file as an atlas.
  const std::shared_ptr<Texture>& Sheet();

 private:
  Task<> Download();

  std::filesystem::path m_Path;
  std::optional<Origin> m_Origin;
  std::optional<bool> m_OnDevice;
  std::optional<Task<>> m_Download;
  std::shared_ptr<Texture> m_Sheet;
};

}  // namespace orbit
