// Pictures from the web. Their addresses come from other players, so time, bytes and pixels are all bounded.

#include <algorithm>
#include <list>
#include <map>

#include "engine/core/background.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "foundation/debug_x.h"
#include "foundation/ui_extensions.h"

namespace orbit::UIExtensions {
namespace {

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

auto& g_Recent = *new std::list<std::pair<std::string, Sprite>>;
auto& g_Loads = *new std::map<std::string, Task<Sprite>>;

Sprite Remember(const std::string& url, Sprite picture) {
  if (!picture || std::max(picture.Size().x, picture.Size().y) > kRecentMaxPixels) return picture;
  g_Recent.emplace_front(url, picture);
  if (g_Recent.size() > kRecentCount) g_Recent.pop_back();
  return picture;
}

Sprite Recall(const std::string& url) {
  const auto found = std::ranges::find(g_Recent, url, [](const auto& recent) -> auto& { return recent.first; });
  return found == g_Recent.end() ? Sprite() : found->second;
}

// Shown in the frame in which it is asked for: only the header is read now. A copy that cannot be a picture is
// dropped, and fetched again.
Sprite FromCache(const std::string& url) {
  const std::filesystem::path file = GetCachePath(url);
  if (std::error_code ignored; !exists(file, ignored)) return {};
  const Sprite picture = Sprite::DecodeLater(Files::Read(file).value_or(""), kMaxPixels);
  std::error_code ignored;
  if (!picture) std::filesystem::remove(file, ignored);
  return Remember(url, picture);
}

Task<Sprite> Download(std::string url) {
  DebugX::LogWarning("DOWNLOAD TEXTURE: " + url);
  HttpResponse response = co_await Http::Send({.Url = url, .Timeout = kTimeout, .MaxBytes = kMaxBytes});
  Sprite picture;
  if (response.Succeeded()) {
    picture = co_await InBackground([bytes = std::move(response.Body)] { return Sprite::Decode(bytes, kMaxPixels); });
  }
  if (picture) {
    InBackground([file = GetCachePath(url), picture] { Files::WriteAtomically(file, picture.EncodePng()); });
  } else {
    DebugX::LogError("{}: {}", url, response.Succeeded() ? "not a usable picture" : response.Error);
  }
  co_return Remember(url, picture);
}

// Two views that ask for the same new picture share its download.
Task<Sprite> SharedDownload(const std::string& url) {
  std::erase_if(g_Loads, [](const auto& load) { return load.second.IsEnded(); });
  if (!g_Loads.contains(url)) g_Loads.emplace(url, Download(url));
  return g_Loads.at(url);
}

Task<> Show(const Scope&, Ref<Image> image, std::string url, bool isResize) {
  Sprite picture = Recall(url);
  if (!picture) picture = FromCache(url);
  if (!picture) picture = co_await SharedDownload(url);
  if (!picture) co_return;
  SetTexture(*image, picture);
  if (isResize) image->SetNativeSize();
}

}  // namespace

std::filesystem::path GetCachePath(std::string_view url) {
  const std::filesystem::path folder = Files::DataFolder() / "images";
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
