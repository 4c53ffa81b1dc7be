/*
 * Finds assets by address, first among those shipped and then in the content server's list. Open
 * comes first, as it replaces the whole state; SetRemotePath then marks the remote list as out of
 * date. Loads that find nothing on the device wait for one shared list request, then fetch the
 * asset's file. Building a Sprite from an address does not wait and takes only what is present.
 */
#include "engine/assets/catalog.h"

#include <algorithm>
#include <set>

#include "engine/assets/asset_list.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace orbit {
namespace Catalog {
namespace {

constexpr double kListSeconds = 15;
// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr int64_t kLargestFile = 64 << 20;
constexpr int kNotFound = 404;

struct State {
  AssetList Shipped;
  AssetList Remote;
  std::filesystem::path CacheFolder;
  // By their name in the cache. They outlast the list, so that a newer one finds their downloads and textures.
  std::map<std::string, std::shared_ptr<AssetFile>> CachedFiles;
  std::string RemotePath;
  // True at first, since without a remote path there is no list to ask for.
  bool IsListCurrent = true;
  std::optional<Task<>> ListRequest;
};

State& Get() {
  // Never destroyed, so code that runs while the program exits can still use it.
  static State& state = *new State;
  return state;
}

// A file is cached under its digest, so nothing that the server names becomes a path, and versions never collide.
std::shared_ptr<AssetFile> RemoteFile(const std::string& name, const Json& entry) {
  const AssetFile::Origin origin{Get().RemotePath + "/" + name, entry.at("bytes").get<int64_t>(),
                                 entry.at("sha256").get<std::string>()};
  const bool isDigest = origin.Sha256.size() == 64 && origin.Sha256.find_first_not_of("0123456789abcdef") == name.npos;
  if (!isDigest || origin.Bytes < 0 || origin.Bytes > kLargestFile) {
    throw std::runtime_error("The catalogue lists " + name + " with an impossible size or digest");
  }
  // Only the extension survives from the server's name: "ui/a.png" becomes the digest followed by
  // ".png".
  const std::string cachedName = origin.Sha256 + std::filesystem::path(name).extension().string();
  std::shared_ptr<AssetFile>& file = Get().CachedFiles[cachedName];
  if (!file) file = std::make_shared<AssetFile>(Get().CacheFolder / cachedName, origin);
  // The same content may now be offered under another path, so a file known from before takes the
  // new address.
  file->SetUrl(origin.Url);
  return file;
}

Task<> RequestList() {
  // SetRemotePath may be called during the wait. The path is copied before the request and
  // compared afterwards; an answer for a former path is dropped and the loop asks again, or ends
  // if the new path is empty.
  while (!Get().IsListCurrent) {
    const std::string path = Get().RemotePath;
    // The list is small, and the start waits for it: it does not queue behind the files that it lists.
    const HttpResponse response =
        co_await Http::Send({.Url = path + "/catalog.json", .Timeout = kListSeconds, .Kind = HttpKind::Command});
    if (path != Get().RemotePath) continue;
    if (response.Status == kNotFound) {
      // A server need not offer remote assets at all.
      Log::Write(Log::Level::Warning, "The content server has no remote catalogue at " + path);
      Get().Remote = {};
    } else if (!response.Succeeded()) {
      throw HttpError("Cannot fetch the remote catalogue: " + response.Error);
    } else {
      try {
        // The old list is replaced only once the new one has parsed whole. On a throw
        // IsListCurrent stays false, so the next call to RemoteList asks again.
        Get().Remote = ParseAssetList(response.Body, RemoteFile);
      } catch (const std::exception& failure) {
        throw HttpError(std::string("The remote catalogue is damaged: ") + failure.what());
      }
    }
    Get().IsListCurrent = true;
  }
}

Task<> RemoteList() {
  // Everyone who needs the list joins the request under way. When the list is current, a new
  // request ends without sending anything.
  if (!Get().ListRequest || Get().ListRequest->IsEnded()) Get().ListRequest = RequestList();
  return *Get().ListRequest;
}

const Asset* Find(std::string_view address) {
  // The order matters: an address in both lists gives the shipped asset.
  for (const AssetList* list : {&Get().Shipped, &Get().Remote}) {
    if (const auto found = list->find(address); found != list->end()) return &found->second;
  }
  return nullptr;
}

// Data has no file and counts as present; a null asset does not.
bool IsOnDevice(const Asset* asset) { return asset && (!asset->File || asset->File->IsOnDevice()); }

template <class T>
T ValueOf(const Asset* asset) {
  // An asset of another kind gives the same empty value as an unknown address.
  const T* value = asset ? std::get_if<T>(&asset->Value) : nullptr;
  return value ? *value : T();
}

template <class T>
Task<T> LoadValue(std::string address) {
  if (!IsOnDevice(Find(address))) co_await RemoteList();
  // Looked up after the wait, because a new remote list would leave an earlier pointer dangling.
  const Asset* asset = Find(address);
  // Copied before the download, during which the list may be replaced. An empty value, as from a
  // wrong kind, downloads nothing.
  const T value = ValueOf<T>(asset);
  if (value && !IsOnDevice(asset)) co_await asset->File->Fetch();
  co_return value;
}

Task<std::vector<std::shared_ptr<AssetFile>>> RemoteFilesOf(std::string key) {
  // A shipped address or a template does not hold the caller up for the list. The loop below then
  // uses the remote list as it stands.
  if (!Get().Shipped.contains(key) && !Templates::Find(key)) co_await RemoteList();
  std::vector<std::shared_ptr<AssetFile>> files;
  for (const auto& [address, asset] : Get().Remote) {
    if (!asset.File || (address != key && !asset.Carries(key))) continue;
    // Many sprites can share one atlas, which must be counted and fetched once.
    if (std::ranges::find(files, asset.File) == files.end()) files.push_back(asset.File);
  }
  co_return files;
}

void AddCarriers(const AssetList& list, std::string_view label, std::set<std::string>& addresses) {
  for (const auto& [address, asset] : list) {
    if (asset.Carries(label)) addresses.insert(address);
  }
}

}  // namespace

void Open(const std::filesystem::path& assetFolder, const std::filesystem::path& cacheFolder) {
  const auto text = Files::Read(assetFolder / "catalog.json");
  if (!text) throw std::runtime_error("There is no asset catalogue in " + assetFolder.string());
  // Files made without an origin count as on the device, so they are not downloaded.
  const auto shippedFile = [&](const std::string& name, const Json&) {
    return std::make_shared<AssetFile>(assetFolder / name);
  };
  Get() = {.Shipped = ParseAssetList(*text, shippedFile), .CacheFolder = cacheFolder};
  // Sprites that were handed out may still be drawn, and their sheets made again.
  Files::AddCacheFolder(cacheFolder, [] {
    for (const auto& [name, file] : Get().CachedFiles) file->KeepInMemory();
  });
}

void SetRemotePath(std::string url) {
  if (url.ends_with('/')) url.pop_back();
  // An empty address means no remote assets, and no request is sent. Any other marks the list as
  // out of date, even if it is the same as before. This must be read before the move below.
  Get().IsListCurrent = url.empty();
  Get().RemotePath = std::move(url);
}

Task<std::vector<std::string>> Locations(std::string label) {
  std::set<std::string> addresses;
  AddCarriers(Get().Shipped, label, addresses);
  for (const Template* each : Templates::All()) {
    if (each->Label == label) addresses.insert(each->Address);
  }
  // The wait is needed only when neither the shipped list nor the templates carry the label.
  // Remote addresses already known are added in either case.
  if (addresses.empty()) co_await RemoteList();
  AddCarriers(Get().Remote, label, addresses);
  std::vector<std::string> sorted(addresses.begin(), addresses.end());
  // Shorter addresses come first, then alphabetical order, so "Card2" precedes "Card10".
  std::ranges::sort(sorted, {},
                    [](const std::string& address) { return std::pair(address.size(), std::string_view(address)); });
  co_return sorted;
}

Task<int64_t> DownloadSize(std::string key) {
  int64_t bytes = 0;
  for (const auto& file : co_await RemoteFilesOf(key)) bytes += file->MissingBytes();
  co_return bytes;
}

// One bad file does not keep the others from arriving.
Task<> Download(std::string key) {
  std::vector<Task<>> downloads;
  // All downloads start before the first is awaited, so they can run side by side.
  for (const auto& file : co_await RemoteFilesOf(key)) downloads.push_back(file->Fetch());
  std::exception_ptr failure;
  for (const Task<>& download : downloads) {
    try {
      co_await download;
    } catch (const std::exception&) {
      // Only the first failure is kept, and it is thrown after every download has ended.
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

template <>
Task<Sprite> Load(std::string address) {
  return LoadValue<Sprite>(std::move(address));
}

template <>
Task<AudioClip> Load(std::string address) {
  return LoadValue<AudioClip>(std::move(address));
}

template <>
Task<Json> Load(std::string address) {
  const auto data = co_await LoadValue<std::shared_ptr<const Json>>(std::move(address));
  // An unknown address gives a null Json; otherwise the caller gets its own copy of the shared
  // data.
  co_return data ? *data : Json();
}

Task<Ref<Node>> Instantiate(std::string address, Ref<Node> parent) {
  co_await NextFrame();
  // Checked after the wait, as the parent may have gone in the meantime. An address without a
  // template gives an empty Ref instead of an error.
  if (!parent) throw Cancelled();
  Ref<Node> built;
  if (const Template* found = Templates::Find(address)) {
    Stage::Instance().BuildTogether([&] { built = found->Build(*parent); });
  }
  co_return built;
}

}  // namespace Catalog

Sprite::Sprite(std::string_view address) {
  const Asset* asset = Catalog::Find(address);
  // An asset that is listed but not yet downloaded leaves the sprite empty, as does one that is
  // not a sprite; both are logged below.
  if (Catalog::IsOnDevice(asset)) *this = Catalog::ValueOf<Sprite>(asset);
  if (!m_Data) Log::Error("There is no sprite \"" + std::string(address) + "\" on the device");
}

}  // namespace orbit
