// The game's door to the asset catalogue. An asset is a Sprite, an AudioClip or a Json.
#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/assets/catalog.h"
#include "engine/scene/stage.h"

namespace orbit::AssetAddressManager {

// Takes the content server's address.
void Init(const std::string& url);
const std::string& RemotePath();

// The label's shortest address that contains `key`.
Task<std::optional<std::string>> GetResourceLocation(std::string label, std::string key);
Task<std::optional<std::string>> GetPrimaryKey(std::string label, std::string path, std::string name,
                                               std::string extension);

// An address that the catalogue lacks gives an empty asset.
template <class T>
Task<T> LoadAssetAsync(std::string key) {
  return Catalog::Load<T>(std::move(key));
}

// Fails when no address of the label contains the name.
template <class T>
Task<T> LoadAssetAsync(std::string label, std::string name) {
  const std::optional<std::string> location = co_await GetResourceLocation(label, name);
  if (!location) throw std::runtime_error(fmt::format("Label: {0}, Name: {1}", label, name));
  co_return co_await Catalog::Load<T>(*location);
}

// The label's assets must all be of the one kind.
template <class T>
Task<std::vector<T>> LoadAssetsAsync(std::string label) {
  std::vector<T> assets;
  for (const std::string& address : co_await Catalog::Locations(label)) {
    assets.push_back(co_await Catalog::Load<T>(address));
  }
  co_return assets;
}

// Builds an object in a later frame; without a parent it survives scene loads. With a label, `key` is a part of the
// address. Fails when there is no such object.
Task<Ref<Node>> InstantiateNode(std::string label, std::string key, Ref<Node> parent);

// Gives nothing when the new object has no T.
template <class T>
Task<Ref<T>> InstantiateAsync(std::string label, std::string key, Node* parent) {
  const Ref<Node> node = co_await InstantiateNode(label, key, parent ? *parent : Stage::Instance().Root());
  co_return node->Get<T>();
}

template <class T>
Task<Ref<T>> InstantiateAsync(std::string key, Node* parent) {
  return InstantiateAsync<T>("", std::move(key), parent);
}

inline void ReleaseInstance(Node& instance) { instance.Destroy(); }

// An asset stays loaded for as long as somebody holds it.
template <class T>
void Release(T& asset) {
  asset = T();
}

inline Task<int64_t> GetDownloadSizeAsync(std::string key) { return Catalog::DownloadSize(std::move(key)); }
inline Task<> DownloadDependenciesAsync(std::string key) { return Catalog::Download(std::move(key)); }

}  // namespace orbit::AssetAddressManager
