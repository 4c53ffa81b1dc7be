/*
 * Turns a label and a part of an address into a full catalogue address, and builds scene nodes
 * from it. Init hands the catalogue its remote path, and the lookups then search what the
 * catalogue lists for a label.
 */
#include "app/services/asset_address_manager.h"

namespace orbit::AssetAddressManager {
namespace {

std::string g_RemotePath;

}  // namespace

void Init(const std::string& url) {
  // The url is joined as it stands, so it must bring its own closing slash.
  g_RemotePath = url + "resource/bundle";
  Catalog::SetRemotePath(g_RemotePath);
}

const std::string& RemotePath() { return g_RemotePath; }

Task<std::optional<std::string>> GetResourceLocation(std::string label, std::string key) {
  for (const std::string& address : co_await Catalog::Locations(label)) {
    // The first match wins, so the result depends on the order in which the catalogue lists the
    // addresses.
    if (address.find(key) != address.npos) co_return address;
  }
  co_return std::nullopt;
}

Task<std::optional<std::string>> GetPrimaryKey(std::string label, std::string path, std::string name,
                                               std::string extension) {
  return GetResourceLocation(std::move(label), fmt::format("{}/{}.{}", path, name, extension));
}

Task<Ref<Node>> InstantiateNode(std::string label, std::string key, Ref<Node> parent) {
  // Without a label, the key is taken as the whole address and no lookup is made.
  std::optional<std::string> location = key;
  if (!label.empty()) location = co_await GetResourceLocation(label, key);
  if (!location) throw std::runtime_error(fmt::format("Label: {0}, Key: {1}", label, key));
  const Ref<Node> node = co_await Catalog::Instantiate(*location, parent);
  if (!node) throw std::runtime_error(fmt::format("Label: {0}, Key: {1}, Location: {2}", label, key, *location));
  co_return node;
}

}  // namespace orbit::AssetAddressManager
