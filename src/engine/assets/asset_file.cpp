#include "engine/assets/asset_file.h"

#include "engine/core/log.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/render/texture.h"

namespace orbit {
namespace {

constexpr int kLargestAtlas = 4096;
constexpr double kDownloadSeconds = 180;

}  // namespace

AssetFile::AssetFile(std::filesystem::path path, std::optional<Origin> origin)
    : m_Path(std::move(path)), m_Origin(std::move(origin)) {}

bool AssetFile::IsOnDevice() {
  if (!m_Origin) return true;
  if (!m_OnDevice) {
    const auto cached = Files::Read(m_Path);
    m_OnDevice = cached && Matches(*cached);
  }
  return *m_OnDevice;
}

Task<> AssetFile::Fetch() {
  if (!m_Download || m_Download->IsEnded()) m_Download = Download();
  return *m_Download;
}

Task<> AssetFile::Download() {
  if (IsOnDevice()) co_return;
  const HttpResponse response = co_await Http::Send(
      {.Url = m_Origin->Url, .Timeout = kDownloadSeconds, .MaxBytes = static_cast<size_t>(m_Origin->Bytes)});
  if (!response.Succeeded()) throw std::runtime_error("Cannot download " + m_Origin->Url + ": " + response.Error);
  if (!Matches(response.Body)) throw std::runtime_error(m_Origin->Url + " is not the file that the catalogue lists");
  Files::WriteAtomically(m_Path, response.Body);
  m_OnDevice = true;
}

bool AssetFile::Matches(std::string_view bytes) const {
  return std::ssize(bytes) == m_Origin->Bytes && Digest::ToHex(Digest::Sha256(bytes)) == m_Origin->Sha256;
}

const std::shared_ptr<Texture>& AssetFile::Sheet() {
  if (m_Sheet) return m_Sheet;
  return m_Sheet = std::make_shared<Texture>([path = m_Path] {
           Bitmap pixels = Bitmap::Decode(Files::Read(path).value_or(""), kLargestAtlas);
           if (pixels.IsEmpty()) Log::Error("Cannot read the atlas " + path.string());
           return pixels;
         });
}

}  // namespace orbit
