/*
 * Takes an HTTP request from its address to a reply. Handle strips the base address, locks the
 * world for the whole request and calls Route, which picks between the two JSON endpoints, the
 * content files, the waiting pushes and a few fixed pages. Content normally comes straight from
 * the folder, but tables that ChangedTable rewrites are built for each request, and dbList.json is
 * adjusted to match them.
 */
#include <fmt/format.h>

#include "sandbox/core/commands.h"
#include "sandbox/core/encoding.h"

namespace sandbox {
namespace {

const Reply kNotFound = {404, "Not found\n", "text/plain"};

const std::map<std::string, std::string, std::less<>> kPages = {
    {"/page/faq", "Help: spin for coins, build your planet with them, and move on to the next."},
    {"/page/service", "Terms of service: this is a local sandbox. Nothing in it costs or is worth any money."},
    {"/page/privacy", "Privacy: this is a local sandbox. Your progress stays in its data folder on this computer."},
    {"/page/like", "Thank you for liking Reel Orbit!"},
};

// The added "&" at both ends lets one search find a whole name in any position, so "token" doesn't
// match "mytoken". The first match wins.
std::string QueryValue(std::string_view query, std::string_view name) {
  const std::string fields = fmt::format("&{}&", query);
  const size_t field = fields.find(fmt::format("&{}=", name));
  if (field == fields.npos) return "";
  // Skips "&", the name and "=". In "&a=1&token=x&" the field starts at 4, so the value starts at
  // 4 + 5 + 2 = 11. It is decoded only once cut out, so an encoded "&" inside it doesn't end it
  // early.
  const size_t value = field + name.size() + 2;
  return PercentDecoded(fields.substr(value, fields.find('&', value) - value));
}

// Taking the pushes also deletes them, so each is handed out once. An unknown token gets an empty
// list, not an error.
Reply CollectPushes(World& world, std::string_view query) {
  const auto player = world.Players.Owner(KeyKind::Push, QueryValue(query, "token"));
  return {.Body = player ? world.Players.TakePushes(*player).dump() : "[]"};
}

// The rows of a table but those whose column holds one of the values left out.
std::string Without(World& world, const std::string& table, const char* column,
                    const std::set<std::string, std::less<>>& leftOut) {
  Json rows = Json::array();
  for (const Json& row : world.Tables.Table(table)) {
    if (!leftOut.contains(row.at(column).get<std::string>())) rows.push_back(row);
  }
  return rows.dump();
}

// The tables that are served otherwise than as generated: the events moved to the sandbox's clock, and the texts and
// products without the rows that a test left out.
std::optional<std::string> ChangedTable(World& world, std::string_view name) {
  const Script& arranged = world.Arranged;
  if (name == "event.json") return world.Events.Table(world.Settings.Clock()).dump();
  if (name == "locale.json" && !arranged.LeftOutTexts.empty()) {
    return Without(world, "locale", "string_id", arranged.LeftOutTexts);
  }
  if (name == "shop.json" && !arranged.LeftOutProducts.empty()) {
    return Without(world, "shop", "aos_product_id", arranged.LeftOutProducts);
  }
  return std::nullopt;
}

Reply ServeContent(World& world, const std::string& path) {
  constexpr std::string_view kTables = "gamedata/";
  if (path == "gamedata/dbList.json") {
    // A copy, so the cached table keeps the values from disk.
    Json versions = world.Tables.Table("dbList");
    // These are the names that ChangedTable knows. One added there must be added here too, or
    // dbList.json would go on describing the file on disk.
    for (const char* name : {"event.json", "locale.json", "shop.json"}) {
      if (const auto table = ChangedTable(world, name)) {
        // The version follows from the very bytes that will be served, so it changes when they do.
        // Seven hexadecimal digits are at most 268435455, which fits an int, whereas eight could
        // make stoi throw.
        versions[name] = {std::stoi(Digest(*table).substr(0, 7), nullptr, 16), table->size()};
      }
    }
    return {.Body = versions.dump()};
  }
  if (path.starts_with(kTables)) {
    if (auto table = ChangedTable(world, std::string_view(path).substr(kTables.size()))) return {.Body = *table};
  }
  auto file = world.Tables.File(path);
  if (!file) return kNotFound;
  const char* type = path.ends_with(".json")  ? "application/json"
                     : path.ends_with(".png") ? "image/png"
                                              : "application/octet-stream";
  return {200, std::move(*file), type};
}

Reply Route(World& world, std::string_view method, std::string_view target, std::string_view body) {
  const size_t mark = target.find('?');
  // Split before decoding, so that an encoded "?" stays part of the path. The query is passed on
  // still encoded, for QueryValue to decode.
  const std::string path = PercentDecoded(target.substr(0, mark));
  if (method == "POST") {
    if (path == "/verify.php") return {.Body = Answer(world, Endpoint::Entry, body).dump()};
    if (path == "/game") return {.Body = Answer(world, Endpoint::Game, body).dump()};
  } else if (method == "GET") {
    constexpr std::string_view kContent = "/cdn/";
    if (path.starts_with(kContent)) return ServeContent(world, path.substr(kContent.size()));
    if (path == "/push") return CollectPushes(world, mark == target.npos ? "" : target.substr(mark + 1));
    if (kPages.contains(path)) return {200, kPages.at(path) + "\n", "text/plain"};
  }
  return kNotFound;
}

}  // namespace

Sandbox::Sandbox(Options options) : m_World(std::make_unique<World>(std::move(options))) {}

Sandbox::~Sandbox() = default;

Reply Sandbox::Handle(std::string_view method, std::string_view path, std::string_view body) {
  const std::string& base = m_World->Settings.BaseAddress;
  // Both a full address and a bare path are accepted: the base address followed by "/game" becomes
  // "/game".
  if (path.starts_with(base)) path.remove_prefix(base.size());
  const std::lock_guard lock(m_World->Mutex);
  try {
    return Route(*m_World, method, path, body);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "sandbox: {}\n", failure.what());
    return {500, "Internal error\n", "text/plain"};
  }
}

std::string Sandbox::EntryAddress() const { return m_World->Settings.BaseAddress + "/verify.php"; }

}  // namespace sandbox
