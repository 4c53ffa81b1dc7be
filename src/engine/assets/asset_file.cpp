/*
 * Makes the bytes of one file available, from the device or from memory. A shipped file is taken
 * as present, while a remote one must match its listed size and digest and is downloaded
 * otherwise. The texture loader shares m_Memory with this object, which is why the bytes sit
 * behind a lock and can outlive the AssetFile.
 */
#include "engine/assets/asset_file.h"

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/render/texture.h"

namespace orbit {
namespace {

constexpr int kLargestAtlas = 4096;
constexpr double kDownloadSeconds = 180;

bool Matches(const AssetFile::Origin& origin, std::string_view bytes) {
  // The size is compared first, so a cut-off file is refused without working out its digest.
  return std::ssize(bytes) == origin.Bytes && Digest::ToHex(Digest::Sha256(bytes)) == origin.Sha256;
}

}  // namespace

// The file is read under the lock too: room is made only once the bytes are held, so a thread that decodes the sheet
// meanwhile finds either the file or the bytes.
std::optional<std::string> AssetFile::Memory::Read(const std::filesystem::path& path) const {
  const std::scoped_lock lock(Lock);
  if (Bytes) return *Bytes;
  return Files::Read(path);
}

AssetFile::AssetFile(std::filesystem::path path, std::optional<Origin> origin)
    : m_Path(std::move(path)), m_Origin(std::move(origin)) {}

bool AssetFile::IsOnDevice() {
  if (!m_Origin) return true;
  // Reading and hashing the whole file is slow, so the answer is remembered until KeepInMemory
  // resets it.
  if (!m_OnDevice) {
    const auto cached = m_Memory->Read(m_Path);
    m_OnDevice = cached && Matches(*m_Origin, *cached);
  }
  return *m_OnDevice;
}

std::shared_ptr<const std::string> AssetFile::HeldBytes() const {
  const std::scoped_lock lock(m_Memory->Lock);
  return m_Memory->Bytes;
}

void AssetFile::KeepInMemory() {
  // Leaves out shipped files, files not known to be present (unset and false both differ from
  // true) and those already in memory.
  if (!m_Origin || m_OnDevice != true || HeldBytes()) return;
  auto cached = Files::Read(m_Path);
  if (cached && Matches(*m_Origin, *cached)) return Hold(std::make_shared<const std::string>(std::move(*cached)));
  // The copy is gone or altered, so the next IsOnDevice must look again.
  m_OnDevice.reset();
}

void AssetFile::Hold(std::shared_ptr<const std::string> bytes) {
  const std::scoped_lock lock(m_Memory->Lock);
  m_Memory->Bytes = std::move(bytes);
}

Task<> AssetFile::Fetch() {
  // Callers share one running download. After it has ended a new one starts, which returns at once
  // if the file arrived and tries again if it failed.
  if (!m_Download || m_Download->IsEnded()) m_Download = Download();
  return *m_Download;
}

Task<> AssetFile::Download() {
  if (IsOnDevice()) co_return;
  HttpResponse response = co_await Http::Send(
      {.Url = m_Origin->Url, .Timeout = kDownloadSeconds, .MaxBytes = static_cast<size_t>(m_Origin->Bytes)});
  if (!response.Succeeded()) throw HttpError("Cannot download " + m_Origin->Url + ": " + response.Error);
  // Shared, because the background work reads the bytes and Hold may need them afterwards.
  auto bytes = std::make_shared<const std::string>(std::move(response.Body));
  const bool isWritten = co_await InBackground([origin = *m_Origin, path = m_Path, bytes] {
    if (!Matches(origin, *bytes)) throw HttpError(origin.Url + " is not the file that the catalogue lists");
    return Files::WriteCopy(path, *bytes);
  });
  if (!isWritten) {
    Log::Write(Log::Level::Warning,
               "The device has no room for " + m_Origin->Url + ", which is held in memory instead");
  }
  // Room may have been made for the store since the copy was written, and the copy dropped before it counted.
  std::error_code ignored;
  if (!isWritten || !std::filesystem::exists(m_Path, ignored)) Hold(std::move(bytes));
  m_OnDevice = true;
}

const std::shared_ptr<Texture>& AssetFile::Sheet() {
  if (m_Sheet) return m_Sheet;
  // The loader captures the path and the memory instead of this object, so it can still run after
  // the AssetFile is gone.
  return m_Sheet = std::make_shared<Texture>([path = m_Path, memory = m_Memory] {
           Bitmap pixels = Bitmap::Decode(memory->Read(path).value_or(""), kLargestAtlas);
           if (pixels.IsEmpty()) throw std::runtime_error("Cannot read the atlas " + path.string());
           return pixels;
         });
}

}  // namespace orbit
