/*
 * Mirrors the server's tables in a folder. Update fetches the version list, compares it with the
 * versions recorded beside the tables, downloads those that differ and then records what the
 * folder holds. Read looks in memory, then in the folder, and last asks the server. SetSource has
 * to come first, since the address and the folder both come from it.
 */
#include "data/table_cache.h"

#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "foundation/debug_x.h"
#include "foundation/json_extensions.h"

namespace orbit {
namespace {

constexpr char kVersionList[] = "dbList.json";
constexpr char kVersionsHeld[] = "version.json";
constexpr double kDownloadSeconds = 120;

// Tenths of a microsecond since the year 1: a version that no cache on the way has seen.
int64_t Ticks() { return static_cast<int64_t>((Time::Utc() + 62'135'596'800.0) * 1e7); }

// A missing file reads as an empty object, and a damaged one gives the same after a log line.
// Either way no table counts as held, so the update downloads them anew.
OrderedMap<int> ReadVersionsHeld(const std::filesystem::path& file) {
  try {
    return Require<OrderedMap<int>>(ReadJson(Files::Read(file).value_or("{}")));
  } catch (const std::exception& failure) {
    DebugX::LogError("Cannot read {}: {}", file.string(), failure.what());
    return {};
  }
}

// Tells whether the file is written. One that the device has no room for is let go, with a warning.
bool Write(const std::filesystem::path& file, std::string_view text) {
  try {
    if (Files::WriteCopy(file, text)) return true;
    Log::Write(Log::Level::Warning, fmt::format("The device has no room for {}", file.string()));
  } catch (const std::exception& failure) {
    DebugX::LogError(failure.what());
  }
  return false;
}

// Blanks and the bytes of a UTF-8 byte order mark are skipped before the first character is
// judged. An error page or a JSON object sent in place of a table is turned away here without a
// full parse.
bool IsJsonArray(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != text.npos && text[first] == '[' && IsReadableJson(text);
}

}  // namespace

void TableCache::SetSource(std::string uri, std::filesystem::path cachePath) {
  // The version map and the unkept tables describe one folder, so they go when it changes. A new
  // address alone leaves them in place. The comparison has to precede the moves below.
  if (cachePath != m_CachePath) {
    m_VersionMap.reset();
    m_Unkept.clear();
  }
  m_Uri = std::move(uri);
  m_CachePath = std::move(cachePath);
}

Task<> TableCache::Update() {
  co_await LoadVersions();
  // When fetching a new list fails, the one from an earlier update still serves here.
  if (m_VersionMap) co_await Download();
}

Task<TableCache::Fetched> TableCache::Read(std::string name) const {
  // Memory goes first because the folder may still have an older copy that could not be replaced.
  if (const auto unkept = m_Unkept.find(name); unkept != m_Unkept.end()) co_return Fetched{.Text = unkept->second.Text};
  if (auto text = Files::Read(m_CachePath / name)) co_return Fetched{.Text = std::move(text), .IsCopy = true};
  co_return co_await Get(name, Ticks());
}

Task<TableCache::Fetched> TableCache::ReadAgain(std::string name) const {
  Discard(name);
  std::optional<int> listed;
  if (m_VersionMap) {
    const auto version = std::ranges::find(*m_VersionMap, name, &Version::Name);
    if (version != m_VersionMap->end()) listed = version->Next;
  }
  // With no version known, the text could not be kept under the right one, so it is only handed to
  // the caller.
  if (!listed) co_return co_await Get(name, Ticks());
  Fetched fetched = co_await Get(name, *listed);
  // Text that is not a table is not kept, yet the caller still receives it.
  if (fetched.Text && IsJsonArray(*fetched.Text)) Keep(name, *listed, *fetched.Text);
  co_return fetched;
}

// Removing the file is enough: LoadVersions takes a table whose file is missing as version -1,
// whatever the record says.
void TableCache::Discard(const std::string& name) const {
  m_Unkept.erase(name);
  std::error_code ignored;
  std::filesystem::remove(m_CachePath / name, ignored);
}

Task<> TableCache::LoadVersions() {
  const std::optional<std::string> text = co_await Fetch(kVersionList, Ticks());
  if (!text) co_return;
  const OrderedMap<int> held = ReadVersionsHeld(m_CachePath / kVersionsHeld);
  try {
    std::vector<Version> versions;
    for (const auto& [name, entry] : Require<OrderedMap<Json>>(ReadJson(*text))) {
      // Passed over before its value is read, so it need not be a list of numbers.
      if (name == "DBVersion") continue;
      // The name becomes a path in the folder, and a table called version.json would overwrite the
      // record of versions.
      if (!Files::IsPlainName(name) || name == kVersionsHeld) {
        DebugX::LogError("Refused the table name {}", Json(name).dump());
        continue;
      }
      const auto numbers = Require<std::vector<int>>(entry);
      const auto found = std::ranges::find(held, name, &OrderedMap<int>::value_type::first);
      std::error_code ignored;
      const bool isHeld = found != held.end() && std::filesystem::exists(m_CachePath / name, ignored);
      // With version 3 held, an entry [5, 120] gives Hash 3, Next 5 and Volume 120, so the table
      // is due for download. An entry with fewer than two numbers throws, and the earlier map
      // stays.
      versions.push_back({isHeld ? found->second : -1, numbers.at(0), numbers.at(1), name});
    }
    m_VersionMap = std::move(versions);
  } catch (const std::exception& failure) {
    DebugX::LogError("Cannot read {}: {}", kVersionList, failure.what());
  }
}

Task<> TableCache::Download() {
  // A copy, because another update may replace the map while this one waits.
  std::vector<Version> versions = *m_VersionMap;
  for (Version& version : versions) {
    if (version.Hash == version.Next) continue;
    const auto unkept = m_Unkept.find(version.Name);
    std::optional<std::string> text;
    // Text already in memory at the wanted version is offered to the folder again without a second
    // download.
    if (unkept != m_Unkept.end() && unkept->second.Version == version.Next) {
      text = unkept->second.Text;
    } else {
      text = co_await Fetch(version.Name, version.Next);
    }
    // Hash stays as it was after a failure, so the next update tries this table again.
    if (!text) continue;
    if (!IsJsonArray(*text)) {
      DebugX::LogError("The download of {} is not a table", version.Name);
    } else if (Keep(version.Name, version.Next, std::move(*text))) {
      version.Hash = version.Next;
    }
  }
  m_VersionMap = std::move(versions);
  DownloadComplete();
}

// Runs after the tables are written. If the game stops in between, the record names older versions
// and the tables are merely fetched again. Comparing first spares a write when nothing changed.
void TableCache::DownloadComplete() const {
  Json held = Json::object();
  for (const Version& version : *m_VersionMap) held[version.Name] = version.Hash;
  const std::string text = held.dump(2);
  if (Files::Read(m_CachePath / kVersionsHeld) != text) Write(m_CachePath / kVersionsHeld, text);
}

bool TableCache::Keep(const std::string& name, int version, std::string text) const {
  // Read prefers memory, so an older text left here would hide the new file.
  m_Unkept.erase(name);
  if (Write(m_CachePath / name, text)) return true;
  // Read for the run in place of an older copy or a second download.
  m_Unkept[name] = {version, std::move(text)};
  return false;
}

Task<TableCache::Fetched> TableCache::Get(std::string name, int64_t version) const {
  // The title waits for the tables: none queues behind art that is downloading, and the small list of versions goes
  // out at once.
  const HttpKind kind = name == kVersionList ? HttpKind::Command : HttpKind::Awaited;
  HttpResponse response = co_await Http::Send(
      {.Url = fmt::format("{}/{}?v={}", m_Uri, name, version), .Timeout = kDownloadSeconds, .Kind = kind});
  if (response.Succeeded()) co_return Fetched{.Text = std::move(response.Body)};
  co_return Fetched{.Error = std::move(response.Error), .IsAbsent = response.IsRefused()};
}

Task<std::optional<std::string>> TableCache::Fetch(std::string name, int64_t version) const {
  Fetched fetched = co_await Get(name, version);
  if (!fetched.Text) DebugX::LogError("Cannot download {}: {}", name, fetched.Error);
  co_return std::move(fetched.Text);
}

}  // namespace orbit
