// Pictures from the web. Their addresses come from other players, so time, bytes and pixels are all bounded.

#include <algorithm>
#include <list>
#include <map>
#include <optional>

#include "engine/core/background.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "foundation/debug_x.h"
#include "foundation/ui_extensions.h"

namespace orbit::UIExtensions {
namespace {

constexpr char kFolder[] = "images";
constexpr double kTimeout = 20;
constexpr size_t kMaxBytes = 4 << 20;
constexpr int kMaxPixels = 2048;
// Lists show the same few faces over and over; small ones are kept decoded.
constexpr size_t kRecentCount = 48;
constexpr float kRecentMaxPixels = 320;

// Sits beside an image, and owns its latest request.
struct PictureRequest : Component {
  Scope Latest{*this};
};

// A picture, and whether its pixels could be made: known at once for a download, and soon after a copy from the cache
// has been shown.
struct Picture {
  Sprite Shown;
  Task<bool> Made;
};

// Copies from earlier runs can make room too.
[[maybe_unused]] const bool g_IsCache = (Files::AddCacheFolder(kFolder), true);

auto& g_Recent = *new std::list<std::pair<std::string, Picture>>;
auto& g_Loads = *new std::map<std::string, Task<Sprite>>;

Task<bool> Known(bool made) { co_return made; }

void Remember(const std::string& url, const Picture& picture) {
  if (std::max(picture.Shown.Size().x, picture.Shown.Size().y) > kRecentMaxPixels) return;
  g_Recent.emplace_front(url, picture);
  if (g_Recent.size() > kRecentCount) g_Recent.pop_back();
}

std::optional<Picture> Recall(const std::string& url) {
  const auto found = std::ranges::find(g_Recent, url, [](const auto& recent) -> auto& { return recent.first; });
  return found == g_Recent.end() ? std::nullopt : std::optional(found->second);
}

// Runs on when the view that asked has gone, so that no view meets the damaged copy again.
Task<bool> DropUnlessMade(std::string url, Sprite shown, Task<bool> made) {
  if (co_await made) co_return true;
  std::erase_if(g_Recent, [&](const auto& recent) { return recent.second.Shown == shown; });
  std::error_code ignored;
  std::filesystem::remove(GetCachePath(url), ignored);
  co_return false;
}

// Shown in the frame in which it is asked for: only the header is read now, and the pixels are decoded on another
// thread. A copy that cannot be a picture is dropped at once, one whose pixels cannot be made once that is known; and
// either is fetched again.
std::optional<Picture> FromCache(const std::string& url) {
  const std::filesystem::path file = GetCachePath(url);
  if (std::error_code ignored; !exists(file, ignored)) return {};
  DeferredSprite picture = Sprite::DecodeLater(Files::Read(file).value_or(""), kMaxPixels);
  if (!picture.Picture) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return {};
  }
  const Picture cached{picture.Picture, DropUnlessMade(url, picture.Picture, picture.Decoded)};
  Remember(url, cached);
  return cached;
}

// A copy that the device has no room for is let go, and the picture fetched again when it is next asked for.
Task<> Keep(std::string url, Sprite picture) {
  const bool isKept = co_await InBackground(
      [file = GetCachePath(url), picture] { return Files::WriteCopy(file, picture.EncodePng()); });
  if (!isKept) Log::Write(Log::Level::Warning, "The device has no room for the picture " + url);
}

Task<Sprite> Download(std::string url) {
  DebugX::LogWarning("DOWNLOAD TEXTURE: " + url);
  HttpResponse response = co_await Http::Send({.Url = url, .Timeout = kTimeout, .MaxBytes = kMaxBytes});
  Sprite picture;
  if (response.Succeeded()) {
    picture = co_await InBackground([bytes = std::move(response.Body)] { return Sprite::Decode(bytes, kMaxPixels); });
  }
  if (picture) {
    Keep(url, picture);
    Remember(url, {picture, Known(true)});
  } else {
    DebugX::LogError("{}: {}", url, response.Succeeded() ? "not a usable picture" : response.Error);
  }
  co_return picture;
}

// Two views that ask for the same new picture share its download.
Task<Sprite> SharedDownload(const std::string& url) {
  std::erase_if(g_Loads, [](const auto& load) { return load.second.IsEnded(); });
  if (!g_Loads.contains(url)) g_Loads.emplace(url, Download(url));
  return g_Loads.at(url);
}

void Put(Image& image, const Sprite& picture, bool isResize) {
  SetTexture(image, picture);
  if (isResize) image.SetNativeSize();
}

Task<> Show(const Scope&, Ref<Image> image, std::string url, bool isResize) {
  std::optional<Picture> known = Recall(url);
  if (!known) known = FromCache(url);
  if (known) {
    const Sprite before = image->GetSprite();
    Put(*image, known->Shown, isResize);
    if (co_await known->Made) co_return;
    // A copy whose pixels could not be made shows nothing, so what was there stays until the picture arrives.
    image->SetSprite(before);
  }
  if (const Sprite downloaded = co_await SharedDownload(url)) Put(*image, downloaded, isResize);
}

}  // namespace

std::filesystem::path GetCachePath(std::string_view url) {
  const std::filesystem::path folder = Files::DataFolder() / kFolder;
  std::error_code ignored;  // Writing the picture reports it.
  std::filesystem::create_directories(folder, ignored);
  std::string name = Digest::ToBase64(Digest::Sha1(url));
  std::ranges::replace(name, '/', '_');
  return folder / name;
}

void SetTexture(Image& image, const std::string& url, bool isResize) {
  const Scope& request = SceneObjectExtensions::GetComponent<PictureRequest>(image, true)->Latest.Renew();
  if (!url.empty()) Show(request, image, url, isResize);
}

}  // namespace orbit::UIExtensions
